#pragma once

#include <optional>

#include "headless/headless_game.hpp"

namespace zoppel {

/// What a player does next.
struct Move {
    enum class Why { Guide, Picture, PutBack, Rub, Button };

    Point at;
    Why why;
};

/// The move of a child who follows the guide and, where it shows nothing, the picture in the bubble.
/// On the screens around the levels she presses the button that leads on. No move means: wait.
std::optional<Move> nextMove(const HeadlessGame& game);

void make(HeadlessGame& game, const Move& move);

/// Makes the next move, if there is one, and lets a tick pass.
void playOn(HeadlessGame& game);

/// Plays on until the level-up panel rests, or the level is gone. Returns whether the level was won.
bool finishLevel(HeadlessGame& game);

}  // namespace zoppel
