// A window smaller than the pictures were made for holds its atlases smaller: decoded so, each texel must be the mean
// of the pixels that it stands for, or the pictures would shift, smear or darken at their edges.

#include <gmock/gmock.h>

#include "platform/common/art_files.hpp"
#include "platform/headless/picture.hpp"

namespace zoppel::testing {
namespace {

int channel(std::uint32_t pixel, int shift) {
    return static_cast<int>(pixel >> shift & 0xff);
}

TEST(AnAtlasDecodedSmaller, HoldsTheMeanOfThePixelsThatEachTexelStandsFor) {
    for (const Atlas& atlas : bakedArt().atlases()) {
        const std::vector<std::uint32_t> whole = loadAtlas(ZOPPEL_ART_DIR, atlas, Alpha::Premultiplied);
        const int width = atlas.width / 2;
        const int height = atlas.height / 2;
        const std::vector<std::uint32_t> half = loadAtlas(ZOPPEL_ART_DIR, atlas, Alpha::Premultiplied, width, height);
        ASSERT_EQ(half.size(), static_cast<std::size_t>(width) * height) << atlas.file;

        double apart = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const auto at = [&](int dx, int dy) {
                    return whole[static_cast<std::size_t>(2 * y + dy) * atlas.width + 2 * x + dx];
                };
                for (const int shift : {24, 16, 8, 0}) {
                    const int mean = (channel(at(0, 0), shift) + channel(at(1, 0), shift) + channel(at(0, 1), shift) +
                                      channel(at(1, 1), shift) + 2) /
                                     4;
                    apart += std::abs(mean - channel(half[static_cast<std::size_t>(y) * width + x], shift));
                }
            }
        }
        // Rounding apart, a channel is where the mean of its four pixels is.
        EXPECT_LT(apart / (4.0 * width * height), 1.0) << atlas.file;
    }
}

}  // namespace
}  // namespace zoppel::testing
