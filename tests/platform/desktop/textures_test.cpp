// A window smaller than the pictures were made for holds its atlases smaller: decoded so, each texel must be the mean
// of the pixels that it stands for, or the pictures would shift, smear or darken at their edges. And the window's
// first picture waits for no atlas to be decoded after the window is open.

#include <gmock/gmock.h>

#include <chrono>
#include <map>
#include <thread>

#include "headless/headless_game.hpp"
#include "platform/common/art_files.hpp"
#include "platform/desktop/textures.hpp"
#include "platform/headless/picture.hpp"
#include "x_display.hpp"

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

TEST(TheFirstPicture, HasAllItsAtlasesDecodedTogetherWhileTheWindowOpens) {
    const XDisplay display;
    HeadlessGame game({.screen = Window::kStartSize});
    const DrawList& list = game.stage.draw();
    std::map<int, const Sprite*> atlases;
    for (const Mark& mark : list.marks) {
        if (mark.sprite && shows(mark, game.stage.visibleArea)) atlases.emplace(mark.sprite->atlas, mark.sprite);
    }
    ASSERT_GE(atlases.size(), 2U) << "the intro's first picture is drawn from one atlas only";

    Textures textures(ZOPPEL_ART_DIR, bakedArt());
    textures.prepare(list, game.stage.visibleArea);
    Window window;
    textures.attach(window.renderer());
    const auto anyCome = [&] {
        for (const auto& [atlas, sprite] : atlases) {
            if (textures.read(*sprite)) return true;
        }
        return false;
    };
    for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20); !anyCome();) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        textures.keepDecoding();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Once one has come, all have.
    for (const auto& [atlas, sprite] : atlases) EXPECT_TRUE(textures.read(*sprite)) << textures.atlas(atlas).file;
    textures.detach();
}

}  // namespace
}  // namespace zoppel::testing
