#pragma once

#include <memory>

#include "game/game.hpp"
#include "levels/common/step.hpp"

namespace zoppel {

/// Makes the game's current level.
std::unique_ptr<Step_Zoppel> makeLevel(Stage& stage, Game& game);

}  // namespace zoppel
