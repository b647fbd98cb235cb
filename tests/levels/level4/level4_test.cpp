/*
 * Plays level 4 in a headless game, where the order of desserts and teas depends on the seed. Some
 * tests follow one game from wish to wish, while others play many seeds and compare the orders
 * with who finishes eating and drinking. Several bubbles can be open in this level, so the helpers
 * are told which one to wait for, and the orders are gathered by watching four of them. Each test
 * has its own game that only runs forward, so the checks inside it follow the order of play.
 */
#include "levels/level4/step4.hpp"
#include "support/play.hpp"

#include <map>
#include <set>

namespace zoppel::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Not;

class Level4 : public ::testing::Test {
protected:
    Clip& clip(std::string_view path) { return levelOf(game).clip(path); }
    // This goes through the current level, so it may only be called while the level is still
    // running.
    Bubble& bubble(std::string_view name) { return game.level()->bubble(name); }

    HeadlessGame game{{.level = 4}};
};

TEST_F(Level4, IsPlayedFromTheCatOnTheTableToTheWinScreen) {
    const std::vector<std::string> wishes = playCleanly(game);
    ASSERT_EQ(wishes.size(), 36U);  // and the button that sends Mom out
    // The three slices cover 11 + 13 + 5 = 29 of the 36 wishes. The gaps, places 11 to 13 and 27
    // to 30, belong to the three desserts and four teas, whose turns vary with the seed.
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
    // The number is copied out before the tap, since the level that the reference stands for is
    // left by it.
    const int bonus = std::stoi(level.levelUp.bonusScore.text);

    game.tap("levelUp.scoreBox.btnNext");
    EXPECT_EQ(game.screenName(), "YouWin_Zoppel");
    EXPECT_EQ(game.game()->totalScore4, 3700 + bonus);
}

TEST_F(Level4, TheGuideLeadsThroughTheOrdersInWhateverOrderTheyCome) {
    std::set<std::vector<std::string>> orders;
    for (unsigned seed = 2; seed <= 12; ++seed) {
        HeadlessGame played({.seed = seed, .level = 4});
        std::vector<std::string> wishes = playCleanly(played);
        ASSERT_EQ(played.level()->levelUp.levelScore.text, "3700") << "seed " << seed;
        // Only the seven orders are kept, so two games count as different only if their orders
        // came in a different sequence.
        std::erase_if(wishes, [](const std::string& wish) {
            return !among({"h_pcookies", "h_pcookies1", "h_cakepop1", "h_htea", "h_mtea", "h_ltea", "h_jtea"}, wish);
        });
        orders.insert(wishes);
    }
    // Seeds 2 to 12 make eleven games. Up to three may repeat a sequence already seen, as chance
    // allows, but a fixed order would leave just one entry.
    EXPECT_GE(orders.size(), 8U);
}

/// Who finished eating, and who her tea, in the order in which they did, in a game played by the guide.
struct Finishers {
    std::vector<std::string> desserts;  ///< The orders, as they came.
    std::vector<std::string> teas;
    std::vector<std::string> eaten;  ///< Who had eaten up, in turn.
    std::vector<std::string> drunk;
    bool won = false;
};

// Lets the guide play a whole game and notes, round by round, which orders open and whose end
// flags have been set. Both are kept in the order in which they were first seen.
Finishers playWithSeed(unsigned seed) {
    HeadlessGame game({.seed = seed, .level = 4});
    const auto& level = dynamic_cast<const Step4_Zoppel&>(*game.level());
    // These are pointers to the level's own flags, not copies, so each look sees their present
    // values. They are of use only as long as this level exists.
    const std::pair<const bool*, const char*> eaters[] = {{&level.pemmiActEnd, "Pemmi"},
                                                          {&level.duvActEnd, "Duv"},
                                                          {&level.vuvuzActEnd, "Vuvuz"},
                                                          {&level.dazActEnd, "Daz"}};
    const std::pair<const bool*, const char*> drinkers[] = {{&level.pemmiTeaEnd, "Pemmi"},
                                                            {&level.duvTeaEnd, "Duv"},
                                                            {&level.vuvuzTeaEnd, "Vuvuz"},
                                                            {&level.dazTeaEnd, "Daz"}};
    const auto note = [](auto& whoDid, std::vector<std::string>& inTurn) {
        for (const auto& [flag, who] : whoDid) {
            // A name is added the first time its flag is seen set, so a flag that stays set adds
            // nothing more. Two flags set within the same round are noted in the order of the
            // table above.
            if (*flag && std::find(inTurn.begin(), inTurn.end(), who) == inTurn.end()) inTurn.emplace_back(who);
        }
    };
    Finishers finishers;
    // Holds what each bubble asked for when last looked at, with an empty text for a closed one.
    std::map<std::string, std::string> open;
    while (game.level() && !game.game()->levelup) {
        playOn(game);
        for (const char* bubbleName : {"hint", "mhint", "lhint", "jhint"}) {
            const Bubble& bubble = game.level()->bubble(bubbleName);
            const std::string demand(bubble.isOpen() ? bubble.demand() : "");
            // The new demand is stored in every case and compared with the old one, so an order
            // counts once, when it opens. A bubble going from closed to "h_htea" is noted, the
            // next round with "h_htea" is skipped, and closing stores the empty text without
            // noting it.
            if (std::exchange(open[bubbleName], demand) == demand || demand.empty()) continue;
            if (among({"h_pcookies", "h_pcookies1", "h_cakepop1"}, demand)) finishers.desserts.push_back(demand);
            if (among({"h_htea", "h_mtea", "h_ltea", "h_jtea"}, demand)) finishers.teas.push_back(demand);
        }
        note(eaters, finishers.eaten);
        note(drinkers, finishers.drunk);
    }
    // The loop also ends when the level is lost, so winning has to be asked for separately.
    finishers.won = game.game()->isLevelUp;
    return finishers;
}

TEST_F(Level4, EachChildCanBeTheLastToEatAndTheLastToDrink) {
    // Whoever is served last finishes last. Duv's cake pop comes before the orders and is the quickest to eat, so
    // she is never the last to eat; any of the four can be the last to drink.
    const std::map<std::string, std::string> eater{
        {"h_pcookies", "Pemmi"}, {"h_pcookies1", "Daz"}, {"h_cakepop1", "Vuvuz"}};
    const std::map<std::string, std::string> drinker{
        {"h_htea", "Pemmi"}, {"h_mtea", "Duv"}, {"h_ltea", "Vuvuz"}, {"h_jtea", "Daz"}};
    std::set<std::string> lastToEat;
    std::set<std::string> lastToDrink;
    // The search stops as soon as all three possible last eaters and all four last drinkers have
    // turned up. If 40 seeds do not bring them out, the final checks fail.
    for (unsigned seed = 1; seed <= 40 && (lastToEat.size() < 3 || lastToDrink.size() < 4); ++seed) {
        const Finishers played = playWithSeed(seed);
        ASSERT_TRUE(played.won) << "seed " << seed;
        ASSERT_EQ(played.desserts.size(), 3U);
        ASSERT_EQ(played.teas.size(), 4U);
        ASSERT_EQ(played.eaten.size(), 4U);
        ASSERT_EQ(played.drunk.size(), 4U);
        EXPECT_EQ(played.eaten.front(), "Duv");
        EXPECT_EQ(played.eaten.back(), eater.at(played.desserts.back())) << "seed " << seed;
        EXPECT_EQ(played.drunk.back(), drinker.at(played.teas.back())) << "seed " << seed;
        lastToEat.insert(played.eaten.back());
        lastToDrink.insert(played.drunk.back());
    }
    // A set is sorted, so the names are listed alphabetically here and not in the order of
    // finishing.
    EXPECT_THAT(lastToEat, ElementsAre("Daz", "Pemmi", "Vuvuz"));
    EXPECT_THAT(lastToDrink, ElementsAre("Daz", "Duv", "Pemmi", "Vuvuz"));
}

TEST_F(Level4, MomsBubbleIsTurnedOverForEveryOtherPhoto) {
    struct Case {
        const char* demand;
        Point at;
        // A value of -1 mirrors the bubble top to bottom, while scaleX stays at 1, so it is never
        // mirrored sideways.
        double scaleY;
    };
    // The rows follow the order of the wishes within a single game, so the bubble has to turn over
    // and back again between them.
    for (const Case& wish :
         {Case{"h_camera", {256, 220}, -1}, Case{"h_mom1", {266, 165}, 1}, Case{"h_teddy", {256, 220}, -1},
          Case{"h_mom", {270, 166}, 1}, Case{"h_mom2", {270, 166}, 1}}) {
        playUntilWish(game, wish.demand, "ohint");
        EXPECT_EQ(bubble("ohint").position, wish.at) << wish.demand;
        EXPECT_EQ(bubble("ohint").scaleY, wish.scaleY) << wish.demand;
        EXPECT_EQ(bubble("ohint").scaleX, 1) << wish.demand;
    }
}

TEST_F(Level4, AWaitingFriendFretsAndMindsAMiss) {
    playUntilWish(game, "h_fold", "mhint");
    waitUntil(game, [&] { return !game.game()->babyHappy; });
    const int bar = clip("gameBar").currentFrame();
    // Clearing the record here means that the sound found below comes from this miss and not from
    // earlier play.
    game.happenings.clear();

    // A thing dropped where nobody wants it upsets Duv, who waits for the blindfold; Pemmi waits for nothing.
    bring(game, "teddy", "radio");
    EXPECT_EQ(clip("duv2").currentLabel(), "tense");
    EXPECT_EQ(clip("gameBar").currentFrame(), bar - 2);
    EXPECT_THAT(noted(game, "play"), ::testing::Contains("DuvTensed_Zoppel"));
    EXPECT_EQ(clip("pemmi1").currentLabel(), "normal");

    // Left waiting, she sobs and calms by turns, every 130 ticks.
    EXPECT_GT(waitUntil(game, [&] { return clip("duv2").isAt("sobbing"); }), 60);
    EXPECT_EQ(waitUntil(game, [&] { return clip("duv2").isAt("tense"); }), 130);
    EXPECT_EQ(clip("vuvuz2").currentLabel(), "normal");
}

TEST_F(Level4, TheBellRingsUntilTheDoorIsOpened) {
    playUntilWish(game, "h_door");
    EXPECT_GT(clip("bell").currentFrame(), 1);
    EXPECT_TRUE(game.audio.sounding().contains("BellSound_Zoppel"));
    // The press lands where the guide points. No tick follows, so the door must open and the bell
    // fall silent within the press itself.
    game.tap("hand.tip");
    EXPECT_EQ(clip("bell").currentFrame(), 1);
    EXPECT_EQ(clip("door").currentFrame(), 2);
    EXPECT_FALSE(game.audio.sounding().contains("BellSound_Zoppel"));
}

TEST_F(Level4, WhoeverLeavesOrIsCarriedOffTakesTheirWordsAlong) {
    const auto saying = [&] { return game.level()->speech.saying(); };
    playUntil(game, [&] { return clip("mom").isAt("goout"); });
    EXPECT_THAT(saying(), Contains("Very soon! I'll fetch some more things."));
    playUntilWish(game, "h_cakepop");
    EXPECT_THAT(saying(), Not(Contains("Very soon! I'll fetch some more things.")));

    playUntilWish(game, "h_allfrnd");
    EXPECT_THAT(saying(), Contains("Hi, Pemmi!"));
    game.tap("hand.tip");
    game.tick();
    // This makes sure that the friends were really picked up, so that the missing words below are
    // due to their being carried.
    ASSERT_TRUE(game.level()->carries("Dfrnds"));
    EXPECT_THAT(saying(), Not(Contains("Hi, Pemmi!")));

    playUntilWish(game, "h_pemmi1");
    EXPECT_THAT(saying(), Contains("Hello! Come in!"));
    game.tap("hand.tip");
    game.tick();
    ASSERT_TRUE(game.level()->carries("Dbaby"));
    EXPECT_THAT(saying(), Not(Contains("Hello! Come in!")));
}

TEST_F(Level4, IsLostWhenTheClockRunsOut) {
    // The full time is read at the start and nothing is played, so the loss must come exactly when
    // that many ticks have passed.
    const int clock = ticksOnTheClock(game);
    EXPECT_EQ(waitUntil(game, [&] { return !game.level(); }), clock);
    EXPECT_EQ(game.screenName(), "YouLose_Zoppel");
}

TEST_F(Level4, CanAlwaysStillBeFinished) {
    expectWinnableDespiteMischief(4, 25);
}

TEST_F(Level4, EveryLabelHasItsPicture) {
    expectEveryLabelDraws(4, {"pemmi1", "pemmi2", "duv2", "vuvuz2", "daz2", "allfrnd", "mom", "cat1", "cat2", "dog1"});
}

}  // namespace
}  // namespace zoppel::testing
