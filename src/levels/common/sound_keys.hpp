#pragma once

#include <optional>
#include <string_view>

#include "game/sound_ids.hpp"

namespace zoppel {

/// The effect that a story means by a key such as "sobbing". A key means the same in every level that knows it.
std::optional<SoundId> soundOfKey(std::string_view key);

}  // namespace zoppel
