#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/art_library.hpp"
#include "runtime/geometry.hpp"

namespace zoppel {

struct Colour {
    std::uint32_t rgb = 0;
    double alpha = 1;

    [[nodiscard]] constexpr std::uint8_t red() const { return (rgb >> 16) & 0xff; }
    [[nodiscard]] constexpr std::uint8_t green() const { return (rgb >> 8) & 0xff; }
    [[nodiscard]] constexpr std::uint8_t blue() const { return rgb & 0xff; }
    [[nodiscard]] constexpr Colour faded(double share) const { return {rgb, alpha * share}; }
};

/// One thing for the platform to draw, in stage coordinates.
struct Mark {
    enum class Kind {
        Picture,  ///< `sprite`'s extent under `transform`, as opaque as `colour`.
        Polygon,  ///< A convex outline, filled with `colour`.
        Line,     ///< A smooth run of points, `width` thick, with round ends.
    };

    Kind kind = Kind::Picture;
    Colour colour;
    const Sprite* sprite = nullptr;
    Transform transform;
    std::size_t firstPoint = 0;
    std::size_t pointCount = 0;
    double width = 0;
};

/// Everything on the stage, back to front. It is all that a platform needs to know of the game's picture.
struct DrawList {
    std::vector<Mark> marks;
    std::vector<Point> points;
    /// Changes with the scene: atlases that this list does not use may then be unloaded.
    int scene = 0;

    [[nodiscard]] std::span<const Point> pointsOf(const Mark& mark) const {
        return {points.data() + mark.firstPoint, mark.pointCount};
    }
};

}  // namespace zoppel
