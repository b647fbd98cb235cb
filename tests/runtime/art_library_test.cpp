#include "runtime/art_library.hpp"

#include <gmock/gmock.h>

#include <sstream>

namespace zoppel::testing {
namespace {

constexpr std::string_view kIndex =
    "atlas room-1.webp 2048 1024 00c0ffee12345678\n"
    "sprite room comb  10 20 30 40  -7.5 -10 15 20\n"
    "glyph 48 0.6  0 0 57 73  0.01 -0.73 0.59 0.76\n"
    "end\n";

TEST(ArtLibrary, ReadsItsIndexWithTheChecksumOfEveryAtlas) {
    const auto art = ArtLibrary::parse(kIndex);
    ASSERT_TRUE(art);
    ASSERT_EQ(art->atlases().size(), 1U);
    EXPECT_EQ(art->atlases()[0].file, "room-1.webp");
    EXPECT_EQ(art->atlases()[0].checksum, 0x00c0ffee12345678U);
    // An index written by hand may leave the checksum out.
    const auto handmade = ArtLibrary::parse("atlas a.webp 64 64\nsprite s a 0 0 32 16 -8 -4 16 8\nend\n");
    ASSERT_TRUE(handmade);
    EXPECT_EQ(handmade->atlases()[0].checksum, std::nullopt);
    EXPECT_EQ(handmade->sprite("s/a").source, Rect(0, 0, 32, 16));
    EXPECT_EQ(art->sprite("room/comb").source, Rect(10, 20, 30, 40));
    EXPECT_EQ(art->sprite("room/comb").extent, Rect(-7.5, -10, 15, 20));
    EXPECT_DOUBLE_EQ(art->textWidth("00", 10), 12);
    EXPECT_THROW((void)art->sprite("room/mirror"), std::out_of_range);
}

TEST(ArtLibrary, TakesNoDamagedIndex) {
    const std::string whole(kIndex);
    const std::string sprite = "sprite room comb  10 20 30 40  -7.5 -10 15 20\n";
    const std::string cases[] = {
        whole.substr(0, whole.size() - 4),                              // with no end
        whole.substr(whole.find("sprite")),                             // with no atlas
        "atlas room-1.webp 2048 1024 1\n" + sprite + sprite + "end\n",  // a picture twice
        "atlas room-1.webp 2048 1024 1\nsprite room comb 1 2\nend\n",   // a picture without its place
    };
    for (const std::string& damaged : cases) {
        EXPECT_FALSE(ArtLibrary::parse(damaged)) << damaged;
    }
}

/// An index that says its own checksum, as the baker writes it.
std::string summed(const std::string& records) {
    std::ostringstream index;
    index << records << "end " << std::hex << checksumOf(records) << '\n';
    return index.str();
}

TEST(ArtLibrary, TakesNoIndexThatItsChecksumDisownsNorAPictureOutsideItsAtlas) {
    const std::string atlas = "atlas room-1.webp 256 128 1\n";
    const std::string records = atlas + "sprite room comb  10 20 30 40  -7.5 -10 15 20\n";
    ASSERT_TRUE(ArtLibrary::parse(summed(records)));

    std::string oneDigit = summed(records);
    oneDigit[oneDigit.find("30 40")] = '3' + 1;  // Still a number, and still inside the atlas.
    const std::string cases[] = {
        oneDigit,
        summed(atlas + "sprite room comb  10 20 -30 40  -7.5 -10 15 20\n"),   // a negative width
        summed(atlas + "sprite room comb  240 20 30 40  -7.5 -10 15 20\n"),   // past the atlas's right edge
        summed(atlas + "sprite room comb  10 100 30 40  -7.5 -10 15 20\n"),   // past its bottom
        summed(atlas + "sprite room comb  -1 20 30 40  -7.5 -10 15 20\n"),    // before its left edge
        summed(atlas + "sprite room comb  10 20 30 40  -7.5 -10 0 20\n"),     // with no size on the stage
        summed(atlas + "glyph 48 0.6  250 0 57 73  0.01 -0.73 0.59 0.76\n"),  // a letter outside
        summed("atlas room-1.webp 0 128 1\n"),                                // an atlas of no size
    };
    for (const std::string& damaged : cases) {
        EXPECT_FALSE(ArtLibrary::parse(damaged)) << damaged;
    }
}

TEST(ArtLibrary, ChecksumsTellFilesThatDifferInOneByteApart) {
    std::string bytes(100000, 'a');
    const std::uint64_t whole = checksumOf(bytes);
    bytes[54321] = 'b';
    EXPECT_NE(checksumOf(bytes), whole);
    EXPECT_NE(checksumOf(std::string_view(bytes).substr(1)), checksumOf(bytes));
}

}  // namespace
}  // namespace zoppel::testing
