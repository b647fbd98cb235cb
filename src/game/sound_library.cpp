/*
 * Gives the rest of the game read-only access to the sound tables, which the include below puts
 * into the unnamed namespace. Lookups and the class list read the same tables.
 */
#include "game/sound_library.hpp"

#include <algorithm>

namespace zoppel {
namespace {

#include "game/sound_catalogue.inc"

}  // namespace

std::span<const LibraryEntry<MusicId>> musicLibrary() {
    return kMusics;
}

std::span<const LibraryEntry<SoundId>> effectLibrary() {
    return kEffects;
}

std::span<const SoundKey> soundKeys() {
    return kSoundKeys;
}

std::optional<SoundId> soundOfKey(std::string_view key) {
    // The search runs in table order, so the first row with the key wins.
    const auto* found = std::find_if(std::begin(kSoundKeys), std::end(kSoundKeys),
                                     [key](const SoundKey& row) { return row.key == key; });
    return found == std::end(kSoundKeys) ? std::nullopt : std::optional(found->id);
}

std::vector<std::string_view> librarySoundClasses() {
    std::vector<std::string_view> classes;
    for (const auto& music : kMusics) classes.push_back(music.sound);
    for (const auto& effect : kEffects) classes.push_back(effect.sound);
    std::sort(classes.begin(), classes.end());
    // unique removes only neighbouring duplicates, so the sort has to come first.
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    return classes;
}

}  // namespace zoppel
