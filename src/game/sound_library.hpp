#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "game/sound_ids.hpp"

namespace zoppel {

/// What stands behind a music id or an effect id.
template <typename Id>
struct LibraryEntry {
    Id id;
    std::string_view sound;  ///< The library sound class; its file is assets/sound/<class>.ogg.
    double volume = 1;       ///< Multiplied into the music or effects volume.
    bool loops = false;
};

[[nodiscard]] std::span<const LibraryEntry<MusicId>> musicLibrary();
[[nodiscard]] std::span<const LibraryEntry<SoundId>> effectLibrary();

/// Every class that the game can ask the platform to play, each once.
[[nodiscard]] std::vector<std::string_view> librarySoundClasses();

}  // namespace zoppel
