/*
 * Plays level 3 in a headless game and checks what the player would see, hear and score. Support
 * helpers move the game forward to a wish, a pose or a tick count, and the tests then read clips,
 * bubbles, speech, score and sounds from the running level. The fixture gives each test its own
 * game, so tests share no state, but within one test the game only runs forward and checks must
 * follow the order of play. A second fixture starts from the moment the tissue is in hand. Exact
 * tick counts are part of what is checked, so a change of timing shows up here.
 */
#include <set>

#include "levels/level3/acting.hpp"
#include "levels/level3/step3.hpp"
#include "levels/level3/story.hpp"
#include "support/play.hpp"

namespace zoppel::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

/// The boxes of all that a node draws, each on its own.
std::vector<Rect> drawnBoxes(const HeadlessGame& game, const Node& node) {
    // Rendering into a fresh list keeps the marks of other nodes out, so the boxes found belong to
    // this node and whatever it draws beneath it.
    DrawList alone;
    Canvas canvas(game.stage.art, alone, game.stage.ticks());
    node.render(canvas);
    std::vector<Rect> boxes;
    for (const Mark& mark : alone.marks) {
        if (mark.sprite) {
            boxes.push_back(mark.transform.around(mark.sprite->extent));
            continue;
        }
        // A mark without a sprite has only its points to measure. One with no points covers
        // nothing and is passed over, which also keeps front() below from reading an empty range.
        const auto points = alone.pointsOf(mark);
        if (points.empty()) continue;
        // The box starts with no size at the first point and is widened by each further one.
        // Starting from a default box instead could draw the origin into it.
        Rect box{points.front().x, points.front().y, 0, 0};
        for (const Point point : points) box = box.joined(Rect{point.x, point.y, 0, 0});
        // A line reaches half its width to either side of its points: points from x 10 to 20 with
        // width 4 cover 8 to 22.
        boxes.push_back(box.grown(mark.width / 2));
    }
    return boxes;
}

class Level3 : public ::testing::Test {
protected:
    // The cast to a reference throws if the running level is of another type, so a wrong setup
    // stops the test at once instead of reading the wrong object.
    Step3_Zoppel& level() { return dynamic_cast<Step3_Zoppel&>(levelOf(game)); }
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
    // The bonus has to be read before the button is tapped, because the tap leaves the level and
    // its score box behind. The total checked at the end is built from this number.
    const int bonus = std::stoi(game.level()->levelUp.bonusScore.text);

    game.tap("levelUp.scoreBox.btnNext");
    EXPECT_EQ(game.screenName(), "Tutorial_Zoppel");
    EXPECT_EQ(game.game()->currentLevel, 4);
    EXPECT_EQ(game.game()->totalScore3, 2100 + bonus);
}

TEST_F(Level3, WhatSheSaysNeverStandsOnHerThoughtBubble) {
    // The loop ends on a win, when levelup is set, and also when the level is gone, so it cannot
    // run on after a loss.
    while (game.level() && !game.game()->levelup) {
        if (const auto move = nextMove(game)) make(game, *move);
        game.tick();
        // The tick may have ended the level, so it is looked up again before the bubble is
        // touched. Ticks without a visible bubble have nothing to compare.
        if (!game.level() || !level().hint.visible) continue;
        const auto words = drawnBoxes(game, level().speech);
        for (const Rect& thought : drawnBoxes(game, level().hint)) {
            for (const Rect& word : words) {
                ASSERT_FALSE(word.meets(thought))
                    << "at tick " << game.ticks() << ", with the wish " << level().hint.demand();
            }
        }
    }
}

TEST_F(Level3, MomsWordsGoWithHerWhenSheLeaves) {
    playUntil(game, [&] { return clip("mom1").isAt("teatalk"); });
    game.tick(10);
    // Seeing the words here gives the later check its meaning: without this line, words that never
    // appeared would pass as words that went away.
    EXPECT_THAT(level().speech.saying(), Contains("Put it on! I'll get your party ready."));
    playUntilWish(game, "h_dress1");
    EXPECT_THAT(level().speech.saying(), ::testing::Not(Contains("Put it on! I'll get your party ready.")));
}

TEST_F(Level3, WhateverIsCarriedTheGuideShowsWhereItGoes) {
    const std::vector<DropRule> drops = level3::rules().drops;
    // Each entry pairs the thing in hand with the wish, as in "Dtissue for h_move". Being a set,
    // it counts a carry once however many rounds it lasts.
    std::set<std::string> carries;
    while (game.level() && !game.game()->levelup) {
        playOn(game);
        if (!game.level() || !level().dragObject() || !level().hint.isAt("end")) continue;
        const std::string_view copy = level().dragObject()->name;
        const std::string_view demand = level().hint.demand();
        // Both the copy and the wish must match, since the target depends on what is wanted at the
        // moment as well as on what is in hand.
        const auto rule = std::find_if(drops.begin(), drops.end(), [&](const DropRule& drop) {
            return drop.copy == copy && drop.wish.demand == demand;
        });
        // The tissue is not dropped: it is rubbed over her face.
        const std::string_view target =
            rule != drops.end() ? rule->target : (copy == "Dtissue" ? "pemmi2.pemmihit" : "");
        // Something in hand that the present wish has no place for has no target, so there is
        // nothing for the guide to point at.
        if (target.empty()) continue;
        const std::string carry = std::string(copy) + " for " + std::string(demand);
        // A missing tip ends the test here, before the next line asks for the tip's centre.
        ASSERT_NE(level().hand.find("tip"), nullptr) << carry;
        EXPECT_TRUE(clip(target).hitTestPoint(game.centreOf("hand.tip"))) << carry;
        carries.insert(carry);
    }
    // The loop skips many rounds, so this count proves that the guide was really checked for each
    // of the expected carries and not for just a few.
    EXPECT_EQ(carries.size(), 19);
}

TEST_F(Level3, WordsGoOnceTheWishTheyLedToHasComeTrue) {
    struct Case {
        const char* nextWish;
        const char* words;
    };
    // One game runs through all the rows, so they stand in the order in which their wishes come
    // up. A new row has to be put in at its place in play.
    for (const Case& line :
         {Case{"h_falldress", "Raz! You pulled my dress down!"}, Case{"h_bow", "Come here, Raz! Look at me!"},
          Case{"h_brush", "All clean!"}, Case{"h_tiera", "I know! A cookie for the cat!"}}) {
        playUntilWish(game, line.nextWish);
        EXPECT_THAT(level().speech.saying(), ::testing::Not(Contains(line.words))) << line.nextWish;
    }
}

TEST_F(Level3, TheBottleTheDressOnTheBedAndTheBoxAreNeverCarriedOff) {
    game.tick(10);
    for (const char* thing : {"nailpaint", "beddress", "makeupbox"}) {
        game.tap(thing);
        EXPECT_EQ(level().dragObject(), nullptr) << thing;
    }
}

TEST_F(Level3, IsLostWhenItsFourMinutesRunOut) {
    // The clock is read before any tick passes. No move is made afterwards, so the wait must last
    // exactly that many ticks.
    const int clock = ticksOnTheClock(game);
    EXPECT_EQ(waitUntil(game, [&] { return !game.level(); }), clock);
    EXPECT_EQ(game.screenName(), "YouLose_Zoppel");
}

/// Plays to the tissue and picks it up; the bubble then shows how to rub with it.
class Wiping : public Level3 {
protected:
    // A fatal failure in here keeps the test body from running, so the tests below can rely on the
    // tissue being in hand and the rubbing wish being open.
    void SetUp() override {
        playUntilWish(game, "h_tissue");
        game.tap("tissue");
        ASSERT_TRUE(level().carries("Dtissue"));
        // The wish to rub does not have to be there in the same tick as the pick-up. The wait
        // gives it time, and the assertion after it catches a wait that ended without it.
        waitUntil(game, [&] { return level().hint.asksFor("h_move"); });
        ASSERT_TRUE(level().hint.asksFor("h_move"));
        // Taken last, so that points earned on the way to the tissue do not count towards the 100
        // for wiping.
        score = level().gameScore();
    }

    // Even rubs lie 14 to the right of the face's centre and odd ones 14 to the left, so two rubs
    // in a row are 28 apart and the pointer really moves. The centre is looked up anew on each
    // call.
    Point onHerFace(int rub) const { return game.centreOf("pemmi2.pemmihit") + Point{rub % 2 == 0 ? 14.0 : -14.0, 0}; }
    // The score must have risen by exactly 100, so wiping that paid out twice would not pass as
    // clean.
    bool isClean() { return level().gameScore() == score + 100; }

    int score = 0;
};

TEST_F(Wiping, TakesEightRubsOfAMouseOverHerFace) {
    // With the tissue in hand, the guide shows where to rub.
    ASSERT_NE(level().hand.find("tip"), nullptr);
    EXPECT_TRUE(clip("pemmi2.pemmihit").hitTestPoint(game.centreOf("hand.tip")));
    // Fourteen pointer moves are made here, but only the seven on her face may count. If the
    // others did too, she would be clean before the check below.
    for (int rub = 0; rub < 7; ++rub) {
        game.stage.pointerMove(onHerFace(rub));
        game.stage.pointerMove({700, 120});  // Off her face: that does not count.
        game.tick();
    }
    EXPECT_FALSE(isClean());
    EXPECT_EQ(clip("pemmi2").currentLabel(), "sobbinglipstick");

    // This is the eighth rub. No tick follows it, so the score, her pose, the bubble and the
    // emptied hand must all change while the move itself is handled.
    game.stage.pointerMove(onHerFace(7));
    EXPECT_TRUE(isClean());
    EXPECT_EQ(clip("pemmi2").currentLabel(), "liplaugh");
    EXPECT_EQ(level().dragObject(), nullptr);
    EXPECT_FALSE(level().hint.visible);
    EXPECT_EQ(clip("tissue").currentFrame(), 2);
    EXPECT_EQ(level().hand.currentFrame(), 1);
}

TEST_F(Wiping, WorksWithAFingerThatTouchesAndRubs) {
    game.tap({700, 120});  // A press anywhere keeps the tissue in hand, and costs nothing.
    game.tick();
    EXPECT_TRUE(level().carries("Dtissue"));
    EXPECT_THAT(noted(game, "play"), ::testing::Not(Contains("DropSound_Zoppel")));

    game.down(onHerFace(0));
    // The finger goes from one side of her face to the other without a move away from it in
    // between, so a rub must not depend on the pointer leaving and coming back.
    for (int rub = 1; rub <= 8; ++rub) game.stage.pointerMove(onHerFace(rub));
    game.stage.pointerUp(onHerFace(8));
    EXPECT_TRUE(isClean());
}

TEST_F(Level3, TheTissueIsAnOrdinaryThingUntilItIsWanted) {
    // The lipstick is wished for just before the tissue, so the tissue can be picked up here but
    // has no use yet.
    playUntilWish(game, "h_lipstick");
    game.tap("tissue");
    game.tick();
    game.tap(Point{700, 120});
    EXPECT_THAT(noted(game, "play"), Contains("DropSound_Zoppel"));
    // The ticks give the tissue time to get home. Its clip is then back on frame 1, whereas after
    // the wiping it stays on frame 2.
    game.tick(15);
    EXPECT_EQ(level().dragObject(), nullptr);
    EXPECT_EQ(clip("tissue").currentFrame(), 1);
}

TEST_F(Level3, TheBrushIsDippedAndThenHandedOverWithoutAPress) {
    playUntilWish(game, "h_brush");
    bring(game, "brush", "makeupbox");
    EXPECT_EQ(clip("makeupbox").currentFrame(), 3);
    game.tick();
    game.tap("lipstick");  // Nothing can be taken while the brush dips.
    EXPECT_EQ(level().dragObject(), nullptr);

    // The 40 ticks are counted from after the single tick above. No press is made during the wait,
    // so the brush comes into the hand by itself.
    EXPECT_EQ(waitUntil(game, [&] { return level().carries("Dbrush"); }), 40);
    EXPECT_TRUE(level().hint.visible);
    EXPECT_EQ(level().hint.hint.currentLabel(), "h_brush1");
    EXPECT_EQ(clip("Dbrush").currentFrame(), 2);
    EXPECT_EQ(clip("makeupbox").currentFrame(), 1);

    game.tick(3);
    EXPECT_EQ(level().hand.currentFrame(), 5);
    game.tap({700, 120});  // Missed: it has no home to fly to, so it stays in hand.
    game.tick();
    EXPECT_TRUE(level().carries("Dbrush"));
}

TEST_F(Level3, AMissWhileSheWaitsUpsetsHerOnlyInAPoseOfWaiting) {
    struct Case {
        const char* wish;
        const char* label;
        const char* after;
        // How many frames the bar falls back. With 2 it goes from 30 to 28, and with 0 it stays at
        // 30.
        int barFrames;
    };
    for (const Case& miss :
         {Case{"h_earring", "Expnormalgloves", "Exptensegloves", 2}, Case{"h_earring", "sobbing", "sobbing", 2},
          Case{"h_earring", "dance", "dance", 0}, Case{"h_cattiera", "lookcat1", "Exptensecrown", 2}}) {
        // Every row gets a game of its own, because a row forces a pose and a bar position that
        // would otherwise carry over into the next.
        HeadlessGame fresh{{.level = 3}};
        playUntilWish(fresh, miss.wish);
        Step3_Zoppel& played = dynamic_cast<Step3_Zoppel&>(*fresh.level());
        // The pose is set by hand so that the miss meets exactly this label. "sobbing" shows that
        // a miss can cost frames without changing the pose, and "dance" that a busy pose costs
        // nothing.
        played.clip("pemmi2").gotoAndStop(miss.label);
        played.gameBar.gotoAndStop(30);
        // The shoes are not wanted at either wish, so picking them up and pressing on an empty
        // spot makes the miss.
        fresh.tap("shoes");
        fresh.tick();
        fresh.tap(Point{700, 120});
        EXPECT_EQ(played.clip("pemmi2").currentLabel(), miss.after) << miss.label;
        EXPECT_EQ(played.gameBar.currentFrame(), 30 - miss.barFrames) << miss.label;
    }
}

TEST_F(Level3, WhileAWishWaitsSheGrowsTenseAndSobsByTurnsInHerOutfit) {
    playUntilWish(game, "h_earring");
    ASSERT_EQ(clip("pemmi2").currentLabel(), "Expnormalgloves");
    std::vector<std::string_view> moods;
    for (int step = 0; step < 4; ++step) {
        // The label is captured when the lambda is made, so each round waits for the first change
        // from the pose she is in now.
        waitUntil(game,
                  [&, before = clip("pemmi2").currentLabel()] { return clip("pemmi2").currentLabel() != before; });
        moods.push_back(clip("pemmi2").currentLabel());
    }
    EXPECT_THAT(moods, ElementsAre("Exptensegloves", "Expsobbinggloves", "Exptensegloves", "Expsobbinggloves"));
}

TEST_F(Level3, TheCatMeowsAWhileAfterHerLastMeow) {
    const auto meows = [&] { return clip("cat1").isAt("meow"); };
    EXPECT_EQ(waitUntil(game, meows), 151);
    EXPECT_EQ(waitUntil(game, [&] { return !meows(); }), 35);
    EXPECT_THAT(noted(game, "play"), Contains("CatSound_Zoppel"));
    // The second wait starts when the meow ends, so the pause is measured from its end and not its
    // start. One full round is 151 + 35 = 186 ticks.
    EXPECT_EQ(waitUntil(game, meows), 151);
}

TEST_F(Level3, ActionsLastTheirFrames) {
    // For example, the dog's jump has 17 frames and runs twice: 16 ticks for the first pass and 17
    // for the second, 33 in all. One game runs through the whole table, so a row belongs where its
    // pose comes up in play.
    struct Case {
        const char* character;
        const char* label;
        int ticks;
    };
    // An action is on its frame 1 when it begins, so one that ends on frame N lasts N - 1 ticks; a further pass of
    // a loop adds all its frames.
    for (const Case& action : {Case{"dog2", "jump", 16 + 17},
                               Case{"pemmi2", "angry", 27 + 20},
                               Case{"mom1", "dresstalk", 28},
                               Case{"pemmi2", "jump", 6 + 3 * 7},
                               Case{"mom1", "teatalk", 39},
                               Case{"pemmi2", "dance", 12 + 2 * 13},
                               Case{"pemmi2", "dogtalk", 30 + 16},
                               Case{"pemmi2", "pamperdog", 6 + 3 * 7},
                               Case{"pemmi2", "dropbow", 10},
                               Case{"pemmi2", "dogjump", 16},
                               Case{"pemmi2", "dresslaugh", 6 + 3 * 7},
                               Case{"pemmi2", "applylipstick", 59},
                               Case{"cat2", "wearcrown", 16},
                               Case{"pemmi2", "liplaugh", 7 + 3 * 8},
                               Case{"pemmi2", "brusher", 15},
                               Case{"pemmi2", "think", 34},
                               Case{"pemmi2", "remember", 14},
                               Case{"pemmi2", "asktiera", 31},
                               Case{"cat2", "sayno", 12 + 13},
                               Case{"pemmi2", "idea", 30},
                               Case{"pemmi2", "crownlaugh", 6 + 3 * 7},
                               Case{"pemmi2", "wearshoes", 48},
                               Case{"mom1", "sticktalk", 45},
                               Case{"pemmi2", "windAnim", 6 + 7}}) {
        playUntil(game, [&] { return clip(action.character).isAt(action.label); });
        // Ticks already spent on the current frame are added to the wait, so the sum counts from
        // the beginning of the action even if it is noticed late.
        const int begun = clip(action.character).ticksOnFrame();
        EXPECT_EQ(begun + waitUntil(game, [&] { return !clip(action.character).isAt(action.label); }), action.ticks)
            << action.label;
    }
}

TEST_F(Level3, PemmiKeepsOnWhatSheHasPutOn) {
    // The outfit is worked out from the level at each call, so the same lambda gives a new answer
    // as play goes on. Checking that a piece is missing first shows that it is not simply reported
    // all the time.
    const auto wears = [&] { return level3::dressedFor(level()); };
    playUntilWish(game, "h_dress1");
    EXPECT_FALSE(wears().gown);
    playUntilWish(game, "h_dog");
    EXPECT_TRUE(wears().gown && wears().nails);
    EXPECT_FALSE(wears().gloves);
    playUntilWish(game, "h_tissue");
    EXPECT_TRUE(wears().gloves && wears().earrings && wears().lipstick);
    EXPECT_FALSE(wears().cheeks);
    playUntilWish(game, "h_cookie");
    EXPECT_TRUE(wears().cheeks && wears().necklace);
    EXPECT_FALSE(wears().tiara);
    playUntilWish(game, "h_shoes");
    EXPECT_TRUE(wears().tiara);
    playUntil(game, [&] { return clip("pemmi2").isAt("happy"); });
    const Outfit all = wears();
    EXPECT_TRUE(all.shoes && all.wand && all.gown && all.gloves && all.earrings && all.lipstick && all.cheeks &&
                all.necklace && all.tiara && all.nails);
}

TEST_F(Level3, CanAlwaysStillBeFinished) {
    expectWinnableDespiteMischief(3, 25);
}

TEST_F(Level3, EveryLabelHasItsPicture) {
    expectEveryLabelDraws(3, {"pemmi1", "pemmi2", "mom1", "dog1", "dog2", "dog3", "cat1", "cat2", "makeupbox"});
}

}  // namespace
}  // namespace zoppel::testing
