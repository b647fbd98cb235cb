// What the screens do with presses: the overlays, the toggles, the smileys and the links.

#include "links/settings.hpp"
#include "runtime/text_field.hpp"
#include "support/play.hpp"

namespace zoppel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Key;

// Climbs from the node through its parents. A node counts as held by itself, and null is held by
// nothing, so a spot with no node at all fails in expectCovered too.
bool holds(const Node& ancestor, const Node* node) {
    for (; node; node = node->parent()) {
        if (node == &ancestor) return true;
    }
    return false;
}

/// How opaque the hand cursor is drawn now: 0 when it is not drawn at all.
double cursorDrawn(HeadlessGame& game) {
    const Sprite& cursor = game.stage.art.sprite("hud/cursor");
    double most = 0;
    for (const Mark& mark : game.stage.draw().marks) {
        // Marks are told apart by the address of their sprite. The strongest one counts, should
        // the cursor be drawn more than once.
        if (mark.sprite == &cursor) most = std::max(most, mark.colour.alpha);
    }
    return most;
}

/// A game on its welcome screen.
class Screens : public ::testing::Test {
protected:
    // The one tick spent here counts towards whatever the welcome screen times; the laugh test
    // subtracts it.
    explicit Screens(Point screen = {800, 480}) : game({.screen = screen}) {
        game.skipIntro();
        game.tick();
    }

    // Key has to be written in full, because the using declaration above makes the plain name mean
    // the gmock matcher.
    void back() { game.stage.keyDown(::zoppel::Key::Back); }
    // Returns the volume, or -1 when the sound is not playing. The tests need the difference: 0 is
    // a sound that runs on unheard, while -1 is one that has stopped or never began.
    double sounding(const char* sound) {
        const auto all = game.audio.sounding();
        const auto found = all.find(sound);
        return found == all.end() ? -1 : found->second;
    }

    HeadlessGame game;
};

class Overlays : public Screens, public ::testing::WithParamInterface<Point> {
protected:
    Overlays() : Screens(GetParam()) {}

    /// Every spot of the visible area has to be the overlay's, so that nothing beneath can be pressed or touched.
    void expectCovered(const Clip& overlay) {
        const Rect area = game.stage.visibleArea;
        // Probes a grid of spots 7 apart, starting 1 inside the edge. Over a width of 800 from x =
        // 0 that is 1, 8, 15 and so on up to 799, so a gap of 7 or wider between two columns
        // cannot slip through.
        for (double y = area.y + 1; y < area.y + area.height; y += 7) {
            for (double x = area.x + 1; x < area.x + area.width; x += 7) {
                const Node* target = game.stage.nodeAt({x, y});
                ASSERT_TRUE(holds(overlay, target)) << overlay.def().name() << " leaves " << x << ", " << y;
            }
        }
    }
};

TEST_P(Overlays, ThePauseScreenTakesEveryPressAndMove) {
    game.tap("BtnPlay");
    game.tap("btnStart");
    game.tick(100);
    // Remembered while the level still shows, to be pressed once the pause screen lies over it.
    const Point comb = game.centreOf("comb");
    game.stage.deactivate();
    ASSERT_EQ(game.screenName(), "PauseScreen_Zoppel");
    expectCovered(game.screen());

    // The comb lies on the table beneath: fingers all over it pick nothing up.
    for (int i = 0; i < 20; ++i) {
        game.stage.pointerMove(comb + Point{i, 0});
        game.tap(comb + Point{0, i});
        game.tick();
    }
    const Point play = game.centreOf("btnPlay");
    // Puts the hand right over the button. If the hand could be hit, it would be the node found
    // here and the button could not be pressed.
    game.stage.pointerMove(play);
    game.tick();
    EXPECT_EQ(game.stage.nodeAt(play)->name, "btnPlay") << "the hand takes no press";
    game.tap(play);
    ASSERT_NE(game.level(), nullptr);
    // Looked at only after the resume, when the level is shown again: a comb picked up through the
    // overlay would still be carried.
    EXPECT_EQ(game.level()->dragObject(), nullptr);
}

TEST_P(Overlays, TheExitQuestionTakesEveryPressAndWaitsUntilItRests) {
    back();
    ASSERT_EQ(game.screenName(), "ExitScreen_Zoppel");
    // Taken as soon as the question opens, to be compared with the resting place at the end.
    const Point yes = game.centreOf("exitpopup.btnYes");
    // After twelve ticks the question already covers everything but does not yet take Yes; four
    // ticks later it does. The place of the button is asked for anew before each press, since it
    // moves meanwhile.
    game.tick(12);
    expectCovered(game.screen());
    game.tap(game.centreOf("exitpopup.btnYes"));
    EXPECT_THAT(noted(game, "exit"), IsEmpty()) << "a press on its way in is not kept for later";
    game.tick(4);
    game.tap(game.centreOf("exitpopup.btnYes"));
    EXPECT_THAT(noted(game, "exit"), ElementsAre(""));
    EXPECT_NE(yes, game.centreOf("exitpopup.btnYes")) << "it slides in";
}

INSTANTIATE_TEST_SUITE_P(EveryShape, Overlays,
                         ::testing::Values(Point{800, 480}, Point{800, 600}, Point{1024, 768}, Point{2340, 1080},
                                           Point{844, 390}),
                         [](const auto& shape) {
                             return std::to_string(int(shape.param.x)) + "x" + std::to_string(int(shape.param.y));
                         });

TEST_F(Screens, TheMusicToggleStandsBesideTheEffectsToggleWhereverThatStands) {
    // Wants both toggles at least 48 by 48, their centres level, and a gap between them of more
    // than 0 and less than 20. With the effects toggle at x = 10 and 48 wide, the music toggle has
    // to start between 58 and 78, both ends excluded.
    const auto expectSideBySide = [&] {
        const Rect effects = *game.screen().clip("soundBnEffects").bounds();
        const Rect music = *game.screen().clip("soundBnMusic").bounds();
        for (const Rect& toggle : {effects, music}) {
            EXPECT_GE(toggle.width, 48) << game.screenName();
            EXPECT_GE(toggle.height, 48) << game.screenName();
        }
        EXPECT_EQ(effects.centre().y, music.centre().y) << game.screenName();
        EXPECT_GT(music.x, effects.x + effects.width) << game.screenName();
        EXPECT_LT(music.x, effects.x + effects.width + 20) << game.screenName();
    };
    expectSideBySide();
    game.tap("BtnInstruction");
    expectSideBySide();
    game.tap("BtnBack");
    game.tap("BtnPlay");
    expectSideBySide();
    game.tap("btnStart");
    // The level is left alone until it is lost, which brings up the lose screen and its toggles.
    waitUntil(game, [&] { return game.screenName() == "YouLose_Zoppel"; });
    expectSideBySide();
    game.tap("btnPlayAgain");
    game.tap("BtnPlay");
    // Past the last level, so that btnStart opens the win screen at once.
    game.game()->currentLevel = 5;
    game.tap("btnStart");
    ASSERT_EQ(game.screenName(), "YouWin_Zoppel");
    expectSideBySide();
}

TEST_F(Screens, EffectsSwitchedOffStayOffOnEveryScreenAndAfterTheBackground) {
    // On frame 1 the part to press is s3, which switches the effects off; on frame 2 it is s4,
    // which switches them on again.
    game.tap("soundBnEffects.s3");
    EXPECT_EQ(game.screen().clip("soundBnEffects").currentFrame(), 2);
    game.tap("BtnInstruction");
    EXPECT_EQ(game.screen().clip("soundBnEffects").currentFrame(), 2);
    // Expects 0 and not -1: the click is still played, only without being heard.
    EXPECT_EQ(sounding("ClickSound_Zoppel"), 0);
    // Leaving the game and coming back must not give the effects their volume back.
    game.stage.deactivate();
    game.stage.activate();
    game.tap("BtnBack");
    EXPECT_EQ(sounding("ClickSound_Zoppel"), 0);

    game.tap("soundBnEffects.s4");
    EXPECT_EQ(game.screen().clip("soundBnEffects").currentFrame(), 1);
    game.tap("BtnInstruction");
    EXPECT_DOUBLE_EQ(sounding("ClickSound_Zoppel"), 0.7 * 2);
}

TEST_F(Screens, MusicSwitchedOffPlaysOnUnheardAndComesBackWhereItWas) {
    constexpr const char* kTune = "IngameSound1_Zoppel";
    game.tap("BtnPlay");
    game.tick(30);
    game.happenings.clear();
    game.tap("soundBnMusic.s1");
    EXPECT_EQ(game.screen().clip("soundBnMusic").currentFrame(), 2);
    // The tune has to keep running at volume 0. A stopped tune would give -1 here, and would have
    // to start over when the music is switched on.
    EXPECT_EQ(sounding(kTune), 0);
    game.tap("btnStart");
    game.tick(50);
    EXPECT_EQ(sounding(kTune), 0) << "a level starts silent while the music is off";
    game.stage.deactivate();
    game.stage.activate();
    game.tap("btnPlay");
    EXPECT_EQ(sounding(kTune), 0) << "nor does the resume bring it back";
    // Leaves the level for the welcome screen, whose own tune has to run silent as well.
    game.stage.keyDown(::zoppel::Key::Back);
    EXPECT_EQ(game.screen().clip("soundBnMusic").currentFrame(), 2);
    EXPECT_EQ(sounding("WelcomeSound_Zoppel"), 0);

    game.tap("BtnPlay");
    game.tick(30);
    // Forgets the start of the tune when the page opened, so that the check below sees only a
    // start caused by the toggle.
    game.happenings.clear();
    game.tap("soundBnMusic.s2");
    EXPECT_DOUBLE_EQ(sounding(kTune), 0.8 * 0.3);
    EXPECT_THAT(noted(game, "play"), IsEmpty()) << "it goes on and does not start again";
}

// Each case walks from the welcome screen to the win screen and back. The star value is the count
// divided by four, but never less than 1: 7 gives 1.75, and 0 gives 1. Face 1 stands for 2 stars
// and more, face 2 for those between 1 and 2, face 3 for 1.
TEST_F(Screens, TheWinScreenShowsTheSumOfTheTotalsAndAFaceForTheAverageStars) {
    struct Case {
        int starCount;
        double star;
        int smiley;
    };
    for (const Case& stars :
         {Case{12, 3, 1}, Case{8, 2, 1}, Case{7, 1.75, 2}, Case{5, 1.25, 2}, Case{4, 1, 3}, Case{0, 1, 3}}) {
        game.tap("BtnPlay");
        Game& shared = *game.game();
        // The four totals add up to 12001.5 and show as 12001. The fractions tell the ways of
        // rounding apart: cutting each total first would give 12000, and rounding the sum to the
        // nearest would give 12002.
        shared.totalScore1 = 3100.5;
        shared.totalScore2 = 2900.25;
        shared.totalScore3 = 2000;
        shared.totalScore4 = 4000.75;
        shared.starCount = stars.starCount;
        shared.currentLevel = 5;
        game.tap("btnStart");
        ASSERT_EQ(game.screenName(), "YouWin_Zoppel");
        EXPECT_EQ(game.screen().clip("mySmiley").currentFrame(), stars.smiley) << stars.starCount;
        // Quarters are exact in a double, so plain equality will do.
        EXPECT_EQ(shared.star, stars.star);
        EXPECT_EQ(dynamic_cast<const TextField&>(*game.screen().find("finalScore")).text, "12001");
        // Winning sets the level back to 1, so the next round can start from BtnPlay like the
        // first.
        EXPECT_EQ(shared.currentLevel, 1);
        game.tap("btnPlayAgain");
        EXPECT_EQ(shared.finalScore, 0);
    }
}

TEST_F(Screens, AfterTheBackKeyOnTheLevelUpPanelTheNextLevelPausesAgain) {
    game.tap("BtnPlay");
    game.tap("btnStart");
    playCleanly(game);
    game.stage.deactivate();
    EXPECT_EQ(game.screenName(), "Step1_Zoppel") << "no pause over the panel";
    game.stage.activate();
    back();
    // The mark of the finished level has to go with the panel, as the level that follows has to
    // pause again.
    EXPECT_FALSE(game.game()->isLevelUp);
    game.tap("BtnPlay");
    game.tap("btnStart");
    game.tick(10);
    game.stage.deactivate();
    EXPECT_EQ(game.screenName(), "PauseScreen_Zoppel");
    EXPECT_TRUE(game.game()->Paused);
}

TEST_F(Screens, TheLevelUpPanelTakesNextOnlyOnceItRestsAndThenEveryPress) {
    game.tap("BtnPlay");
    game.tap("btnStart");
    // Stops as soon as the panel has left its first frame, while it is still dropping in.
    playUntil(game, [&] { return game.level()->levelUp.currentFrame() >= 2; });
    // Good only while this level is shown: the last tap of the test moves on to the tutorial, and
    // the reference must not be used after it.
    Level& level = *game.level();
    game.tick();
    ASSERT_FALSE(level.levelUp.isAt("end"));
    game.tap("levelUp.scoreBox.btnNext");
    EXPECT_EQ(game.screenName(), "Step1_Zoppel") << "Next does nothing while the panel drops in";

    waitUntil(game, [&] { return level.levelUp.isAt("end"); });
    const int score = level.gameScore();
    // Spots far apart, each of which has to hit the panel itself and not the table below. The taps
    // may neither pick anything up nor change the score.
    for (const Point corner : {Point{30, 450}, Point{770, 450}, Point{30, 70}, Point{400, 470}}) {
        EXPECT_EQ(game.stage.nodeAt(corner)->name, "levelUp");
        game.tap(corner);
        EXPECT_EQ(level.dragObject(), nullptr);
    }
    EXPECT_EQ(level.gameScore(), score);
    EXPECT_TRUE(game.stage.pointerShown);
    game.tap("levelUp.scoreBox.btnNext");
    EXPECT_EQ(game.screenName(), "Tutorial_Zoppel");
}

TEST_F(Screens, TheLoseScreenAsksForAWholeClickOnPlayAgain) {
    game.tap("BtnPlay");
    game.tap("btnStart");
    waitUntil(game, [&] { return !game.level(); });
    ASSERT_EQ(game.screenName(), "YouLose_Zoppel");
    // The face of the lose screen, beyond the three that the win screen chooses from.
    EXPECT_EQ(game.screen().clip("mySmiley").currentFrame(), 4);
    const Point again = game.centreOf("btnPlayAgain");
    // Pressed on the button but released elsewhere, which must not count. Only the tap that
    // follows, down and up on the same spot, leaves the screen.
    game.down(again);
    game.stage.pointerUp({400, 300});
    EXPECT_EQ(game.screenName(), "YouLose_Zoppel");
    game.tap(again);
    EXPECT_EQ(game.screenName(), "Welcome_Zoppel");
}

TEST_F(Screens, TheLogoAndTheCreditsOpenTheirSites) {
    // Each link waits for the player to come back from the last one, or for a few seconds.
    const auto comeBack = [&] {
        game.stage.deactivate();
        game.stage.activate();
    };
    game.tap("BtnCredit");
    game.tap("btnQVGUrl");
    comeBack();
    game.tap("btnWRGUrl");
    // The other way to open the gate: time alone, without leaving the game.
    game.tick(LinkGate::kTicksShut);
    game.tap("ourURL");
    // Comes right after ourURL with the gate still shut, so four presses give only three links.
    game.tap("btnQVGUrl");
    EXPECT_THAT(noted(game, "link"), ElementsAre(settings::kFamilySite, settings::kMakerSite, settings::kFamilySite));
    EXPECT_EQ(game.screenName(), "CreditScreen_Zoppel");

    game.happenings.clear();
    // Opens the gate that the last link shut, or the first press on the logo below would be lost.
    comeBack();
    game.tap("BtnBack");
    game.tap("BtnPlay");
    game.tap("circleLogo.btnLogo");
    comeBack();
    game.tap("btnStart");
    game.tick();
    game.tap("circleLogo.btnLogo");
    // Leaving during a level brings up the pause screen, so the third press on the logo happens
    // there. The three links thus come from the tutorial, the level and the pause screen.
    comeBack();
    game.tap("circleLogo.btnLogo");
    EXPECT_THAT(noted(game, "link"), ElementsAre(settings::kQVGLogo, settings::kQVGLogo, settings::kQVGLogo));
    EXPECT_EQ(game.screenName(), "PauseScreen_Zoppel");
}

TEST_F(Screens, AFingerLeavesNoHandCursorBehindWhileAMouseKeepsOne) {
    game.tap("BtnPlay");
    game.tap("btnStart");
    game.tick();
    // Stays visible for the rules even when no hand is drawn, which is why the test looks at the
    // drawn marks and not at this flag alone.
    const Clip& hand = game.level()->bighand;
    const Point bar = game.centreOf("gameBar");  // It takes no press.

    game.down(bar);
    game.tick();
    EXPECT_EQ(cursorDrawn(game), 1) << "on the finger while it is down";
    game.up(bar);
    game.tick();
    EXPECT_EQ(cursorDrawn(game), 0) << "gone with the finger that lifted";
    EXPECT_TRUE(hand.visible) << "for the rules, it is shown as before";

    // A move with nothing pressed stands for a mouse: the hand shows again and outlasts the press
    // and release that follow.
    game.move(bar + Point{20, 0});
    game.tick();
    EXPECT_EQ(cursorDrawn(game), 1);
    game.down(bar);
    game.up(bar);
    game.tick(10);
    EXPECT_EQ(cursorDrawn(game), 1) << "a mouse's hand stays";

    // The pause screen's hand goes the same way.
    game.stage.deactivate();
    game.tick();
    ASSERT_EQ(game.screenName(), "PauseScreen_Zoppel");
    EXPECT_EQ(cursorDrawn(game), 1);
    game.tap(bar);
    game.tick(10);
    EXPECT_EQ(cursorDrawn(game), 0);
}

TEST_F(Screens, TwentyQuickTapsOnTheLogoOpenItsSiteOnce) {
    game.tap("BtnPlay");
    game.tap("btnStart");
    // The last tap comes at least 19 * 2 = 38 ticks after the first, and the gate has to be shut
    // still.
    for (int tap = 0; tap < 20; ++tap) {
        game.tap("circleLogo.btnLogo");
        game.tick(2);
    }
    EXPECT_THAT(noted(game, "link"), ElementsAre(settings::kQVGLogo)) << "the first tap opens it, and only that one";

    // Nor does coming back without having left let another through; time does.
    game.happenings.clear();
    // Activates without a deactivate before it, so the player was never away and the gate stays
    // shut.
    game.stage.activate();
    game.tap("circleLogo.btnLogo");
    EXPECT_THAT(noted(game, "link"), IsEmpty());
    game.tick(LinkGate::kTicksShut);
    game.tap("circleLogo.btnLogo");
    EXPECT_THAT(noted(game, "link"), ElementsAre(settings::kQVGLogo));
}

TEST_F(Screens, PemmiLaughsOnTheWelcomeScreenUntilItIsLeft) {
    constexpr const char* kLaugh = "LaughSound_Zoppel";
    // The welcome screen has had one tick already.
    EXPECT_EQ(waitUntil(game, [&] { return sounding(kLaugh) > 0; }), 9 - 1);
    game.tap("BtnInstruction");
    EXPECT_EQ(sounding(kLaugh), -1);
    game.tap("BtnBack");
    // The full nine this time: the screen is entered anew, its count starts over, and no tick has
    // passed on it yet.
    EXPECT_EQ(waitUntil(game, [&] { return sounding(kLaugh) > 0; }), 9);
}

}  // namespace
}  // namespace zoppel::testing

namespace zoppel::testing {
namespace {

TEST_F(Screens, ATutorialPageWaitsForItsLevelsFilesWithARingThatFillsAndThenStartsTheLevel) {
    // The share of the level's files that have arrived. The hook below reads it by reference, so
    // setting it to 1 later is all it takes to let the level start.
    double atHand = 0.25;
    std::vector<int> asked;
    game.filesAtHand = [&](int level) {
        asked.push_back(level);
        return atHand;
    };
    game.tap("BtnPlay");
    game.happenings.clear();
    game.tap("btnStart");
    EXPECT_EQ(game.screenName(), "Tutorial_Zoppel");
    ASSERT_NE(game.screen().find("filesOnTheWay"), nullptr) << "the page waits visibly";
    // Only the click is heard: the level's own sounds must not start while its files are missing.
    EXPECT_THAT(noted(game, "play"), ElementsAre("ClickSound_Zoppel"));
    EXPECT_THAT(noted(game, "fetch"), ElementsAre("level 1"));

    // More presses while it waits change nothing; what did not come is asked for again now and then.
    game.tap("btnStart");
    game.tick(120);
    EXPECT_EQ(game.screenName(), "Tutorial_Zoppel");
    // The first request and at least two repeats within the 120 ticks. The second press on
    // btnStart adds no click, so the count of sounds stays at 1.
    EXPECT_GE(noted(game, "fetch").size(), 3U);
    EXPECT_EQ(noted(game, "play").size(), 1U);

    atHand = 1;
    // One tick is enough once everything is there; the player does not have to press again.
    game.tick();
    EXPECT_EQ(game.screenName(), "Step1_Zoppel");
    EXPECT_THAT(asked, ::testing::Each(1));
}

}  // namespace
}  // namespace zoppel::testing
