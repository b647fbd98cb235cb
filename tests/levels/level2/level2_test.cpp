#include "support/play.hpp"

namespace zoppel::testing {
namespace {

using ::testing::ElementsAre;

class Level2 : public ::testing::Test {
protected:
    Clip& clip(std::string_view path) { return game.level()->clip(path); }

    HeadlessGame game{{.level = 2}};
};

TEST_F(Level2, IsPlayedFromTheHibiscusToTheThirdTutorialPage) {
    const std::vector<std::string> wishes = playCleanly(game);
    for (const auto& w : wishes) std::cout << w << " ";
    std::cout << "\n";
    const Level& level = *game.level();
    EXPECT_EQ(level.levelUp.levelScore.text, "2700");
    const int bonus = std::stoi(level.levelUp.bonusScore.text);

    game.tap("levelUp.scoreBox.btnNext");
    EXPECT_EQ(game.screenName(), "Tutorial_Zoppel");
    EXPECT_EQ(game.game()->totalScore2, 2700 + bonus);
}

}  // namespace
}  // namespace zoppel::testing
