/*
 * Gives the screens their shared input hooks, their way out and their sound toggles. Leaving takes
 * the handlers off first, so that no further press reaches a screen on its way out.
 */
#include "shell/screen.hpp"

#include "runtime/stage.hpp"
#include "shell/toggles.hpp"

namespace zoppel {

Screen::Screen(Stage& theStage, Game& game, ClipDef def)
    : Clip(theStage, std::move(def.still().area(Stage::kEverywhere))), game_(game) {}

void Screen::remove() {
    for (const EventType type : {EventType::Press, EventType::Click, EventType::Tick}) unlisten(type);
}

void Screen::hook(EventType input, std::function<void(std::string_view)> handler) {
    listenOnce(input, [handler = std::move(handler)](const Event& event) { handler(event.targetName()); });
}

void Screen::leave(void (Flow::*change)()) {
    remove();
    (game_.flow.*change)();
    // This still reads game_, so the screen must outlive the change made above.
    game_.soundController.playSound(SOUND_CLICK);
}

void Screen::placeToggles() {
    add<SoundSymbol1_Zoppel>("soundBnEffects", {38, 36}, game_);
    add<SoundSymbol_Zoppel>("soundBnMusic", {102, 36}, game_);
}

}  // namespace zoppel
