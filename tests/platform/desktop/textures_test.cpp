// A window smaller than the pictures were made for holds its atlases smaller: decoded so, each texel must be the mean
// of the pixels that it stands for, or the pictures would shift, smear or darken at their edges. A small picture seen
// close is as sharp as its atlas at its own size. And the window's first picture waits for no atlas to be decoded
// after the window is open.

#include <gmock/gmock.h>

#include <chrono>
#include <map>
#include <thread>

#include "headless/headless_game.hpp"
#include "platform/common/art_files.hpp"
#include "platform/desktop/renderer.hpp"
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

TEST(ASmallPictureSeenClose, IsAsSharpAsItsAtlasAtItsOwnSize) {
    using namespace std::chrono_literals;
    const XDisplay display;
    Window window;
    const auto id = findWindow("Zoppel", 10s);
    ASSERT_TRUE(id);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(window.renderer(), &width, &height);
    // The window is smaller than the pictures were made for, so that it holds their atlases smaller.
    ASSERT_LT(width, 1600);
    const Rect view{0, 0, 800, 480};
    const Rect pixels{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const Transform toPixels = Transform::mapping(view, pixels);

    // Each small picture beside a large one from the same atlas, drawn at its own size.
    struct Case {
        const char* small;
        double scale;
        const char* large;
    };
    for (const Case& c : {Case{"pemmi/hand_open", 2.5, "pemmi/hair_back"}, Case{"hud/heart", 3, "hud/panel"}}) {
        DrawList list;
        const Point at{400, 240};
        list.marks.push_back({.colour = {0xffffff},
                              .sprite = &bakedArt().sprite(c.large),
                              .transform = Transform::of({150, 120}, 0, 1, 1)});
        list.marks.push_back({.colour = {0xffffff},
                              .sprite = &bakedArt().sprite(c.small),
                              .transform = Transform::of(at, 0, c.scale, c.scale)});
        Textures textures(ZOPPEL_ART_DIR, bakedArt());
        {
            Renderer renderer(window.renderer(), textures);
            for (int frame = 0; frame < 40; ++frame) {
                renderer.present(list, view, true);
                std::this_thread::sleep_for(10ms);
            }
        }
        SDL_PumpEvents();
        const Image shown = screenshot(*id);
        Picture drawn(width, height);
        drawn.draw(list, view, pixels);

        const Rect box = toPixels.around(Transform::of(at, 0, c.scale, c.scale).around(list.marks[1].sprite->extent));
        double apart = 0;
        int counted = 0;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.bottom()); ++y) {
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.right()); ++x, ++counted) {
                const std::uint32_t a = shown.pixels[static_cast<std::size_t>(y) * width + x];
                const std::uint32_t b = drawn.at(x, y);
                for (const int shift : {16, 8, 0}) apart += std::abs(channel(a, shift) - channel(b, shift));
            }
        }
        // Drawn from its atlas as the window holds it, enlarged, it is nearly three apart.
        EXPECT_LT(apart / (3.0 * counted), 1.0) << c.small;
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
