#pragma once

#include <functional>
#include <string_view>

#include "game/game.hpp"
#include "runtime/clip.hpp"

namespace zoppel {

/// A screen that covers the whole display, so that nothing beneath it can be pressed.
class Screen : public Clip {
public:
    /// Takes the screen's input and tick handlers off.
    void remove();

protected:
    Screen(Stage& theStage, Game& game, ClipDef def);

    /// Hands the name of what is pressed (or clicked) to the handler. Hooking twice hooks once.
    void hook(EventType input, std::function<void(std::string_view)> handler);
    /// For a button that changes the screen. The click comes after the change, which would cut it off.
    void leave(void (Flow::*change)());
    /// The effects toggle and the music toggle, in their corner.
    void placeToggles();

    Game& game_;
};

}  // namespace zoppel
