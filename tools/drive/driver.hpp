#pragma once

#include <string>

#include "headless/headless_game.hpp"

namespace zoppel {

/// Carries out one command and answers it with a line of JSON. A bad command changes nothing.
std::string answer(HeadlessGame& game, const std::string& command);

}  // namespace zoppel
