#include "support/play.hpp"

namespace zoppel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class Level4 : public ::testing::Test {
protected:
    Clip& clip(std::string_view path) { return game.level()->clip(path); }
    Bubble& bubble(std::string_view name) { return game.level()->bubble(name); }

    HeadlessGame game{{.level = 4}};
};

TEST_F(Level4, IsPlayedFromTheCatOnTheTableToTheWinScreen) {
    const std::vector<std::string> wishes = playCleanly(game);
    ASSERT_EQ(wishes.size(), 36U);  // and the button that sends Mom out
    EXPECT_THAT(std::vector(wishes.begin(), wishes.begin() + 11),
                ElementsAre("h_cat", "h_camera", "h_mom1", "h_teddy", "h_mom", "h_cakepop", "h_pemmi", "h_door",
                            "h_allfrnd", "h_pemmi1", "h_cakepop"));
    EXPECT_THAT(std::vector(wishes.begin() + 14, wishes.begin() + 27),
                ElementsAre("h_juicetray", "h_fold", "h_milk", "h_fold", "h_apple", "h_orange", "h_fold",
                            "h_strawberry", "h_fold", "h_cranberry", "h_pine", "h_radio", "h_teapot"));
    EXPECT_THAT(std::vector(wishes.end() - 5, wishes.end()),
                ElementsAre("h_princessbag", "h_cup1", "h_cup2", "h_cup3", "h_mom2"));
    const Level& level = *game.level();
    EXPECT_EQ(level.levelUp.levelScore.text, "3700");
    const int bonus = std::stoi(level.levelUp.bonusScore.text);

    game.tap("levelUp.scoreBox.btnNext");
    EXPECT_EQ(game.screenName(), "YouWin_Zoppel");
    EXPECT_EQ(game.game()->totalScore4, 3700 + bonus);
}

}  // namespace
}  // namespace zoppel::testing
