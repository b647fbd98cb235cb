#include "levels/level3/step3.hpp"
#include "support/play.hpp"

namespace zoppel::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class Level3 : public ::testing::Test {
protected:
    Step3_Zoppel& level() { return dynamic_cast<Step3_Zoppel&>(*game.level()); }
    Clip& clip(std::string_view path) { return level().clip(path); }

    HeadlessGame game{{.level = 3}};
};

TEST_F(Level3, IsPlayedFromTheNailsToTheWandAndOnToTheLastTutorialPage) {
    EXPECT_THAT(playCleanly(game), ElementsAre("h_nailpaint", "h_pemmi", "h_dog1", "h_falldress", "h_dress", "h_dress1",
                                               "h_dog", "h_bow", "h_gloves", "h_earring", "h_lipstick", "h_tissue",
                                               "h_move", "h_makeupbox", "h_brush", "h_brush1", "h_necklase", "h_think",
                                               "h_cookie", "h_tiera", "h_cattiera", "h_shoes", "h_stick"));
    EXPECT_EQ(game.level()->levelUp.levelScore.text, "2100");
    EXPECT_EQ(game.level()->hint.position, Point(500, 146));
    const int bonus = std::stoi(game.level()->levelUp.bonusScore.text);

    game.tap("levelUp.scoreBox.btnNext");
    EXPECT_EQ(game.screenName(), "Tutorial_Zoppel");
    EXPECT_EQ(game.game()->currentLevel, 4);
    EXPECT_EQ(game.game()->totalScore3, 2100 + bonus);
}

TEST_F(Level3, CanAlwaysStillBeFinished) {
    expectWinnableDespiteMischief(3, 25);
}

TEST_F(Level3, EveryLabelHasItsPicture) {
    expectEveryLabelDraws(3, {"pemmi1", "pemmi2", "mom1", "dog1", "dog2", "dog3", "cat1", "cat2", "makeupbox"});
}

}  // namespace
}  // namespace zoppel::testing
