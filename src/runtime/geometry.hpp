#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace zoppel {

/// A place or a distance. X runs to the right, y downwards.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    template <class X, class Y>
    constexpr Point(X atX, Y atY) : x(static_cast<double>(atX)), y(static_cast<double>(atY)) {}

    [[nodiscard]] double length() const { return std::sqrt(x * x + y * y); }

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// The way from `from` to `to` in degrees, clockwise from "to the right".
inline double heading(Point from, Point to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi;
}

/// The point that lies `distance` from the origin on that heading.
inline Point polar(double distance, double degrees) {
    return {distance * std::cos(radians(degrees)), distance * std::sin(radians(degrees))};
}

template <class T>
constexpr T mix(T from, T to, double share) {
    return from + (to - from) * share;
}

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect around(Point centre, double width, double height) {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }
    static constexpr Rect between(Point topLeft, Point bottomRight) {
        return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }

    [[nodiscard]] constexpr double right() const { return x + width; }
    [[nodiscard]] constexpr double bottom() const { return y + height; }
    [[nodiscard]] constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr Rect grown(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    [[nodiscard]] constexpr bool contains(Point p) const {
        return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
    }
    [[nodiscard]] constexpr bool meets(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.bottom() && other.y <= bottom();
    }
    [[nodiscard]] constexpr Rect joined(const std::optional<Rect>& other) const {
        if (!other) return *this;
        return between({std::min(x, other->x), std::min(y, other->y)},
                       {std::max(right(), other->right()), std::max(bottom(), other->bottom())});
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// The box of the display's shape around `area`, which is scaled alike both ways to fill the display's height, or its
/// width where the display is narrower, and stands in the middle: what a display of that size shows.
inline Rect fitAround(const Rect& area, Point display) {
    if (display.x <= 0 || display.y <= 0) return area;
    const double scale = std::min(display.x / area.width, display.y / area.height);
    return Rect::around(area.centre(), display.x / scale, display.y / scale);
}

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns clockwise, then moves.
    static Transform of(Point at, double degrees, double scaleX, double scaleY) {
        const Point turn = degrees == 0 ? Point{1, 0} : polar(1, degrees);
        return {turn.x * scaleX, turn.y * scaleX, -turn.y * scaleY, turn.x * scaleY, at.x, at.y};
    }

    constexpr Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The smallest upright box around the mapped one.
    [[nodiscard]] constexpr Rect around(const Rect& r) const {
        const auto size = [](double v) { return v < 0 ? -v : v; };
        return Rect::around((*this)(r.centre()), size(a) * r.width + size(c) * r.height,
                            size(b) * r.width + size(d) * r.height);
    }

    [[nodiscard]] constexpr double determinant() const { return a * d - b * c; }
    /// How much lengths grow, on average.
    [[nodiscard]] double scale() const { return std::sqrt(std::abs(determinant())); }

    /// Lays one box over another.
    static constexpr Transform mapping(const Rect& from, const Rect& onto) {
        const double scaleX = onto.width / from.width;
        const double scaleY = onto.height / from.height;
        return {scaleX, 0, 0, scaleY, onto.x - from.x * scaleX, onto.y - from.y * scaleY};
    }

    [[nodiscard]] constexpr Transform inverse() const {
        const double det = determinant();
        if (det == 0) return {};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        const Point origin = outer({inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
};

}  // namespace zoppel
