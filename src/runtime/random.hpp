#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

namespace zoppel {

/// The game's only source of chance. A seed gives the same numbers on every platform.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    /// Uniform in [0, 1).
    double fraction() { return static_cast<double>(engine_()) / 4294967296.0; }
    /// Uniform in 0 to `count` - 1.
    std::size_t below(std::size_t count) { return static_cast<std::size_t>(fraction() * static_cast<double>(count)); }

private:
    std::mt19937 engine_;
};

}  // namespace zoppel
