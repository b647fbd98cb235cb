#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace zoppel {

/// Asking for a label, child or picture that does not exist is a mistake in the game, and says which.
[[noreturn]] inline void missing(std::string_view kind, std::string_view name, std::string_view owner) {
    throw std::out_of_range("no " + std::string(kind) + " \"" + std::string(name) + "\" in " + std::string(owner));
}

}  // namespace zoppel
