#pragma once

#include "headless/headless_game.hpp"

namespace zoppel {

/// A toddler's fingers: presses, moves and interruptions, all from a seed.
class Mischief {
public:
    enum class BackKey { Never, Sometimes };
    /// How often the toddler does what the guide shows: often, or, in a level, never, so that its clock runs out.
    enum class Sense { Often, NoneInALevel };

    Mischief(HeadlessGame& game, std::uint32_t seed, BackKey backKey, Sense sense = Sense::Often)
        : game_(game), random_(seed), backKey_(backKey), sense_(sense) {}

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
    Sense sense_;
    long events_ = 0;
};

}  // namespace zoppel
