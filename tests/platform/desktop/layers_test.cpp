// The window paints what stands still from pictures composed once: the frames it shows must be, pixel for pixel,
// those that it would paint from scratch, in every kind of scene.

#include <gmock/gmock.h>

#include "autoplay/player.hpp"
#include "platform/desktop/renderer.hpp"
#include "platform/headless/picture.hpp"
#include "x_display.hpp"

namespace zoppel::testing {
namespace {

using namespace std::chrono_literals;

/// Laying the foreground over a frame rounds a colour channel, on soft edges, by at most this.
constexpr int kMostRounding = 3;

TEST(TheWindowsLayers, ShowTheFramesThatPaintingFromScratchShows) {
    const XDisplay display;
    Window window;
    const auto id = findWindow("Zoppel", 10s);
    ASSERT_TRUE(id);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(window.renderer(), &width, &height);

    struct Scene {
        const char* name;
        int level;
        std::function<void(HeadlessGame&)> reach;
    };
    const Scene scenes[] = {
        {"the welcome screen", 0, [](HeadlessGame& game) { game.skipIntro(); }},
        {"a tutorial page", 0, [](HeadlessGame& game) { game.skipIntro(), game.tap("BtnPlay"); }},
        {"level 1 halfway", 1,
         [](HeadlessGame& game) {
             while (game.level()->gameScore() < 1200) playOn(game);
         }},
        {"the pause screen", 2, [](HeadlessGame& game) { game.tick(100), game.stage.deactivate(); }},
        {"level 4's level-up panel", 4, [](HeadlessGame& game) { finishLevel(game); }},
        // It changes over most of the window every tick.
        {"the win screen", 0,
         [](HeadlessGame& game) {
             game.skipIntro(), game.tap("BtnPlay");
             game.game()->currentLevel = 5;
             game.tap("btnStart");
         }},
    };
    for (const Scene& scene : scenes) {
        HeadlessGame game({.screen = {static_cast<double>(width), static_cast<double>(height)}, .level = scene.level});
        scene.reach(game);
        Textures textures(ZOPPEL_ART_DIR, bakedArt());
        // Long enough for the layers to be composed, taken in more and composed anew as things come and go. In the
        // middle, a stretch of frames is painted whole, as after the window was uncovered, and then only what
        // changes again.
        bool layered = false;
        {
            Renderer renderer(window.renderer(), textures);
            for (int tick = 0; tick < 60; ++tick) {
                game.tick();
                const bool whole = tick >= 30 && tick < 36;
                layered = renderer.present(game.stage.draw(), game.stage.visibleArea, whole) || layered;
            }
        }
        SDL_PumpEvents();
        const Image shown = screenshot(*id);
        {
            Renderer fromScratch(window.renderer(), textures, false);
            fromScratch.present(game.stage.draw(), game.stage.visibleArea, true);
        }
        SDL_PumpEvents();
        const Image painted = screenshot(*id);
        ASSERT_EQ(shown.pixels.size(), painted.pixels.size());
        const PixelsApart found = pixelsApart(shown.pixels, painted.pixels);
        EXPECT_TRUE(layered) << scene.name;
        EXPECT_LE(found.most, kMostRounding) << scene.name;
        EXPECT_LT(found.share, 0.02) << scene.name;
    }
}

}  // namespace
}  // namespace zoppel::testing
