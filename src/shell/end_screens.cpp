/*
 * Closes a game with the total score, a smiley and a way back to the welcome screen. The shared
 * constructor lays out the parts; each init then picks a smiley and a kind of input and hands them
 * to begin, which hooks the button, sums the scores and resets the level. From then on a tick
 * handler calls the host at a steady pace.
 */
#include "shell/end_screens.hpp"

#include "kit/furnishings.hpp"
#include "kit/things.hpp"
#include "runtime/stage.hpp"
#include "shell/illustrations.hpp"

namespace zoppel {
namespace {

constexpr int kTicksBetweenCalls = 60;

// The frames of the smiley.
constexpr int kBeaming = 1;
constexpr int kSmiling = 2;
constexpr int kContent = 3;
constexpr int kSorry = 4;

ClipDef endClip(std::string_view className, Look illustration, SoundController_Zoppel& sounds, MusicId music) {
    // The controller is held by reference, so it has to outlive the clip.
    return ClipDef(className).look(std::move(illustration)).at(2, [&sounds, music](Clip&) {
        sounds.stopMusic(music);
        sounds.stopAllSoundEffects();
    });
}

int smileyFor(double averageStars) {
    // An average of 2 beams, 1.75 smiles, and exactly 1 is merely content.
    if (averageStars >= 2) return kBeaming;
    return averageStars > 1 ? kSmiling : kContent;
}

}  // namespace

EndScreen::EndScreen(Stage& theStage, Game& game, std::string_view className, Look illustration, MusicId music)
    : Screen(theStage, game, endClip(className, std::move(illustration), game.soundController, music)),
      finalScore_(add<TextField>("finalScore", {654, 268}, 36, 130)),
      mySmiley_(place("mySmiley", ClipDef("mySmiley", kSorry).still().look(illustrations::smiley), {630, 168})) {
    place("btnPlayAgain", pictureButton("buttons/again", {112, 112}), {630, 378});
    place("btnClose", pressArea({kFingerSize, kFingerSize}), {768, 29});
    placeToggles();
}

void EndScreen::begin(EventType input, int smileyFrame) {
    hook(input, [this](std::string_view pressed) {
        if (pressed == "btnPlayAgain") leave(&Flow::createWelcome);
    });
    listen(EventType::Tick, [this](Event&) { callHostNowAndThen(); });
    stage.pointerShown = true;

    // The cast comes after the sum, so any fractions add up before they are cut.
    game_.finalScore = static_cast<int>(game_.totalScore1 + game_.totalScore2 + game_.totalScore3 + game_.totalScore4);
    finalScore_.text = std::to_string(game_.finalScore);
    mySmiley_.gotoAndStop(smileyFrame);
    // The tutorial page shows and starts currentLevel, so the next game opens at the first level.
    game_.currentLevel = 1;
}

void EndScreen::callHostNowAndThen() {
    // Ticks 1 to 59 return here; the 60th starts the count afresh and goes on to the call.
    if (++winCounter_ < kTicksBetweenCalls) return;
    winCounter_ = 0;
    const Host* host = ancestor<Host>();
    if (host && host->backBtn_Press) host->backBtn_Press();
}

YouWin_Zoppel::YouWin_Zoppel(Stage& theStage, Game& game)
    : EndScreen(theStage, game, "YouWin_Zoppel", illustrations::win, MUSIC_YOUWIN) {}

void YouWin_Zoppel::init() {
    // No stars count as an average of 1, which smileyFor still turns into the content face. The
    // cast keeps the division from dropping its fraction.
    game_.star = game_.starCount == 0 ? 1 : double(game_.starCount) / Game::maxLevel;
    begin(EventType::Press, smileyFor(game_.star));
}

YouLose_Zoppel::YouLose_Zoppel(Stage& theStage, Game& game)
    : EndScreen(theStage, game, "YouLose_Zoppel", illustrations::lose, MUSIC_GAMEOVER) {}

void YouLose_Zoppel::init() {
    // A whole click: a child who is still tapping at the level when it ends should get to see this screen.
    begin(EventType::Click, kSorry);
}

}  // namespace zoppel
