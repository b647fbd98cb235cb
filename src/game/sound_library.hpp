#pragma once

#include <optional>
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

/// How a story names an effect: "sobbing" for `SOUND_SOB`. A key means the same in every level that knows it.
struct SoundKey {
    std::string_view key;
    SoundId id;
};

[[nodiscard]] std::span<const LibraryEntry<MusicId>> musicLibrary();
[[nodiscard]] std::span<const LibraryEntry<SoundId>> effectLibrary();

[[nodiscard]] std::span<const SoundKey> soundKeys();
/// The effect that a story means by a key, if the catalogue has the key.
[[nodiscard]] std::optional<SoundId> soundOfKey(std::string_view key);

/// Every class that the game can ask the platform to play, each once.
[[nodiscard]] std::vector<std::string_view> librarySoundClasses();

}  // namespace zoppel
