/*
 * Moves a number from one value to another over a count of ticks, driven by the stage, whose list
 * holds a tween from its construction to its destruction.
 */
#include "runtime/tween.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/pacer.hpp"
#include "runtime/stage.hpp"

namespace zoppel {

Tween::Tween(Stage& stage) : stage_(stage) {
    stage_.tweens_.push_back(this);
}

Tween::~Tween() {
    // The stage may be going through its tweens: the slot is let go of after that.
    std::replace(stage_.tweens_.begin(), stage_.tweens_.end(), this, static_cast<Tween*>(nullptr));
}

void Tween::start(double& value, Motion motion) {
    value = motion.from;
    value_ = &value;
    motion_ = std::move(motion);
    ticks_ = 0;
    startedAt_ = stage_.ticks();
}

void Tween::advance() {
    if (!playing() || startedAt_ == stage_.ticks()) return;
    // Half a second is 12.5 ticks, rounded to 13; a length of 0 ends at the first advance.
    const double length = std::round(motion_.seconds * kTicksPerSecond);
    if (++ticks_ < length) {
        *value_ = mix(motion_.from, motion_.to, motion_.ease(ticks_ / length));
        return;
    }
    *value_ = motion_.to;
    stop();
    // Moved out to a local first, so the callback may start this tween again or free it.
    if (const auto finished = std::exchange(motion_.finished, nullptr)) finished();
}

}  // namespace zoppel
