// Every road between the screens, walked by presses and keys as a child and a phone make them.

#include <algorithm>
#include <optional>
#include <ostream>

#include "game/sound_library.hpp"
#include "support/play.hpp"

namespace zoppel::testing {
namespace {

/// One thing that a player or the phone does.
struct Act {
    // Press, Back, Deactivate, Activate and Wait are single steps. FinishLevel and RunOutOfTime
    // play on until the level reaches a certain state, however many ticks that takes, and
    // SkipToLevel5 writes the game's state directly.
    enum class Kind { Press, Back, Deactivate, Activate, Wait, FinishLevel, RunOutOfTime, SkipToLevel5 } kind;
    std::string_view target = {};  ///< What is pressed, by its path on the topmost screen.
    // Read for Wait only; the other kinds leave it at 0.
    int ticks = 0;
};

// The act keeps only a view of the path, so the text must outlive it. String literals do, and the
// roads below are built from nothing else.
Act press(std::string_view target) {
    return {.kind = Act::Kind::Press, .target = target};
}
constexpr Act kBack{.kind = Act::Kind::Back};
constexpr Act kDeactivate{.kind = Act::Kind::Deactivate};
constexpr Act kActivate{.kind = Act::Kind::Activate};
/// Plays the running level through to its resting panel.
constexpr Act kFinishLevel{.kind = Act::Kind::FinishLevel};
/// Leaves the running level alone until its clock runs out.
constexpr Act kRunOutOfTime{.kind = Act::Kind::RunOutOfTime};
/// The state that passing level 4 leaves, with three stars in each level, so that the next Start ends the game.
constexpr Act kAsIfAllLevelsWerePassed{.kind = Act::Kind::SkipToLevel5};
Act wait(int ticks) {
    return {.kind = Act::Kind::Wait, .ticks = ticks};
}

/// Until the exit question has come to rest.
const Act kQuestionRests = wait(16);

// A walk through the game and what must be true at its end. The defaults describe a road whose
// last act starts no music and makes no click, and that ends with the music at 80 percent and the
// pointer shown.
struct Road {
    std::string_view name;
    std::vector<Act> acts;  ///< From the welcome screen that the game opens with.
    std::string_view screen;
    // An empty value means that no music may be sounding at all. That differs from a `musicVolume`
    // of 0, where the music must still be playing, but silently, as when the game is in the
    // background.
    std::optional<std::string_view> music;  ///< The one music that sounds, or none.
    // In percent of the sound's own volume in the library: 80 expects 0.8 times that volume.
    int musicVolume = 80;
    bool musicStartsAnew = false;      ///< With the last act, from its beginning.
    // Without a value, and with `clickCut` false, the last act must not make a click at all.
    std::optional<int> clickVolume{};  ///< The effects volume that the last act's click sounds at.
    bool clickCut = false;             ///< The last act's click starts, and the change of screens stops it.
    bool pointerShown = true;
    int frame = 1;
    bool exits = false;
};

// Lets the test framework print a failing road by its name instead of by its bytes.
std::ostream& operator<<(std::ostream& out, const Road& road) {
    return out << road.name;
}

/// Into level 1 by the Play and Start buttons, then on.
std::vector<Act> inLevel1(std::initializer_list<Act> next = {}) {
    // These two presses lead from the welcome screen over the first tutorial page into level 1,
    // and the longer roads are built on them.
    std::vector<Act> acts{press("BtnPlay"), press("btnStart")};
    acts.insert(acts.end(), next);
    return acts;
}

/// Into that level by playing every level before it through, each to its Next button and on by the Start button.
std::vector<Act> inLevel(int level, std::initializer_list<Act> next = {}) {
    std::vector<Act> acts = inLevel1();
    // Each level before the wanted one adds three acts: finish it, press Next, and press Start on
    // the tutorial page that follows. inLevel(3) goes round twice and so has 2 + 2 * 3 = 8 acts.
    for (int passed = 1; passed < level; ++passed) {
        acts.insert(acts.end(), {kFinishLevel, press("levelUp.scoreBox.btnNext"), press("btnStart")});
    }
    acts.insert(acts.end(), next);
    return acts;
}

/// Through that level and its Next button, to what follows it, and on.
std::vector<Act> pastLevel(int level, std::initializer_list<Act> next = {}) {
    // Stops one press earlier than inLevel(level + 1): pastLevel(2) ends on the tutorial page for
    // level 3 with its Start button not yet pressed. After level 4 there is no such page, and the
    // road ends on the win screen.
    std::vector<Act> acts = inLevel(level, {kFinishLevel, press("levelUp.scoreBox.btnNext")});
    acts.insert(acts.end(), next);
    return acts;
}

// These names must match the sound libraries' entries letter for letter, since both the volume
// lookup and the search for sounding music go by them.
constexpr std::string_view kWelcome = "WelcomeSound_Zoppel";
constexpr std::string_view kIngame1 = "IngameSound1_Zoppel";
constexpr std::string_view kIngame2 = "IngameSound2_Zoppel";
constexpr std::string_view kIngame3 = "IngameSound3_Zoppel";
constexpr std::string_view kIngame4 = "IngameSound4_Zoppel";

// clang-format off
const Road kRoads[] = {
    {.name = "the game opens on the welcome screen", .acts = {}, .screen = "Welcome_Zoppel", .music = kWelcome,
     .musicStartsAnew = true},
    {.name = "welcome, Play", .acts = {press("BtnPlay")}, .screen = "Tutorial_Zoppel", .music = kIngame1,
     .musicStartsAnew = true, .clickVolume = 70},
    {.name = "welcome, instructions", .acts = {press("BtnInstruction")}, .screen = "Instruction_Zoppel",
     .music = kWelcome, .clickVolume = 70},
    {.name = "welcome, credits", .acts = {press("BtnCredit")}, .screen = "CreditScreen_Zoppel", .music = kWelcome,
     .clickVolume = 70},
    {.name = "welcome, back key", .acts = {kBack}, .screen = "ExitScreen_Zoppel", .music = kWelcome},
    {.name = "exit question, No", .acts = {kBack, kQuestionRests, press("exitpopup.btnNo")},
     .screen = "Welcome_Zoppel", .music = kWelcome, .clickVolume = 70},
    {.name = "exit question, Yes", .acts = {kBack, kQuestionRests, press("exitpopup.btnYes")},
     .screen = "ExitScreen_Zoppel", .music = kWelcome, .clickVolume = 70, .exits = true},
    {.name = "exit question, back key", .acts = {kBack, kQuestionRests, kBack}, .screen = "ExitScreen_Zoppel",
     .music = kWelcome},
    {.name = "instructions, back button", .acts = {press("BtnInstruction"), press("BtnBack")},
     .screen = "Welcome_Zoppel", .music = kWelcome, .musicStartsAnew = true, .clickVolume = 70},
    {.name = "credits, back button", .acts = {press("BtnCredit"), press("BtnBack")}, .screen = "Welcome_Zoppel",
     .music = kWelcome, .clickVolume = 70},
    {.name = "tutorial page 1, Start", .acts = inLevel1(), .screen = "Step1_Zoppel", .music = kIngame1,
     .clickVolume = 70, .pointerShown = false},
    {.name = "level 1, Next", .acts = inLevel1({kFinishLevel, press("levelUp.scoreBox.btnNext")}),
     .screen = "Tutorial_Zoppel", .music = kIngame2, .musicStartsAnew = true, .clickVolume = 70, .frame = 2},
    {.name = "level 1, the clock runs out", .acts = inLevel1({kRunOutOfTime}), .screen = "YouLose_Zoppel",
     .music = "LoseSound_Zoppel", .musicStartsAnew = true},
    {.name = "lose, Play again", .acts = inLevel1({kRunOutOfTime, press("btnPlayAgain")}),
     .screen = "Welcome_Zoppel", .music = kWelcome, .musicStartsAnew = true, .clickVolume = 70},
    {.name = "tutorial page 2, Start", .acts = inLevel(2), .screen = "Step2_Zoppel", .music = kIngame2,
     .clickVolume = 70, .pointerShown = false},
    {.name = "level 2, Next", .acts = pastLevel(2), .screen = "Tutorial_Zoppel", .music = kIngame3,
     .musicStartsAnew = true, .clickVolume = 70, .frame = 3},
    {.name = "tutorial page 3, Start", .acts = inLevel(3), .screen = "Step3_Zoppel", .music = kIngame3,
     .clickVolume = 70, .pointerShown = false},
    {.name = "level 3, Next", .acts = pastLevel(3), .screen = "Tutorial_Zoppel", .music = kIngame4,
     .musicStartsAnew = true, .clickVolume = 70, .frame = 4},
    {.name = "tutorial page 4, Start", .acts = inLevel(4), .screen = "Step4_Zoppel", .music = kIngame4,
     .clickVolume = 70, .pointerShown = false},
    // The win screen stops every effect as it takes the level down, the Next button's click too.
    {.name = "level 4, Next", .acts = pastLevel(4), .screen = "YouWin_Zoppel", .music = "WinSound_Zoppel",
     .musicStartsAnew = true, .clickCut = true},
    {.name = "win after level 4, Play again", .acts = pastLevel(4, {press("btnPlayAgain")}),
     .screen = "Welcome_Zoppel", .music = kWelcome, .musicStartsAnew = true, .clickVolume = 70},
    {.name = "level 4, the clock runs out", .acts = inLevel(4, {kRunOutOfTime}), .screen = "YouLose_Zoppel",
     .music = "LoseSound_Zoppel", .musicStartsAnew = true},
    {.name = "the last level passed", .acts = {press("BtnPlay"), kAsIfAllLevelsWerePassed, press("btnStart")},
     .screen = "YouWin_Zoppel", .music = "WinSound_Zoppel", .musicStartsAnew = true, .clickVolume = 70},
    {.name = "win, Play again", .acts = {press("BtnPlay"), kAsIfAllLevelsWerePassed, press("btnStart"),
                                        press("btnPlayAgain")},
     .screen = "Welcome_Zoppel", .music = kWelcome, .musicStartsAnew = true, .clickVolume = 70},

    {.name = "instructions, back key", .acts = {press("BtnInstruction"), kBack}, .screen = "Welcome_Zoppel",
     .music = kWelcome, .musicStartsAnew = true},
    {.name = "credits, back key", .acts = {press("BtnCredit"), kBack}, .screen = "Welcome_Zoppel",
     .music = kWelcome},
    // Taking the tutorial page down turns the music down; the welcome screen brings it back.
    {.name = "tutorial page, back key", .acts = {press("BtnPlay"), kBack}, .screen = "Welcome_Zoppel",
     .music = kWelcome, .musicStartsAnew = true},
    {.name = "tutorial page 3, back key", .acts = pastLevel(2, {kBack}),
     .screen = "Welcome_Zoppel", .music = kWelcome, .musicStartsAnew = true},
    {.name = "level 3, back key", .acts = inLevel(3, {wait(100), kBack}), .screen = "Welcome_Zoppel",
     .music = kWelcome, .musicStartsAnew = true},
    {.name = "level 4, to the background", .acts = inLevel(4, {wait(50), kDeactivate}),
     .screen = "PauseScreen_Zoppel", .music = kIngame4, .musicVolume = 0, .pointerShown = false},
    {.name = "level, back key", .acts = inLevel1({wait(100), kBack}), .screen = "Welcome_Zoppel",
     .music = kWelcome, .musicStartsAnew = true},
    {.name = "level-up panel, back key", .acts = inLevel1({kFinishLevel, kBack}), .screen = "Welcome_Zoppel",
     .music = kWelcome, .musicStartsAnew = true},
    {.name = "lose, back key", .acts = inLevel1({kRunOutOfTime, kBack}), .screen = "Welcome_Zoppel",
     .music = kWelcome, .musicStartsAnew = true},
    {.name = "win, back key", .acts = {press("BtnPlay"), kAsIfAllLevelsWerePassed, press("btnStart"), kBack},
     .screen = "Welcome_Zoppel", .music = kWelcome, .musicStartsAnew = true},

    {.name = "level, to the background", .acts = inLevel1({wait(50), kDeactivate}),
     .screen = "PauseScreen_Zoppel", .music = kIngame1, .musicVolume = 0, .pointerShown = false},
    {.name = "level, to the background and back", .acts = inLevel1({wait(50), kDeactivate, kActivate}),
     .screen = "PauseScreen_Zoppel", .music = kIngame1, .musicVolume = 0, .pointerShown = false},
    {.name = "pause, play button", .acts = inLevel1({kDeactivate, kActivate, press("btnPlay")}),
     .screen = "Step1_Zoppel", .music = kIngame1, .clickVolume = 80, .pointerShown = false},
    {.name = "pause, back key", .acts = inLevel1({kDeactivate, kActivate, kBack}), .screen = "Step1_Zoppel",
     .music = kIngame1, .clickVolume = 80, .pointerShown = false},
    {.name = "level-up panel, to the background", .acts = inLevel1({kFinishLevel, kDeactivate}),
     .screen = "Step1_Zoppel", .music = kIngame1, .musicVolume = 0},
    {.name = "level-up panel, to the background and back", .acts = inLevel1({kFinishLevel, kDeactivate,
                                                                                    kActivate}),
     .screen = "Step1_Zoppel", .music = kIngame1},
    {.name = "welcome, to the background", .acts = {kDeactivate}, .screen = "Welcome_Zoppel", .music = kWelcome,
     .musicVolume = 0},
    {.name = "welcome, to the background and back", .acts = {kDeactivate, kActivate}, .screen = "Welcome_Zoppel",
     .music = kWelcome},
    {.name = "tutorial page, to the background and back", .acts = {press("BtnPlay"), kDeactivate, kActivate},
     .screen = "Tutorial_Zoppel", .music = kIngame1},
};
// clang-format on

double customVolumeOf(std::string_view music) {
    // Looks through the music first and then the effects, because the click's volume is asked for
    // here as well. An unknown name is reported with ADD_FAILURE, since the fatal assertions can't
    // be used in a function that returns a value, and the 0 only lets the test go on.
    for (const auto& entry : musicLibrary()) {
        if (entry.sound == music) return entry.volume;
    }
    for (const auto& entry : effectLibrary()) {
        if (entry.sound == music) return entry.volume;
    }
    ADD_FAILURE() << music << " is no library sound";
    return 0;
}

bool isMusic(std::string_view sound) {
    // Whatever the music library lists counts as music, so the sounds of the win and lose screens
    // must be in it for their roads to pass.
    return std::ranges::any_of(musicLibrary(), [&](const auto& entry) { return entry.sound == sound; });
}

class ScreenFlow : public ::testing::TestWithParam<Road> {
protected:
    void SetUp() override {
        // Each road gets a new game, brought here to the welcome screen where its acts begin. What
        // this notes is not cleared: the road without acts relies on it to see the welcome music
        // start.
        game.skipIntro();
        game.tick();
    }

    // Returns nothing because ASSERT_TRUE below needs a void function. A failed assertion only
    // leaves this function, so the caller has to ask for fatal failures itself.
    void carryOut(const Act& act) {
        using Kind = Act::Kind;
        switch (act.kind) {
            case Kind::Press:
                game.tap(act.target);
                break;
            case Kind::Back:
                game.stage.keyDown(Key::Back);
                break;
            case Kind::Deactivate:
                game.stage.deactivate();
                break;
            case Kind::Activate:
                game.stage.activate();
                break;
            case Kind::Wait:
                game.tick(act.ticks);
                break;
            case Kind::FinishLevel:
                playCleanly(game);
                // The next act often presses a button on the level-up panel, so the road goes on
                // only once the panel has come to rest.
                ASSERT_TRUE(game.level() && game.level()->levelUp.isAt("end"));
                break;
            case Kind::RunOutOfTime:
                // The level counts as lost when the game no longer has one, as the lose screen has
                // then taken its place.
                waitUntil(game, [&] { return !game.level(); });
                break;
            case Kind::SkipToLevel5:
                // Sets the level and the stars behind the back of the tutorial page that is
                // already showing. Its Start button then finds a level past the fourth and leads
                // to the win screen. The 12 stars are three for each of four levels.
                game.game()->currentLevel = 5;
                game.game()->starCount = 12;
                break;
        }
    }

    HeadlessGame game;
};

TEST_P(ScreenFlow, LeadsToItsScreenWithItsMusic) {
    const Road& road = GetParam();
    for (const Act& act : road.acts) {
        // Forgets what the acts before this one caused, so that after the loop only the last act's
        // happenings are left. Without this the welcome music that starts with the game would
        // count for every road.
        game.happenings.clear();
        carryOut(act);
        // Stops the road where it broke; the acts after it would press buttons on the wrong screen
        // and hide the real cause.
        if (HasFatalFailure()) return;
    }
    // Both lists are taken before the tick below, so a sound or an exit that comes only in that
    // tick is not put down to the last act.
    const std::vector<std::string> started = noted(game, "play");
    const bool exited = !noted(game, "exit").empty();
    game.tick();

    EXPECT_EQ(game.screenName(), road.screen);
    EXPECT_EQ(game.screen().currentFrame(), road.frame);
    EXPECT_EQ(game.stage.pointerShown, road.pointerShown);
    EXPECT_EQ(exited, road.exits);

    const auto sounding = game.audio.sounding();
    std::vector<std::pair<std::string, double>> musics;
    // Effects such as the click may be sounding too; they are left out here and checked on their
    // own at the end.
    std::ranges::copy_if(sounding, std::back_inserter(musics), [](const auto& sound) { return isMusic(sound.first); });
    if (road.music) {
        const std::string music(*road.music);
        // ElementsAre with one pair demands exactly one music, so an old one that plays on under
        // the new one fails the road. For a level in the foreground the volume must be 0.8 times
        // the music's own.
        EXPECT_THAT(musics, ::testing::ElementsAre(::testing::Pair(
                                music, ::testing::DoubleNear(road.musicVolume / 100.0 * customVolumeOf(music), 1e-9))));
        // For a road that expects a new start the music must begin exactly once: beginning twice
        // in the last act fails it as well.
        EXPECT_EQ(std::ranges::count(started, music) == 1, road.musicStartsAnew) << "how often it started";
    } else {
        EXPECT_THAT(musics, ::testing::IsEmpty());
    }

    constexpr std::string_view kClick = "ClickSound_Zoppel";
    // The condition joins both fields before it chooses. A click is expected once if it has a
    // volume to check or is cut off by the change of screens, and otherwise not at all.
    EXPECT_EQ(std::ranges::count(started, kClick), road.clickVolume || road.clickCut ? 1 : 0);
    EXPECT_FALSE(road.clickCut && sounding.contains(std::string(kClick))) << "the click goes on";
    if (road.clickVolume) {
        // The click must still be sounding after the tick: at() throws if it is not, which fails
        // the road.
        EXPECT_NEAR(sounding.at(std::string(kClick)), *road.clickVolume / 100.0 * customVolumeOf(kClick), 1e-9);
    }
}

// Test names may hold only letters, digits and underscores, so spaces and commas are dropped:
// "welcome, Play" becomes "welcomePlay". They must also be unique, so two roads may not differ in
// punctuation alone.
INSTANTIATE_TEST_SUITE_P(EveryRoad, ScreenFlow, ::testing::ValuesIn(kRoads), [](const auto& road) {
    std::string name;
    for (const char c : road.param.name) {
        // The cast is needed because std::isalnum is undefined for negative values, which a plain
        // char can have.
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    }
    return name;
});

}  // namespace
}  // namespace zoppel::testing
