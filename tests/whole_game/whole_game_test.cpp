// The whole game, from the intro to the end, by presses at coordinates only.

#include <map>

#include "runtime/text_field.hpp"
#include "support/play.hpp"

namespace zoppel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// A missing path and a thing that is no text field both give null here. The answer then names the
// path, so that a failed comparison tells what was not found.
std::string textOf(const HeadlessGame& game, std::string_view path) {
    const auto* field = dynamic_cast<const TextField*>(game.screen().find(path));
    return field ? field->text : "(no text " + std::string(path) + ")";
}

/// The sum that the win and lose screens show: the levels' totals, cut to a whole number.
int sumOfTotals(const Game& state) {
    // Adds first and cuts after: 10.6 and 10.6 make 21, where cutting each would give 20.
    return static_cast<int>(state.totalScore1 + state.totalScore2 + state.totalScore3 + state.totalScore4);
}

/// Plays on as the guide leads until that screen shows, and notes each level's score on its panel.
std::map<int, int> playUntilScreen(HeadlessGame& game, std::string_view screen) {
    std::map<int, int> scores;
    for (int tick = 0; game.screenName() != screen; ++tick) {
        if (tick > 100000 || game.screenName() == "YouLose_Zoppel") {
            ADD_FAILURE() << "stuck on " << game.screenName() << " at tick " << game.ticks();
            break;
        }
        // Read while the panel rests, before playOn() presses the button that leads on. Later
        // ticks on the same panel write to the same entry again.
        if (const Level* level = game.level(); level && level->levelUp.isAt("end")) {
            scores[level->game.currentLevel] = level->gameScore();
        }
        playOn(game);
    }
    return scores;
}

/// The face for the average stars of the four levels.
int smileyFor(int starCount) {
    // Eight stars average 2 and give face 1, five average 1.25 and give face 2, four average 1 and
    // give face 3. No stars at all count as an average of 1.
    const double star = starCount == 0 ? 1 : starCount / 4.0;
    if (star >= 2) return 1;
    return star > 1 ? 2 : 3;
}

TEST(WholeGame, IsPlayedThroughAllItsTasksToTheWinScreenAndThenAgain) {
    HeadlessGame game;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("game " + std::to_string(round));
        EXPECT_THAT(playUntilScreen(game, "YouWin_Zoppel"),
                    ElementsAre(Pair(1, 2900), Pair(2, 2700), Pair(3, 2100), Pair(4, 3700)));

        const Game& state = *game.game();
        // The four scores above add up to 11400, and the totals must come to more.
        EXPECT_GT(sumOfTotals(state), 11400) << "every level ends with a time bonus";
        EXPECT_EQ(state.finalScore, sumOfTotals(state));
        EXPECT_EQ(textOf(game, "finalScore"), std::to_string(state.finalScore));
        EXPECT_GE(state.starCount, 4);
        EXPECT_EQ(game.screen().clip("mySmiley").currentFrame(), smileyFor(state.starCount));
        EXPECT_EQ(state.currentLevel, 1);
        // Exactly one sound may be left, so a level's music that plays on fails here.
        EXPECT_THAT(game.audio.sounding(), ElementsAre(::testing::Key("WinSound_Zoppel")));

        game.tap("btnPlayAgain");
        ASSERT_EQ(game.screenName(), "Welcome_Zoppel");
        EXPECT_EQ(sumOfTotals(state), 0) << "the welcome screen starts a new run";
    }
}

TEST(WholeGame, LostInTheThirdLevelShowsTheSumOfAllThree) {
    HeadlessGame game;
    playUntilScreen(game, "Tutorial_Zoppel");
    for (int level = 1; level <= 2; ++level) {
        while (!game.level()) playOn(game);
        // finishLevel() stops with the panel at rest and does not press on, so the test presses
        // the button itself.
        ASSERT_TRUE(finishLevel(game));
        game.tap("levelUp.scoreBox.btnNext");
    }
    while (!game.level()) playOn(game);
    ASSERT_EQ(game.screenName(), "Step3_Zoppel");
    waitUntil(game, [&] { return !game.level(); });

    ASSERT_EQ(game.screenName(), "YouLose_Zoppel");
    const Game& state = *game.game();
    EXPECT_GT(state.totalScore1, 2900);
    EXPECT_GT(state.totalScore2, 2700);
    EXPECT_EQ(state.totalScore4, 0);
    EXPECT_EQ(state.finalScore, sumOfTotals(state));
    EXPECT_EQ(textOf(game, "finalScore"), std::to_string(state.finalScore));
    // Face 4 belongs to losing: smileyFor() gives 1 to 3, whatever the stars.
    EXPECT_EQ(game.screen().clip("mySmiley").currentFrame(), 4);
}

}  // namespace
}  // namespace zoppel::testing
