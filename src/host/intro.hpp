#pragma once

#include <functional>

#include "runtime/clip_def.hpp"

namespace zoppel {

/// The garden behind the intro.
ClipDef introBackdrop();

/// The title drops in, a bar fills, and then a start button appears. Each click on it calls `start`.
ClipDef MRX_Brumlet_preloader_animationpre_61(std::function<void()> start, std::function<bool()> loading);

}  // namespace zoppel
