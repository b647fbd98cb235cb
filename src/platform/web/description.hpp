#pragma once

#include <string>

#include "platform/web/web_game.hpp"

namespace zoppel {

/// The state of the game in one line of JSON, for whoever checks the page from outside: the topmost screen, the
/// shared state, the spot where the guide points and the centres of the buttons, all in stage coordinates.
std::string describe(WebGame& game);

}  // namespace zoppel
