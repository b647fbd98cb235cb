/*
 * Plays level 1 on a headless game and checks the order of its wishes, the guide, the score, the
 * clock and how long its animations last. Each test starts from a game of its own and goes forward
 * to a moment of the story, by following the guide or by waiting, before it presses or reads
 * anything itself. Time passes only in ticks that the test or its helpers ask for, which is why
 * exact tick counts can be expected.
 */
#include <array>

#include "support/play.hpp"

namespace zoppel::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Level1 : public ::testing::Test {
protected:
    // Needs a running level: game.level() is null once the level has been left, as after a loss.
    Clip& clip(std::string_view path) { return game.level()->clip(path); }

    HeadlessGame game{{.level = 1}};
};

TEST_F(Level1, IsPlayedFromTheCombToTheSecondTutorialPage) {
    EXPECT_THAT(playCleanly(game), ElementsAre("h_comb", "h_mirror", "h_pemmi", "h_browncard", "h_templet", "h_glue1",
                                               "h_pemmi1", "h_gpaper", "h_stencil", "h_cutter", "h_glue", "h_templet1",
                                               "h_ribbon", "h_strip", "h_cards", "h_cardbag", "h_sofapemmi", "h_remote",
                                               "h_kabab", "h_mom", "h_shopbag", "h_stuff", "h_cake", "h_think",
                                               "thinkcake", "h_findset", "h_mom1", "h_mom2", "h_removecover", "h_set"));
    const Level& level = *game.level();
    EXPECT_EQ(level.levelUp.levelScore.text, "2900");
    EXPECT_EQ(level.hint.position, Point(500, 196));
    EXPECT_EQ(level.hint.scaleX, -1);
    // Read before the press on the next button, which leaves the level for the tutorial page; the
    // total is then checked against this number.
    const int bonus = std::stoi(level.levelUp.bonusScore.text);

    game.tap("levelUp.scoreBox.btnNext");
    EXPECT_EQ(game.screenName(), "Tutorial_Zoppel");
    EXPECT_EQ(game.screen().currentFrame(), 2);
    EXPECT_EQ(game.game()->totalScore1, 2900 + bonus);
}

TEST_F(Level1, EveryCarryIsGuidedToWhereItGoes) {
    const Level& level = *game.level();
    std::vector<std::string> carried;
    while (!game.game()->levelup) {
        const Clip* copy = level.dragObject();
        if (!copy) {
            playOn(game);
            continue;
        }
        // The name is copied because the drop below ends the carrying, and the messages after it
        // still need the name.
        carried.emplace_back(copy->name);
        ASSERT_TRUE(level.hand.find("tip")) << "no guide while " << carried.back() << " is carried";
        const int score = level.gameScore();
        game.tap("hand.tip");
        game.tick();
        // A risen score is the proof that the guide was right: the press went exactly where its
        // tip was, with no list of places in the test.
        EXPECT_GT(level.gameScore(), score) << carried.back() << " is guided to where it does not go";
        ASSERT_EQ(level.dragObject(), nullptr) << carried.back();
    }
    EXPECT_THAT(carried,
                ElementsAre("Dcomb", "Dmirror1", "Dbaby", "Dbrowncard", "Dtemplet", "Dglue1", "Dgreenpaper", "Dstencil",
                            "Dcutter", "Dglue", "Dtemplet", "Dribbon", "Dstrip", "Dcard", "Dcardbag", "Dbaby",
                            "Dremote", "Dkabab", "Dmom", "Dshopbag", "Dstuff", "Dcake", "Dmom", "Dmom", "Dset"));
}

TEST_F(Level1, IsLostWhenTheClockRunsOut) {
    const int clock = ticksOnTheClock(game);
    // Nothing is pressed meanwhile, so the whole clock has to pass, to the tick, before the level
    // is gone.
    EXPECT_EQ(waitUntil(game, [&] { return !game.level(); }), clock);
    EXPECT_EQ(game.screenName(), "YouLose_Zoppel");
    EXPECT_THAT(game.audio.sounding(), ElementsAre(::testing::Key("LoseSound_Zoppel")));
}

TEST_F(Level1, TheStarsAndTheBonusChangeAtTheEdgesOfTheirBands) {
    // To the last wish, and on to the turn of a second, from where the ending takes as long every time.
    const auto toTheLastWish = [](HeadlessGame& played) {
        playUntilWish(played, "h_set");
        const int now = levelOf(played).secondsLeft();
        waitUntil(played, [&] { return levelOf(played).secondsLeft() < now; });
    };
    // A first run measures how many whole seconds the ending takes. If it took 4, a run meant to
    // finish with 31 seconds left would have to start its ending at 35.
    toTheLastWish(game);
    const int before = levelOf(game).secondsLeft();
    ASSERT_TRUE(finishLevel(game));
    const int ending = before - levelOf(game).secondsLeft();

    // Two pairs of neighbouring seconds, each with one value on either side of a band's edge, so
    // that a limit moved by one second shows up.
    for (const int seconds : {31, 30, 16, 15}) {
        HeadlessGame played({.level = 1});
        toTheLastWish(played);
        waitUntil(played, [&] { return levelOf(played).secondsLeft() == seconds + ending; });
        ASSERT_TRUE(finishLevel(played));
        // Makes sure that the measured ending held for this run too; otherwise the reward would be
        // checked at some other second than the one meant.
        ASSERT_EQ(levelOf(played).secondsLeft(), seconds);
        expectTheRewardOfTheTimeLeft(played);
    }
}

TEST_F(Level1, CanAlwaysStillBeFinished) {
    expectWinnableDespiteMischief(1, 25);
}

TEST_F(Level1, EveryLabelHasItsPicture) {
    expectEveryLabelDraws(1, {"pemmi1", "pemmi2", "mom1", "mom2", "mom3", "dad", "cat"});
}

TEST_F(Level1, ActionsLastTheirFrames) {
    struct Case {
        const char* character;
        const char* label;
        int ticks;
    };
    // An action is on its frame 1 when it begins, so one that ends on frame N lasts N - 1 ticks; a further pass of
    // a loop adds all its frames.
    for (const Case& action : {Case{"pemmi1", "combing", 9 + 5}, Case{"pemmi1", "think", 20 + 3 * 16},
                               Case{"pemmi2", "cattalk", 16 + 3 * 10}, Case{"pemmi2", "cutpaper", 120},
                               Case{"pemmi2", "clap", 4 + 5}, Case{"pemmi1", "tvlaugh", 4 + 2 * 5}}) {
        // One game is played forward through all the cases, so they have to stand in the order in
        // which the story reaches them.
        playUntil(game, [&] { return clip(action.character).isAt(action.label); });
        // The action may already have run for some ticks when playUntil stops, and these belong to
        // its length. For "think" the sum has to be 20 + 3 * 16 = 68.
        const int begun = clip(action.character).ticksOnFrame();
        EXPECT_EQ(begun + waitUntil(game, [&] { return !clip(action.character).isAt(action.label); }), action.ticks)
            << action.label;
    }
}

TEST_F(Level1, TheEatenSnackTakesNoPressesAndMomComesHome) {
    playUntil(game, [&] { return clip("kabab").currentFrame() == 2 && !game.level()->dragObject(); });
    const Point plate{262, 402};
    for (int tick = 0; tick < 70; ++tick) {
        game.tap(plate);
        ASSERT_EQ(game.level()->dragObject(), nullptr);
        game.tick();
    }
    // The seventy presses must not hold up the story either: by now Mom is there with her bag.
    EXPECT_EQ(clip("mom1").currentLabel(), "normalbag");
}

TEST_F(Level1, MomsShoppingIsPutDownInAHeapAndSpreadOutToItsPlaces) {
    constexpr std::array kShopping{"cakepop", "dress", "cups", "princess", "cookies", "cake"};
    playUntil(game, [&] { return clip("dress").visible; });
    // A thing's position is its final place from the start, and lift is the offset at which it is
    // drawn for now. Being in its place therefore means a lift of zero, not a changed position.
    const auto drawnAt = [&](std::string_view thing) { return clip(thing).position + clip(thing).lift; };
    for (const std::string_view thing : kShopping) {
        EXPECT_LT((drawnAt(thing) - drawnAt("cake")).length(), 40) << thing << " lies in the heap";
    }
    game.tick(40);
    for (const std::string_view thing : kShopping) {
        EXPECT_EQ(clip(thing).lift, Point{}) << thing << " is in its place";
        EXPECT_EQ(clip(thing).rotation, 0) << thing;
    }
}

TEST_F(Level1, OverACardSheGrowsWatchfulThenTenseAndSobsByTurns) {
    playUntilWish(game, "h_templet");
    std::vector<std::string_view> moods;
    for (int step = 0; step < 4; ++step) {
        game.tick(60);
        moods.push_back(clip("pemmi2").currentLabel());
    }
    // The moods are sampled after 60, 120, 180 and 240 ticks without a press. The fourth equals
    // the second, which shows the tense and the sobbing mood taking turns.
    EXPECT_THAT(moods, ElementsAre("watchcardb", "tensecardb", "sobbingcardb", "tensecardb"));
}

TEST_F(Level1, TheCardBagFliesBackFull) {
    playUntilWish(game, "h_cardbag");
    bring(game, "cardbag", "comb");
    // The comb is not where the bag belongs. Frame 3 is expected straight after the drop, before
    // any tick, and frame 2 once the bag has had ten ticks to fly back.
    EXPECT_EQ(clip("cardbag").currentFrame(), 3);
    game.tick(10);
    EXPECT_EQ(clip("cardbag").currentFrame(), 2);
}

TEST_F(Level1, WhoeverLeavesTakesTheirWordsAlong) {
    playUntil(game, [&] { return clip("dad").isAt("dadgo"); });
    const auto saying = [&] { return game.level()->speech.saying(); };
    EXPECT_THAT(saying(), Contains("Bye, Pemmi!"));
    playUntilWish(game, "h_sofapemmi");
    EXPECT_THAT(saying(), ElementsAre("Bye, Dad!"));

    game.tap("pemmi2.pemmihit");
    game.tick();
    // Lifting Pemmi counts as leaving, so her own goodbye goes as soon as she is on the pointer.
    ASSERT_TRUE(game.level()->carries("Dbaby"));
    EXPECT_THAT(saying(), IsEmpty());
}

TEST_F(Level1, TheCatMeowsAWhileAfterHerLastMeow) {
    const auto meows = [&] { return clip("cat").isAt("meow"); };
    EXPECT_EQ(waitUntil(game, meows), 151);
    EXPECT_EQ(waitUntil(game, [&] { return !meows(); }), 24);
    EXPECT_THAT(noted(game, "play"), Contains("CatSound_Zoppel"));
    // The pause runs from the end of a meow. Counted from its beginning, 24 ticks would already be
    // gone and only 127 would be left here.
    EXPECT_EQ(waitUntil(game, meows), 151);
}

}  // namespace
}  // namespace zoppel::testing
