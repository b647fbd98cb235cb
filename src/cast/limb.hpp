#pragma once

#include "cast/palette.hpp"
#include "runtime/canvas.hpp"

namespace zoppel {

/// Left and right as the player sees them.
enum class Side { Left = -1, Right = 1 };

inline constexpr Side kSides[] = {Side::Left, Side::Right};

constexpr double sign(Side side) {
    return static_cast<double>(side);
}

constexpr Side other(Side side) {
    return side == Side::Left ? Side::Right : Side::Left;
}

/// One of a kind for either side.
template <class T>
struct Pair {
    T left{};
    T right{};

    T& operator[](Side side) { return side == Side::Left ? left : right; }
    const T& operator[](Side side) const { return side == Side::Left ? left : right; }
};

/// A soft arm or leg. It bows when its end is near and stretches when it is far, so it reaches any point.
struct Limb {
    Point from;
    Point bend;
    Point to;

    /// `bowTowards` is roughly where the elbow or knee would like to go.
    static Limb between(Point from, Point to, double length, Point bowTowards) {
        const Point span = to - from;
        const double distance = std::max(span.length(), 0.01);
        const Point across{-span.y / distance, span.x / distance};
        const double slack = std::sqrt(std::max(0.0, length * length - distance * distance));
        const double way = std::clamp(3 * (across.x * bowTowards.x + across.y * bowTowards.y), -1.0, 1.0);
        return {from, mix(from, to, 0.5) + across * (way * (0.62 * slack + 0.1 * length)), to};
    }

    void draw(Canvas& canvas, double width, Colour colour) const {
        canvas.curve(from, bend, to, width + 2 * palette::kOutline, palette::kPlum);
        canvas.curve(from, bend, to, width, colour);
    }
};

}  // namespace zoppel
