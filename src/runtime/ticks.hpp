#pragma once

#include <cstdint>

namespace zoppel {

/// Ticks counted since the start. At 25 a second, a narrower count would run out within a few years of play.
using Ticks = std::int64_t;

}  // namespace zoppel
