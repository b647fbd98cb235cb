#pragma once

// A short play of a level, kept as the presses that made it and, at a few moments, a digest of what was drawn and
// what was heard. Played again, the same presses at the same ticks must draw and sound the same.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "headless/headless_game.hpp"

namespace zoppel {

struct Press {
    enum class Kind { Move, Down, Up };

    Ticks tick;
    Kind kind;
    Point at;
};

/// What the screen showed and the loudspeaker did at one moment.
struct Checkpoint {
    Ticks tick;
    std::uint64_t drawn;  ///< What is drawn, where, and in what order.
    std::uint64_t heard;  ///< The sounds started and stopped since the checkpoint before, and when.

    bool operator==(const Checkpoint&) const = default;
};

struct Replay {
    int level = 1;
    std::vector<Press> presses;
    std::vector<Checkpoint> checkpoints;
};

[[nodiscard]] std::uint64_t digestOf(const DrawList& list);
/// Of the sounds started and stopped.
[[nodiscard]] std::uint64_t digestOf(const std::vector<Happening>& happenings);

/// Plays the level as the guide leads for so many presses, by mouse and by finger in turn and now and then after a
/// while, with a checkpoint before every `every`-th press and one at the end.
[[nodiscard]] Replay record(int level, int presses, int every);
/// Makes the presses again and gives the checkpoints that they come to. `seen` is called at each, with its number.
std::vector<Checkpoint> replay(const Replay& replay, const std::function<void(HeadlessGame&, std::size_t)>& seen = {});

[[nodiscard]] std::string write(const Replay& replay);
/// Throws std::runtime_error when the text is not a replay.
[[nodiscard]] Replay readReplay(const std::string& text);

/// Where the replays of the levels are kept, one file a level.
[[nodiscard]] std::filesystem::path replayFile(int level);
/// Where the pictures of the checkpoints go: `accepted/` as last recorded or passed, `now/` as the game draws them,
/// `changed/` the accepted picture beside the new one.
[[nodiscard]] std::filesystem::path replayPictures();

}  // namespace zoppel
