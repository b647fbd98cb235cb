// Every screen drawn at the shapes of screen that players have. With ZOPPEL_SHOTS=FOLDER each is also kept as a PNG,
// to be looked at.

#include <cstdlib>
#include <filesystem>

#include "support/play.hpp"

namespace zoppel::testing {
namespace {

// Google Test builds a new fixture for each shape, so a run starts with a fresh game at that size.
// The pictures come in one long walk through the screens, where each step relies on the screen
// that the step before left showing.
class Gallery : public ::testing::TestWithParam<Point> {
protected:
    Gallery() : game({.screen = GetParam()}) {}

    /// Draws what shows now, and keeps it if asked to.
    void show(const std::string& name) {
        ASSERT_NO_THROW(game.stage.draw()) << name;
        // The folder is looked at only after the draw, so a run without it still proves that the
        // screen draws.
        const char* folder = std::getenv("ZOPPEL_SHOTS");
        if (!folder) return;
        const auto shape = std::to_string(int(GetParam().x)) + "x" + std::to_string(int(GetParam().y));
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(game.shoot(std::filesystem::path(folder) / (name + "-" + shape + ".png")));
    }

    HeadlessGame game;
};

TEST_P(Gallery, EveryScreen) {
    game.tick(30);
    show("intro-bar");
    game.tick(120);
    show("intro-start");
    game.skipIntro();
    game.tick(12);
    show("welcome");
    game.stage.keyDown(Key::Back);
    game.tick(20);
    show("exit");
    game.tap("exitpopup.btnNo");

    game.tap("BtnInstruction");
    for (int step = 1; step <= 3; ++step) {
        game.tick(20);
        show("instructions-" + std::to_string(step));
    }
    game.tap("BtnBack");
    game.tap("BtnCredit");
    show("credits");
    game.tap("BtnBack");

    for (int level = 1; level <= Game::maxLevel; ++level) {
        // Set before the press on BtnPlay, because the tutorial page opens on the frame of the
        // current level.
        game.game()->currentLevel = level;
        game.tap("BtnPlay");
        ASSERT_EQ(game.screen().currentFrame(), level);
        game.tick(10);
        show("tutorial-" + std::to_string(level));
        game.stage.keyDown(Key::Back);
    }

    game.tap("BtnPlay");
    game.tap("btnStart");
    game.tick(80);
    game.stage.deactivate();
    game.stage.pointerMove({300, 330});
    game.tick();
    show("pause");
    game.tap("btnPlay");
    playCleanly(game);
    show("level-up");

    // Divided by four, these are 3, 1.5 and 1 stars, one sum for each face of the win screen.
    for (const int stars : {12, 6, 4}) {
        // Leaves the level-up panel in the first round and the win screen of the round before in
        // the later ones.
        game.stage.keyDown(Key::Back);
        game.tap("BtnPlay");
        // With 5 as the current level, btnStart leads to the win screen instead of a level.
        game.game()->currentLevel = 5;
        game.game()->starCount = stars;
        game.game()->totalScore1 = 11230;
        game.tap("btnStart");
        game.tick(25);
        show("win-" + std::to_string(stars));
    }

    game.tap("btnPlayAgain");
    game.tap("BtnPlay");
    game.tap("btnStart");
    // Nobody plays here, so the level runs out and is lost.
    waitUntil(game, [&] { return !game.level(); });
    show("lose");
}

INSTANTIATE_TEST_SUITE_P(Shapes, Gallery,
                         ::testing::Values(Point{800, 480}, Point{1024, 768}, Point{800, 600}, Point{2340, 1080},
                                           Point{844, 390}),
                         [](const auto& shape) {
                             // Test names may hold only letters, digits and underscores, hence
                             // 800x480 without a sign between.
                             return std::to_string(int(shape.param.x)) + "x" + std::to_string(int(shape.param.y));
                         });

}  // namespace
}  // namespace zoppel::testing
