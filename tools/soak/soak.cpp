#include "soak/soak.hpp"

#include <malloc.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "autoplay/mischief.hpp"
#include "autoplay/player.hpp"
#include "game/sound_library.hpp"
#include "levels/common/level.hpp"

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
/// A minute of game time: a toddler who has done nothing that counts for so long has found the game stuck.
constexpr Ticks kPatience = 60 * 25;

/// Each seed plays on a screen of its own: a phone's, a tablet's or a long phone's.
Point screenFor(std::uint32_t seed) {
    constexpr Point kScreens[] = {{800, 480}, {1024, 768}, {2340, 1080}};
    return kScreens[seed % 3];
}

/// Whatever shows that the game goes on: the screen, the score, the clock.
std::string whereItStands(const HeadlessGame& game) {
    std::string standing(game.screenName());
    if (const Level* level = game.level())
        standing += " " + std::to_string(level->gameScore()) + " " + level->txtTime.text;
    return standing;
}

/// Says when the game has stood still for a minute of game time.
class Watchdog {
public:
    explicit Watchdog(const HeadlessGame& game) : game_(game), standing_(whereItStands(game)), since_(game.ticks()) {}

    /// What has stood still, once it has for too long.
    std::optional<std::string> stuck() {
        std::string now = whereItStands(game_);
        if (now != standing_) {
            standing_ = std::move(now);
            since_ = game_.ticks();
        }
        if (game_.ticks() - since_ < kPatience) return std::nullopt;
        return "no progress for a minute of game time at " + standing_;
    }

private:
    const HeadlessGame& game_;
    std::string standing_;
    Ticks since_;
};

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
        HeadlessGame game({.seed = seed, .screen = screenFor(seed), .level = level});
        Mischief toddler(game, seed, Mischief::BackKey::Never);
        Watchdog watchdog(game);
        while (!game.game()->levelup) {
            toddler.playOn();
            if (auto stuck = watchdog.stuck()) {
                outcome.fault = with(seed, "level " + std::to_string(level) + ": " + *stuck);
                return outcome;
            }
        }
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
        HeadlessGame game({.seed = seed, .screen = screenFor(seed)});
        // Every other toddler leaves the levels alone, and finds out what comes when their clock runs out.
        const bool dawdling = seed % 2 == 0;
        Mischief toddler(game, seed, dawdling ? Mischief::BackKey::Never : Mischief::BackKey::Sometimes,
                         dawdling ? Mischief::Sense::NoneInALevel : Mischief::Sense::Often);
        Watchdog watchdog(game);
        bool inLevel = false;
        bool lost = false;
        while (game.ticks() < ticks) {
            toddler.playOn();
            lost = lost || game.screenName() == "YouLose_Zoppel";
            if (auto stuck = watchdog.stuck()) {
                outcome.fault = with(seed, "roaming the game: " + *stuck);
                break;
            }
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
        // The intro and a level's whole clock, with time to spare for the pauses on the way.
        constexpr int kTicksToLose = 12000;
        if (dawdling && !lost && ticks >= kTicksToLose && !outcome.fault) {
            outcome.fault = with(seed, "a toddler who left the level alone never saw the lose screen");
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

namespace {

/// Goes one way through the game round after round; from the second round to the last the heap must not grow.
/// A round gives a fault, if it finds one.
std::optional<std::string> heapHolds(const std::string& way, int rounds,
                                     const std::function<std::optional<std::string>(int round)>& playRound) {
    std::size_t afterTheFirst = 0;
    for (int round = 1; round <= rounds; ++round) {
        if (auto fault = playRound(round)) return way + ", round " + std::to_string(round) + ": " + *fault;
        if (round == 2) afterTheFirst = heapInUse();
    }
    const std::size_t atTheEnd = heapInUse();
    // Allocators keep some slack; a leak of a level or a screen a round would be far more.
    constexpr std::size_t kSlack = 256 * 1024;
    if (rounds > 2 && atTheEnd > afterTheFirst + kSlack) {
        return way + ": the heap grew from " + std::to_string(afterTheFirst) + " to " + std::to_string(atTheEnd) +
               " bytes over " + std::to_string(rounds - 2) + " rounds";
    }
    return std::nullopt;
}

}  // namespace

Outcome playGamesInARow(int games) {
    Outcome outcome;
    try {
        HeadlessGame game({.seed = 1});
        outcome.fault = heapHolds("whole games", games, [&](int) -> std::optional<std::string> {
            while (game.screenName() != "YouWin_Zoppel") {
                if (game.screenName() == "YouLose_Zoppel") return "lost by a player who follows the guide";
                playOn(game);
            }
            while (game.screenName() != "Welcome_Zoppel") playOn(game);
            game.happenings.clear();
            return std::nullopt;
        });
        if (outcome.fault) return outcome;

        // A level left alone until its clock runs out, and the lose screen's way back.
        outcome.fault = heapHolds("lost levels", std::max(3, games / 4), [&](int) -> std::optional<std::string> {
            game.tap("BtnPlay");
            game.tap("btnStart");
            while (game.level() || game.screenName() == "Tutorial_Zoppel") game.tick(25);
            if (game.screenName() != "YouLose_Zoppel") return "came to " + std::string(game.screenName());
            game.tick(25);
            game.tap("btnPlayAgain");
            game.happenings.clear();
            return game.screenName() == "Welcome_Zoppel" ? std::nullopt : std::optional<std::string>("no way back");
        });
        if (outcome.fault) return outcome;

        // Each level begun, played a little by a toddler, paused, and left by the back key.
        Mischief toddler(game, 1, Mischief::BackKey::Never);
        outcome.fault = heapHolds("levels left", games, [&](int round) -> std::optional<std::string> {
            game.game()->currentLevel = 1 + round % Game::maxLevel;
            game.tap("BtnPlay");
            game.tap("btnStart");
            for (int tick = 0; tick < 400 && game.level(); ++tick) toddler.playOn();
            game.stage.deactivate();
            game.stage.activate();
            game.tick();
            game.stage.keyDown(Key::Back);
            game.stage.keyDown(Key::Back);
            game.tick(25);
            game.happenings.clear();
            return game.screenName() == "Welcome_Zoppel" ? std::nullopt
                                                         : std::optional<std::string>(std::string(game.screenName()));
        });
    } catch (const std::exception& error) {
        outcome.fault = std::string("games in a row: ") + error.what();
    }
    return outcome;
}

}  // namespace zoppel::soak
