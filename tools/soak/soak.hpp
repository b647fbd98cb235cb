#pragma once

// A toddler let loose on the game for a long while. Every check that fails says how to replay it: by its seed.

#include <cstdint>
#include <optional>
#include <string>

namespace zoppel::soak {

struct Outcome {
    long events = 0;  ///< Presses, moves, keys and interruptions made.
    std::optional<std::string> fault;
};

/// One level with a toddler's fingers but no back key: it must still be won, and leave no sound behind.
Outcome playLevel(int level, std::uint32_t seed);

/// The whole game from the intro, with the back key and interruptions on every screen, for at most `ticks`.
Outcome roamTheGame(std::uint32_t seed, int ticks);

/// Bytes the heap holds now, as the allocator in use counts them.
std::size_t heapInUse();

/// Plays whole games from the intro to the win screen and back, then loses levels to their clocks, then begins levels
/// and leaves them by the back key: on each way, the heap must not grow from the second round to the last.
Outcome playGamesInARow(int games);

}  // namespace zoppel::soak
