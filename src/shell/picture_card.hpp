#pragma once

#include "cast/palette.hpp"
#include "runtime/canvas.hpp"

namespace zoppel::illustrations {

/// A cream card with a coloured rim: the page that a screen's pictures and words lie on.
inline void drawCard(Canvas& canvas, const Rect& box, Colour rim) {
    constexpr double kRadius = 32;
    constexpr double kRim = 9;
    canvas.box(Rect{box.x, box.y + 8, box.width, box.height}.grown(2), palette::kShadow, kRadius);
    canvas.box(box.grown(2.6), palette::kPlum, kRadius + 2.6);
    canvas.box(box, rim, kRadius);
    canvas.box(box.grown(-kRim), palette::kCream, kRadius - kRim);
}

/// An outlined disc or pill.
inline void drawBadge(Canvas& canvas, const Rect& box, Colour colour) {
    canvas.box(box.grown(palette::kOutline), palette::kPlum, box.height);
    canvas.box(box, colour, box.height);
}

}  // namespace zoppel::illustrations
