#pragma once

#include <algorithm>

namespace zoppel {

inline constexpr int kTicksPerSecond = 25;

/// Turns the wall clock into ticks of a fixed length.
class Pacer {
public:
    static constexpr double kTickMilliseconds = 1000.0 / kTicksPerSecond;
    /// After a longer stall the lost time is let go, so that the story does not rush.
    static constexpr int kMostTicksAtOnce = 3;

    explicit Pacer(double nowMilliseconds) : next_(nowMilliseconds + kTickMilliseconds) {}

    /// The ticks to run now.
    int takeDue(double nowMilliseconds) {
        if (nowMilliseconds < next_) return 0;
        const double due = 1 + (nowMilliseconds - next_) / kTickMilliseconds;
        if (due >= kMostTicksAtOnce + 1) {
            next_ = nowMilliseconds + kTickMilliseconds;
            return kMostTicksAtOnce;
        }
        const int ticks = static_cast<int>(due);
        next_ += ticks * kTickMilliseconds;
        return ticks;
    }

    [[nodiscard]] double millisecondsToNext(double nowMilliseconds) const {
        return std::max(0.0, next_ - nowMilliseconds);
    }

private:
    double next_;
};

}  // namespace zoppel
