/*
 * Lays a pause page or a question about leaving over the game. On the pause page a big hand
 * follows the pointer tick by tick. The question slides in over a darkening sheet, and the end of
 * the slide sets the flag that lets its buttons answer.
 */
#include "shell/overlays.hpp"

#include "cast/palette.hpp"
#include "game/logo.hpp"
#include "kit/furnishings.hpp"
#include "kit/things.hpp"
#include "runtime/stage.hpp"
#include "shell/illustrations.hpp"

namespace zoppel {
namespace {

constexpr Point kMiddle{400, 240};

ClipDef darkness() {
    constexpr Rect all = Stage::kEverywhere;
    return painted([all](Canvas& canvas) { canvas.box(all, palette::kPlum); }).area(all);
}

// The buttons are children of the popup, so they slide in with it.
ClipDef question() {
    return ClipDef()
        .still()
        .look(illustrations::exitQuestion)
        .child("btnYes", pictureButton("buttons/leave", {104, 104}), {}, {-84, 66})
        .child("btnNo", pictureButton("buttons/stay", {104, 104}), {}, {84, 66});
}

}  // namespace

PauseScreen_Zoppel::PauseScreen_Zoppel(Stage& theStage, Game& game)
    : Screen(theStage, game, ClipDef("PauseScreen_Zoppel")), bighand_(place("bighand", bighandcursorcopy_89())) {
    place(kUnnamed, ClipDef().still().look(illustrations::pause));
    place("btnPlay", pictureButton("buttons/play", {136, 136}), {492, 262});
    placeLogo(*this, game);
}

void PauseScreen_Zoppel::init() {
    hook(EventType::Press, [this](std::string_view pressed) {
        if (pressed == "btnPlay" && game_.Paused) game_.flow.unpauseGame();
    });
    const auto followPointer = [this] {
        bighand_.position = pointer();
        // The constructor places the hand first, so it has to be lifted above the picture, the
        // button and the logo.
        bighand_.raiseToTop();
    };
    // Puts the hand in place before the first tick.
    followPointer();
    listenOnce(EventType::Tick, [followPointer](Event&) { followPointer(); });
}

ExitScreen_Zoppel::ExitScreen_Zoppel(Stage& theStage, Game& game)
    : Screen(theStage, game, ClipDef("ExitScreen_Zoppel")),
      blackPatch_(place("blackPatch", darkness(), kMiddle)),
      exitpopup_(place("exitpopup", question(), kMiddle)) {}

void ExitScreen_Zoppel::init() {
    hook(EventType::Press, [this](std::string_view pressed) {
        if (!canClick_ || (pressed != "btnYes" && pressed != "btnNo")) return;
        game_.soundController.playSound(SOUND_CLICK);
        pressed == "btnYes" ? game_.flow.closeGame() : game_.flow.removeExitScreen();
    });
    // The slide covers 505 and overshoots by about a tenth, to roughly 315, before it settles at
    // 265.
    slide_.start(exitpopup_.position.y,
                 {.from = -240, .to = 265, .seconds = 0.6, .ease = backOut, .finished = [this] { canClick_ = true; }});
    // The same overshoot takes the sheet to about 0.99, still short of 1, and back to 0.9.
    fade_.start(blackPatch_.alpha, {.from = 0, .to = 0.9, .seconds = 0.2, .ease = backOut});
}

}  // namespace zoppel
