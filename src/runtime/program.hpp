#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace zoppel {

class Clip;
class Node;
class Stage;

/// How far a platform has fetched what the game needs beside its program.
enum class LoadProgress { Loading, Loaded, Failed };

/// What a platform that fetches its files hands the game: a fetch that begins when the player starts (or tries again
/// after a failed one), and how far it has come.
struct Fetcher {
    std::function<void()> load = [] {};
    std::function<LoadProgress()> progress = [] { return LoadProgress::Loaded; };
};

/// Where the game stands, as a platform's own tests read it.
struct Standing {
    bool loading = false;
    std::optional<int> currentLevel;  ///< Once the game runs.
    bool paused = false;
    bool levelUp = false;
    std::optional<int> score;     ///< In a level.
    const Node* guide = nullptr;  ///< The tip of the guiding hand, in a level.
};

/// The game as a platform sees it: the platform starts it, tells it when the screen changes its shape, and learns from
/// it which sounds to have at hand.
class Program {
public:
    virtual ~Program() = default;

    /// Chooses the visible area by the shape of the screen. A platform calls it again when that shape changes.
    virtual void checkOs() = 0;
    /// The topmost screen, or the level; the intro while it plays.
    [[nodiscard]] virtual Clip& screen() = 0;
    [[nodiscard]] virtual Standing standing() = 0;
    /// Every library sound class that the game may ask the platform to play, each once: what a platform fetches or
    /// checks before it plays any.
    [[nodiscard]] virtual std::span<const std::string_view> sounds() const = 0;
    /// For a platform's tests and benches, once the game runs: leaves what shows for the tutorial page of a level
    /// (1 to the last), for the win screen past the last, or for the lose screen at 0, as playing there would.
    virtual void leapTo(int level) = 0;
};

/// Puts the game on an empty stage. A platform only calls it; the game's host defines it.
Program& launchGame(Stage& stage, Fetcher fetcher = {});

}  // namespace zoppel
