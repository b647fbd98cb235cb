#pragma once

// The screens that lie over another.

#include "runtime/tween.hpp"
#include "shell/screen.hpp"

namespace zoppel {

class PauseScreen_Zoppel final : public Screen {
public:
    PauseScreen_Zoppel(Stage& theStage, Game& game);
    void init();

private:
    Clip& bighand_;
};

/// Asks whether to leave the game.
class ExitScreen_Zoppel final : public Screen {
public:
    ExitScreen_Zoppel(Stage& theStage, Game& game);
    void init();

private:
    Clip& blackPatch_;
    Clip& exitpopup_;
    Tween fade_{stage};
    Tween slide_{stage};
    bool canClick_ = false;  ///< Only once the question has come to rest.
};

}  // namespace zoppel
