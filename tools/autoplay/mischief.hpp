#pragma once

#include "headless/headless_game.hpp"

namespace zoppel {

/// A toddler's fingers: presses, moves and interruptions, all from a seed.
class Mischief {
public:
    enum class BackKey { Never, Sometimes };

    Mischief(HeadlessGame& game, std::uint32_t seed, BackKey backKey) : game_(game), random_(seed), backKey_(backKey) {}

    /// Plays for a tick or so, sensibly or not. Every picture on the way is drawn.
    void playOn();

    /// Presses, moves, keys and interruptions so far.
    [[nodiscard]] long events() const { return events_; }

private:
    void misbehave();
    Point somewhere();

    HeadlessGame& game_;
    Random random_;
    BackKey backKey_;
    long events_ = 0;
};

}  // namespace zoppel
