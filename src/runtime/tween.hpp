#pragma once

#include <functional>

#include "runtime/ticks.hpp"

namespace zoppel {

class Stage;

/// Maps the share of time gone to the share of the way made.
using Ease = double (*)(double);

constexpr double quadraticOut(double t) {
    return t * (2 - t);
}

/// Runs a little past the end and settles back.
constexpr double backOut(double t) {
    constexpr double kOvershoot = 1.70158;
    const double rest = t - 1;
    return 1 + rest * rest * ((kOvershoot + 1) * rest + kOvershoot);
}

struct Motion {
    double from = 0;
    double to = 0;
    double seconds = 0;
    Ease ease = quadraticOut;
    std::function<void()> finished;
};

/// Moves one number, tick by tick, from the tick after the one it was started in. The number must live as long as
/// the tween plays.
class Tween {
public:
    explicit Tween(Stage& stage);
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    ~Tween();

    void start(double& value, Motion motion);
    void stop() { value_ = nullptr; }
    [[nodiscard]] bool playing() const { return value_ != nullptr; }

private:
    friend class Stage;
    void advance();

    Stage& stage_;
    double* value_ = nullptr;
    Motion motion_;
    int ticks_ = 0;
    Ticks startedAt_ = 0;
};

}  // namespace zoppel
