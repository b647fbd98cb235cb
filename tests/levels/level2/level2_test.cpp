/*
 * Plays level 2 on a headless game and checks its story, its guide, what thoughts and balloons may
 * cover, and what happens when wishes are skipped or met at odd moments. Mom and Pemmi are each
 * drawn by several clips, one for each place, and a clip at "blank" shows nobody; many checks rest
 * on this. Two bubbles can ask at the same time, "hint" for Pemmi and "mhint" for Mom. Most loops
 * take one step with playOn and then look at the level, which may be gone after that step.
 */
#include <algorithm>
#include <set>

#include "levels/level2/acting.hpp"
#include "levels/level2/layout.hpp"
#include "levels/level2/step2.hpp"
#include "support/play.hpp"

namespace zoppel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsSupersetOf;

constexpr const char* kMoms[] = {"mom1", "mom2", "mom3"};
constexpr const char* kPemmis[] = {"pemmi1", "pemmi2", "pemmi3", "pemmi4"};

class Level2 : public ::testing::Test {
protected:
    // Looked up on each call and not kept, because the level can end while a test is still
    // looping. Loops test game.level() before they come here.
    Level& level() { return levelOf(game); }
    Clip& clip(std::string_view path) { return level().clip(path); }
    bool asks(std::string_view demand, std::string_view bubble = "hint") {
        return level().bubble(bubble).asksFor(demand);
    }

    /// How many of Mom's places show her, on the pointer included.
    int momsToBeSeen() {
        // The copy on the pointer counts like a place, so Mom being carried while her clip at the
        // stove still shows her would give 2.
        int seen = level().carries("Dmom") ? 1 : 0;
        for (const char* mom : kMoms) seen += clip(mom).isAt("blank") ? 0 : 1;
        return seen;
    }

    /// Plays Pemmi's wishes by their pictures while Mom's bubble asks to go to her table or for the spoon, so that
    /// Mom's two wishes are left out. Elsewhere it follows the guide. Fails if two Moms are ever seen.
    void playSkippingMomsTable(const std::function<bool()>& done) {
        // Stops at the first of three things: the level is gone, it is won, or done() holds.
        // Callers that need the level afterwards therefore check for it again.
        while (game.level() && !game.game()->levelup && !done()) {
            // A failed ASSERT leaves only this helper, not the test that called it, and it can
            // stand here only because the function returns void.
            ASSERT_LE(momsToBeSeen(), 1) << "at tick " << game.ticks();
            if (!asks("h_mom", "mhint") && !asks("h_spoon", "mhint")) {
                playOn(game);
                continue;
            }
            // Each wish is looked up afresh, since the drop before it may have changed what the
            // bubble asks for. Mom's own wish stays untouched.
            if (asks("h_magnifier")) bring(game, "magnifier", "pemmi2.pemmihit");
            if (asks("h_ant")) bring(game, "pickant", "pemmi2.pemmihit");
            if (asks("h_pemmi1")) bring(game, "pemmi2.pemmihit", "placepemmi3");
            // This branch does not go through playOn, so it has to move time on itself; without
            // the tick the loop would never end while Pemmi wishes for nothing.
            game.tick();
        }
    }

    HeadlessGame game{{.level = 2}};
};

TEST_F(Level2, IsPlayedFromTheHibiscusToTheThirdTutorialPage) {
    const std::vector<std::string> wishes = playCleanly(game);
    const std::vector<std::string> story{
        "h_hibbiscus", "h_pemmi",  "h_sugar",  "h_wafer",    "momthink",  "h_mom",        "h_spoon", "h_magnifier",
        "h_ant",       "h_pemmi1", "h_mom1",   "h_mompemmi", "h_pemmi2",  "h_strawberry", "h_pot",   "h_pemmi3",
        "h_tabletray", "h_ready",  "h_teapot", "h_sieve",    "h_asktpot", "h_tpot"};
    // Has to be an ASSERT: the iterators below count from both ends of the list and would run
    // outside a shorter one.
    ASSERT_EQ(wishes.size(), story.size() + 4);
    EXPECT_THAT(std::vector(wishes.begin(), wishes.begin() + static_cast<long>(story.size())), ElementsAreArray(story));
    // The three sweets come in a random order, so they are compared as a set, which sorts them by
    // name. The range stops before the last wish, which is always the same and is checked on its
    // own.
    EXPECT_THAT(std::set(wishes.end() - 4, wishes.end() - 1), ElementsAre("h_cakepop", "h_cookies", "h_cupcake"));
    EXPECT_EQ(wishes.back(), "h_cookie");

    EXPECT_EQ(level().levelUp.levelScore.text, "2700");
    EXPECT_EQ(level().bubble("mhint").scaleX, -1) << "mirrored three times";
    EXPECT_EQ(level().hint.scaleX, -1) << "mirrored once";
    const int bonus = std::stoi(level().levelUp.bonusScore.text);
    game.tap("levelUp.scoreBox.btnNext");
    EXPECT_EQ(game.screenName(), "Tutorial_Zoppel");
    EXPECT_EQ(game.screen().currentFrame(), 3);
    EXPECT_EQ(game.game()->currentLevel, 3);
    EXPECT_EQ(game.game()->totalScore2, 2700 + bonus);
}

TEST_F(Level2, WhileAWishedThingIsCarriedTheGuidePointsWhereItGoes) {
    struct Carry {
        const char* copy;
        const char* demand;  ///< Of either bubble; none for the strawberry, which the guide alone asks for.
        const char* place;
    };
    // The copy's name alone does not tell the place: "Dbaby" goes to placepemmi2 for h_pemmi but
    // to placepemmi3 for h_pemmi1. The demand decides between such rows.
    const Carry carries[] = {
        {"Dhibbiscus", "h_hibbiscus", "mom1.momhit"},
        {"Dbaby", "h_pemmi", "placepemmi2"},
        {"Dsugar", "h_sugar", "pemmi2.pemmihit"},
        {"Dwafer", "h_wafer", "pemmi2.pemmihit"},
        {"Dmom", "h_mom", "placemom3"},
        {"Dspoon", "h_spoon", "mom3.momhit"},
        {"Dmagnifier", "h_magnifier", "pemmi2.pemmihit"},
        {"Dant", "h_ant", "pemmi2.pemmihit"},
        {"Dbaby", "h_pemmi1", "placepemmi3"},
        {"Dmom", "h_mom1", "placemom2"},
        {"Dbaby", "h_mompemmi", "placepemmi4"},
        {"Dstrawberry", "", "pemmi4.pemmihit"},
        {"Dbaby", "h_pemmi2", "placepemmi2"},
        {"Dbaby", "h_pemmi3", "placepemmi1"},
        {"Dtabletray", "h_tabletray", "placetray"},
        {"Dteapot1", "h_teapot", "placeteapot"},
        {"Dsieve", "h_sieve", "pemmi1.pemmihit"},
        {"Dtpot", "h_tpot", "mom1.momhit"},
        {"Dcookies", "h_cookies", "mom2.momhit"},
        {"Dcakepop", "h_cakepop", "mom2.momhit"},
        {"Dcupcake", "h_cupcake", "mom2.momhit"},
        {"Dtraycookies", "h_cookie", "mom2.momhit"},
    };
    // Holds rows and not a count, because one carry can be seen over several steps and must count
    // once.
    std::set<const Carry*> guided;
    while (game.level() && !level().levelUp.isAt("end")) {
        playOn(game);
        const Clip* carried = game.level() ? level().dragObject() : nullptr;
        if (!carried) continue;
        const auto isAsked = [&](const Carry& carry) {
            // An empty demand matches by the copy's name alone. Otherwise either bubble may be the
            // one that asks.
            return carried->name == carry.copy && (*carry.demand == '\0' || level().hint.demand() == carry.demand ||
                                                   level().bubble("mhint").demand() == carry.demand);
        };
        const Carry* carry = std::find_if(std::begin(carries), std::end(carries), isAsked);
        ASSERT_NE(carry, std::end(carries)) << "only what is wished for is carried, not " << carried->name;
        const Node* tip = level().hand.find("tip");
        ASSERT_NE(tip, nullptr) << "no guide while " << carry->copy << " is carried for " << carry->demand;
        const auto place = level().find(carry->place)->bounds();
        ASSERT_TRUE(place.has_value()) << carry->place;
        // Only the middle of the tip has to lie within the place; the rest of the glove may reach
        // beyond it.
        EXPECT_TRUE(place->contains(tip->bounds()->centre()))
            << "with " << carry->copy << " for " << carry->demand << " the guide is not on " << carry->place;
        guided.insert(carry);
    }
    EXPECT_EQ(guided.size(), std::size(carries)) << "every carry of the story was made";
}

TEST_F(Level2, NoThoughtCoversTheFaceOfTheOther) {
    struct Face {
        const char* who;
        Point at;
        // The bubble of the other person: Mom's places are paired with "hint" and Pemmi's with
        // "mhint".
        const char* otherBubble;
    };
    // Mom walking between her places is left out: her face is on the way then.
    const Face faces[] = {
        {"mom1", level2::kMomFaceAtTheStove, "hint"},     {"mom2", level2::momsFaceServing(level()), "hint"},
        {"mom3", level2::kMomFaceAtHerTable, "hint"},     {"pemmi1", level2::kPemmiFaceAtTheTable, "mhint"},
        {"pemmi2", level2::kPemmiFaceByThePot, "mhint"},  {"pemmi3", level2::kPemmiFaceAtMomsTable, "mhint"},
        {"pemmi4", level2::kPemmiFaceByTheDoor, "mhint"},
    };
    // "blank" is among these because a face that is not shown cannot be covered.
    const std::set<std::string_view> walking{"blank", "gogas", "comegas", "smellgood"};
    std::set<std::string> seen;
    while (game.level() && !game.game()->levelup) {
        playOn(game);
        // The step may have ended the level, and everything below reads from it.
        if (!game.level()) break;
        for (const Face& face : faces) {
            const Bubble& bubble = level().bubble(face.otherBubble);
            if (!bubble.isOpen() || walking.contains(clip(face.who).currentLabel())) continue;
            const auto box = bubble.bounds();
            ASSERT_TRUE(box.has_value());
            seen.insert(std::string(bubble.demand()));
            EXPECT_FALSE(box->meets(Rect::around(face.at, 52, 64)))
                << face.otherBubble << " at " << bubble.demand() << " covers " << face.who << " at tick "
                << game.ticks();
        }
    }
    // Guards against passing for nothing: had no bubble been open beside a resting face, the loop
    // would have compared nothing and still succeeded.
    EXPECT_THAT(seen, IsSupersetOf({"h_sugar", "h_magnifier", "h_ant", "h_mompemmi", "h_pot", "h_hibbiscus"}));
}

TEST_F(Level2, WhatIsSaidPointsAtItsSpeakerAndCoversNoFace) {
    struct Face {
        Point at;
        bool still;  ///< Walking, Mom's face is on the way, and only her place is known.
    };
    // Called again after every step, since the places that show somebody change as the story goes
    // on.
    const auto faces = [&] {
        std::vector<Face> shown;
        const std::set<std::string_view> walking{"gogas", "comegas", "smellgood", "droptea"};
        const std::pair<const char*, Point> places[] = {
            {"pemmi1", level2::kPemmiFaceAtTheTable},  {"pemmi2", level2::kPemmiFaceByThePot},
            {"pemmi3", level2::kPemmiFaceAtMomsTable}, {"pemmi4", level2::kPemmiFaceByTheDoor},
            {"mom1", level2::kMomFaceAtTheStove},      {"mom2", level2::momsFaceServing(level())},
            {"mom3", level2::kMomFaceAtHerTable},
        };
        for (const auto& [who, face] : places) {
            // A walking Mom stays in the list with still set to false: her words may then lie over
            // her place, but their tail still has to point near it.
            if (!clip(who).isAt("blank")) shown.push_back({face, !walking.contains(clip(who).currentLabel())});
        }
        return shown;
    };
    std::set<std::string_view> heard;
    std::size_t mostAtOnce = 0;
    while (game.level() && !game.game()->levelup) {
        playOn(game);
        if (!game.level()) break;
        const auto balloons = level().speech.shown();
        mostAtOnce = std::max(mostAtOnce, balloons.size());
        const std::vector<Face> seen = faces();
        for (const Speech::Shown& balloon : balloons) {
            heard.insert(balloon.words);
            // Starts out huge, so that a balloon shown while nobody is to be seen fails the check
            // for a near face.
            double nearest = 1e9;
            for (const Face& face : seen) {
                EXPECT_FALSE(face.still && balloon.box.meets(Rect::around(face.at, 52, 64)))
                    << "\"" << balloon.words << "\" covers a face at tick " << game.ticks();
                nearest = std::min(nearest, (face.at - balloon.mouth).length());
            }
            // The tail points at a mouth just under a face, and at nobody else's.
            EXPECT_LT(nearest, 40) << "\"" << balloon.words << "\" points at nobody at tick " << game.ticks();
        }
    }
    // Exactly two: a third balloon at once would fail as much as never seeing two together.
    EXPECT_EQ(mostAtOnce, 2u) << "now and then a line and its answer are up at once";
    EXPECT_THAT(
        heard, IsSupersetOf<std::string_view>({"Here you are, my sweet!", "Thank you, Mom!", "Look, Mom! A strawberry!",
                                               "Lovely! Drop it into the pot.", "Yes, Mom!"}));
}

TEST_F(Level2, AThoughtFloatsByItsOwnerWhereverTheStoryPutsItsBubble) {
    playUntilWish(game, "h_sugar");
    // The bubble keeps the position that the story gave it, while its cloud is drawn elsewhere. So
    // position and bounds are checked against two different points.
    EXPECT_EQ(level().hint.position, level2::kPemmisBubbleByThePot);
    ASSERT_EQ(level().hint.scaleX, -1) << "mirrored";
    const auto cloud = level().hint.bounds();
    ASSERT_TRUE(cloud.has_value());
    EXPECT_LT((cloud->centre() - level2::kPemmisThoughtsByThePot).length(), 2) << "and its presses go there too";
    EXPECT_EQ(game.stage.nodeAt(level2::kPemmisThoughtsByThePot), &level().hint);
    // Presses follow the drawn cloud: the story's own point must no longer hit the bubble.
    EXPECT_NE(game.stage.nodeAt(level2::kPemmisBubbleByThePot), &level().hint);
}

TEST_F(Level2, ServesTheSweetsInEverySequence) {
    std::set<std::vector<std::string>> sequences;
    // Three sweets can come in 3 * 2 * 1 = 6 orders. Seeds are tried until all six have turned up,
    // with 40 as the limit.
    for (auto seed = 1U; seed <= 40 && sequences.size() < 6; ++seed) {
        HeadlessGame run({.seed = seed, .level = 2});
        std::vector<std::string> orders;
        while (run.level() && !run.level()->levelUp.isAt("end")) {
            const Bubble& mhint = run.level()->bubble("mhint");
            const std::string demand(mhint.isOpen() ? mhint.demand() : "");
            // The same demand is seen over many steps, so it is noted only when it differs from
            // the last one noted.
            if ((demand == "h_cookies" || demand == "h_cakepop" || demand == "h_cupcake") &&
                (orders.empty() || orders.back() != demand)) {
                orders.push_back(demand);
            }
            playOn(run);
        }
        ASSERT_TRUE(run.level()) << "seed " << seed;
        EXPECT_EQ(run.level()->levelUp.levelScore.text, "2700") << "seed " << seed;
        ASSERT_EQ(orders.size(), 3U) << "seed " << seed;
        // Three entries are not enough by themselves: a sweet asked for, left and asked for again
        // would also give three, but only two different ones.
        EXPECT_EQ(std::set(orders.begin(), orders.end()).size(), 3U) << "seed " << seed;
        sequences.insert(orders);

        // Whatever the order, the tray ends with all three on it, and Pemmi licked her lips only after the third.
        for (const char* sweet : {"traycookies", "traycupcake", "traypop", "tray", "teapot", "gas"}) {
            EXPECT_TRUE(run.level()->clip(sweet).visible) << sweet << ", seed " << seed;
        }
    }
    EXPECT_EQ(sequences.size(), 6U);
}

TEST_F(Level2, WithoutMomsOptionalWishesEndsAt2500AndShowsOneMomAtATime) {
    // Stops once Mom asks for h_mom1, so the story has gone past the two wishes that nobody met.
    // She has to have reached her table without being carried.
    playSkippingMomsTable([&] { return clip("pemmi3").isAt("normal") && asks("h_mom1", "mhint"); });
    EXPECT_TRUE(clip("mom1").isAt("blank")) << "Mom has left the stove for her table";
    EXPECT_TRUE(clip("mom3").isAt("normal"));
    EXPECT_TRUE(clip("momtable").visible);
    playSkippingMomsTable([&] { return level().levelUp.isAt("end"); });
    ASSERT_TRUE(game.level());
    // The full run's 2700, less 200 for the two wishes left out.
    EXPECT_EQ(level().levelUp.levelScore.text, "2500");
}

TEST_F(Level2, MomOnThePointerWhenTheClappingEndsIsTheOnlyMom) {
    playSkippingMomsTable([&] { return clip("pemmi3").isAt("clap"); });
    ASSERT_TRUE(asks("h_mom", "mhint"));
    // Mom is lifted while Pemmi still claps, so the end of the clapping finds her on the pointer
    // and not at the stove.
    game.tap(game.centreOf("mom1.momhit"));
    ASSERT_TRUE(level().carries("Dmom"));
    while (clip("pemmi3").isAt("clap")) {
        ASSERT_EQ(momsToBeSeen(), 1);
        game.tick();
    }
    // With her on the pointer, the story must not set her down at the table by itself, or there
    // would be two of her.
    EXPECT_TRUE(clip("mom3").isAt("blank"));
    EXPECT_TRUE(clip("mom1").isAt("blank"));
    game.tick(3);
    EXPECT_EQ(level().hand.currentFrame(), 24) << "the guide shows where to set her down";
    const int score = level().gameScore();
    // From the pointer she goes straight to the place of the next wish, h_mom1, and scores for it.
    // The two wishes before it stay unmet, hence 2500 at the end here too.
    game.tap(game.centreOf("placemom2"));
    EXPECT_EQ(level().gameScore(), score + 100);
    EXPECT_TRUE(clip("mom2").isAt("think"));
    playSkippingMomsTable([&] { return level().levelUp.isAt("end"); });
    ASSERT_TRUE(game.level());
    EXPECT_EQ(level().levelUp.levelScore.text, "2500");
}

TEST_F(Level2, TheSpoonLeavesTheAntItsSugar) {
    playUntilWish(game, "h_spoon", "mhint");
    // Mom's wish for the spoon is left open on purpose until Pemmi asks for the magnifier, so that
    // both wishes run side by side.
    waitUntil(game, [&] { return asks("h_magnifier"); });
    ASSERT_TRUE(asks("h_magnifier"));
    bring(game, "magnifier", "pemmi2.pemmihit");
    ASSERT_TRUE(clip("pemmi2").isAt("magnifier"));
    // The waits add up: the first try comes 10 ticks after the magnifier and the second a little
    // over 50 ticks later.
    for (const int wait : {10, 50}) {  // The ant at the sugar, and then on her way with it.
        game.tick(wait);
        const int cube = clip("scube").currentFrame();
        game.tap("spoon");
        game.tick();
        game.tap("mom3.momhit");
        // Whether or not Mom takes the spoon, the sugar has to look the same as before the try.
        EXPECT_EQ(clip("scube").currentFrame(), cube);
        // Once she is mixing, her wish is met and a second try would prove nothing.
        if (clip("mom3").isAt("mixing")) break;
    }
    EXPECT_TRUE(clip("mom3").isAt("mixing"));
    playUntilWish(game, "h_ant");
    ASSERT_TRUE(finishLevel(game));
    EXPECT_EQ(level().levelUp.levelScore.text, "2700");
}

TEST_F(Level2, AnEmptyPlaceIsNobodysToPress) {
    for (const char* who : kPemmis) {
        clip(who).gotoAndStop("blank");
        // With no hit area under a blank clip, a press there cannot lift somebody who is not
        // shown.
        EXPECT_EQ(clip(who).find("pemmihit"), nullptr) << who;
    }
    for (const char* who : kMoms) {
        clip(who).gotoAndStop("blank");
        EXPECT_EQ(clip(who).find("momhit"), nullptr) << who;
    }
}

TEST_F(Level2, NamesTheFoodUnderThePointer) {
    game.tick();
    game.stage.pointerMove(game.centreOf("hibbiscus"));
    // The label is spelled differently from the clip "hibbiscus"; each name has to be used as it
    // stands.
    EXPECT_TRUE(level().clip("tool").isAt("hibiscus"));
    EXPECT_EQ(level().clip("tool").position, Point(465, 400));
    game.stage.pointerMove({760, 200});
    // The name is put away by moving it far off to the left, so its x tells whether it shows.
    EXPECT_EQ(level().clip("tool").position.x, -1000);
    game.stage.pointerMove(game.centreOf("bread"));
    EXPECT_EQ(level().clip("tool").position, Point(590, 325));
    game.tap("hibbiscus");
    EXPECT_EQ(level().clip("tool").position.x, -1000);
    game.stage.pointerMove(game.centreOf("bread"));
    EXPECT_EQ(level().clip("tool").position.x, -1000) << "nothing is named while something is carried";
}

TEST_F(Level2, AWrongDropCostsOnlyWhilePemmiWaits) {
    playUntilWish(game, "h_hibbiscus", "mhint");
    bring(game, "sugar", "mom1.momhit");
    game.tick(30);
    // Nobody was waiting, so the wrong drop left the bar on its first frame and Pemmi went on with
    // her jam. The thirty ticks give a late penalty time to show.
    EXPECT_EQ(level().gameBar.currentFrame(), 1);
    EXPECT_TRUE(clip("pemmi1").isAt("applyjam"));

    playUntilWish(game, "h_magnifier");
    playUntil(game, [&] { return clip("pemmi2").isAt("lookdown") && level().pemmiHintCalled; });
    // The bar may have moved during the story, so the loss of two frames is measured from here,
    // not from a fixed frame.
    const int bar = level().gameBar.currentFrame();
    bring(game, "sieve", "pemmi2.pemmihit");
    EXPECT_TRUE(clip("pemmi2").isAt("tense"));
    EXPECT_EQ(level().gameBar.currentFrame(), bar - 2);
    EXPECT_THAT(noted(game, "play"), IsSupersetOf({"DropSound_Zoppel", "TensedSound_Zoppel"}));
}

TEST_F(Level2, ActionsLastTheirFrames) {
    struct Case {
        const char* character;
        const char* label;
        int ticks;
    };
    // An action is on its frame 1 when it begins, so one that ends on frame N lasts N - 1 ticks; a further pass of
    // a loop adds all its frames.
    for (const Case& action :
         {Case{"pemmi1", "askmom", 26 + 12}, Case{"mom1", "talk", 28 + 17}, Case{"pemmi2", "laugh", 4 + 5},
          Case{"pemmi2", "eatwafer", 26}, Case{"mom1", "think", 6 + 3 * 7}, Case{"pemmi2", "anttalk", 18 + 11},
          Case{"pemmi3", "clap", 4 + 5}, Case{"mom2", "think", 18 + 12}, Case{"pemmi1", "yipee", 4 + 5}}) {
        // One game runs through all the cases, so each has to come up in the story after the one
        // before it.
        playUntil(game, [&] { return clip(action.character).isAt(action.label); });
        const int begun = clip(action.character).ticksOnFrame();
        EXPECT_EQ(begun + waitUntil(game, [&] { return !clip(action.character).isAt(action.label); }), action.ticks)
            << action.character << " " << action.label;
    }
    // A cast to a reference throws if the level is of another type, so the test fails here instead
    // of reading wrong fields.
    const auto& kitchen = dynamic_cast<const Step2_Zoppel&>(level());
    EXPECT_EQ(kitchen.talkCount + kitchen.thinkCount + kitchen.clapCount + kitchen.yipeeCount + kitchen.laughCount, 0);
}

TEST_F(Level2, CanAlwaysStillBeFinished) {
    expectWinnableDespiteMischief(2, 25);
}

TEST_F(Level2, EveryLabelHasItsPicture) {
    expectEveryLabelDraws(
        2, {"pemmi1", "pemmi2", "pemmi3", "pemmi4", "mom1", "mom2", "mom3", "bowl", "scube", "teapot", "tool"});
}

}  // namespace
}  // namespace zoppel::testing
