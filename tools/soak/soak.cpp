#include "soak/soak.hpp"

#include <malloc.h>

#include <algorithm>
#include <stdexcept>

#include "autoplay/mischief.hpp"
#include "autoplay/player.hpp"
#include "game/sound_library.hpp"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOPPEL_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZOPPEL_ASAN 1
#endif
#ifdef ZOPPEL_ASAN
// The sanitizer's allocator counts what it holds; not every compiler ships the header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT(bugprone-reserved-identifier)
#endif

namespace zoppel::soak {
namespace {

/// Long enough for every effect and voice that a level may rightly leave playing to run out.
constexpr int kQuietAfterALevel = 150;

bool isMusic(const std::string& sound) {
    const auto music = musicLibrary();
    return std::any_of(music.begin(), music.end(), [&](const auto& entry) { return entry.sound == sound; });
}

std::string with(std::uint32_t seed, const std::string& what) {
    return what + " (seed " + std::to_string(seed) + ")";
}

/// Once a level has gone, only music may still sound a little later.
std::optional<std::string> leftBehind(HeadlessGame& game) {
    game.tick(kQuietAfterALevel);
    for (const auto& [sound, volume] : game.audio.sounding()) {
        if (!isMusic(sound)) return sound + " still sounds after the level has ended";
    }
    return std::nullopt;
}

}  // namespace

Outcome playLevel(int level, std::uint32_t seed) {
    Outcome outcome;
    try {
        HeadlessGame game({.seed = seed, .level = level});
        Mischief toddler(game, seed, Mischief::BackKey::Never);
        while (!game.game()->levelup) toddler.playOn();
        outcome.events = toddler.events();
        if (!game.game()->isLevelUp) {
            outcome.fault = with(seed, "level " + std::to_string(level) + " could not be finished");
            return outcome;
        }
        if (!finishLevel(game)) {
            outcome.fault = with(seed, "level " + std::to_string(level) + " never showed its Next button");
            return outcome;
        }
        game.tap("levelUp.scoreBox.btnNext");
        if (game.level()) {
            outcome.fault = with(seed, "Next did not end level " + std::to_string(level));
            return outcome;
        }
        if (auto sound = leftBehind(game)) outcome.fault = with(seed, "level " + std::to_string(level) + ": " + *sound);
    } catch (const std::exception& error) {
        outcome.fault = with(seed, std::string("level ") + std::to_string(level) + ": " + error.what());
    }
    return outcome;
}

Outcome roamTheGame(std::uint32_t seed, int ticks) {
    Outcome outcome;
    try {
        HeadlessGame game({.seed = seed});
        Mischief toddler(game, seed, Mischief::BackKey::Sometimes);
        bool inLevel = false;
        while (game.ticks() < ticks) {
            toddler.playOn();
            const bool nowInLevel = game.level() != nullptr || (game.game() && game.game()->Paused);
            if (inLevel && !nowInLevel) {
                // The toddler's hands rest a moment, so that whatever is left sounding must be the level's.
                if (auto sound = leftBehind(game)) {
                    outcome.fault = with(seed, "leaving a level: " + *sound);
                    break;
                }
            }
            inLevel = game.level() != nullptr || (game.game() && game.game()->Paused);
        }
        outcome.events = toddler.events();
    } catch (const std::exception& error) {
        outcome.fault = with(seed, std::string("roaming the game: ") + error.what());
    }
    return outcome;
}

std::size_t heapInUse() {
#ifdef ZOPPEL_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

Outcome playGamesInARow(int games) {
    Outcome outcome;
    try {
        HeadlessGame game({.seed = 1});
        std::size_t afterTheFirst = 0;
        for (int round = 1; round <= games; ++round) {
            while (game.screenName() != "YouWin_Zoppel") {
                if (game.screenName() == "YouLose_Zoppel") {
                    outcome.fault = "game " + std::to_string(round) + " was lost by a player who follows the guide";
                    return outcome;
                }
                playOn(game);
            }
            while (game.screenName() != "Welcome_Zoppel") playOn(game);
            game.happenings.clear();
            if (round == 2) afterTheFirst = heapInUse();
        }
        const std::size_t atTheEnd = heapInUse();
        // Allocators keep some slack; a leak of a level or a screen a game would be far more.
        constexpr std::size_t kSlack = 256 * 1024;
        if (games > 2 && atTheEnd > afterTheFirst + kSlack) {
            outcome.fault = "the heap grew from " + std::to_string(afterTheFirst) + " to " + std::to_string(atTheEnd) +
                            " bytes over " + std::to_string(games - 2) + " games";
        }
    } catch (const std::exception& error) {
        outcome.fault = std::string("games in a row: ") + error.what();
    }
    return outcome;
}

}  // namespace zoppel::soak
