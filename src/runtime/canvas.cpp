/*
 * Turns drawing calls into marks on a draw list, each lying over the earlier ones. Pictures and
 * letters pass through `put`, lines and filled outlines through `shape`; these two apply the
 * current transform and opacity and leave out what would be invisible. A `Group` swaps in a nested
 * transform and opacity and puts the old ones back when it ends, so groups have to end in the
 * reverse order of their making.
 */
#include "runtime/canvas.hpp"

#include <array>

namespace zoppel {
namespace {

// Has to stay a multiple of 4: `box` gives each corner a quarter of the circle, 8 steps.
constexpr std::size_t kCircleSteps = 32;
constexpr std::size_t kCurveSteps = 10;
constexpr double kCapitalHeight = 0.7;

/// Clockwise from the right; the last point is the first again.
const std::array<Point, kCircleSteps + 1>& unitCircle() {
    static const auto circle = [] {
        std::array<Point, kCircleSteps + 1> points;
        for (std::size_t i = 0; i < points.size(); ++i) points[i] = polar(1, 360.0 / kCircleSteps * double(i));
        return points;
    }();
    return circle;
}

}  // namespace

Canvas::Group::Group(Canvas& canvas, const Transform& transform, double alpha)
    : canvas_(canvas), outerTransform_(canvas.transform_), outerAlpha_(canvas.alpha_) {
    // `transform` works first, the outer one on its result. Opacities multiply: 0.5 inside 0.5
    // paints at 0.25.
    canvas.transform_ = outerTransform_ * transform;
    canvas.alpha_ = outerAlpha_ * alpha;
}

Canvas::Group::~Group() {
    canvas_.transform_ = outerTransform_;
    canvas_.alpha_ = outerAlpha_;
}

double Canvas::sway(double period, double phase) const {
    return std::sin(2 * std::numbers::pi * (static_cast<double>(time_) / period + phase));
}

void Canvas::draw(Art art, const Place& place) {
    put(art_.sprite(art), place.transform(), place.alpha);
}

void Canvas::text(std::string_view text, Point at, double size, Align align) {
    // The pen runs along the baseline, half a capital's height below `at`: 7 units for size 20.
    Point pen = at + Point{0, size * kCapitalHeight / 2};
    if (align != Align::Left) pen.x -= art_.textWidth(text, size) / (align == Align::Centre ? 2 : 1);
    for (const char letter : text) {
        const Glyph& glyph = art_.glyph(letter);
        if (letter != ' ') put(glyph.sprite, Transform::of(pen, 0, size, size), 1);
        pen.x += glyph.advance * size;
    }
}

void Canvas::line(Point from, Point to, double width, Colour colour) {
    shape(Mark::Kind::Line, std::array{from, to}, colour, width);
}

void Canvas::curve(Point from, Point bend, Point to, double width, Colour colour) {
    // A quadratic Bézier curve in 10 steps. From (0, 0) by the bend (10, 20) to (20, 0), its
    // middle is (10, 10).
    std::array<Point, kCurveSteps + 1> points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double t = double(i) / kCurveSteps;
        points[i] = mix(mix(from, bend, t), mix(bend, to, t), t);
    }
    shape(Mark::Kind::Line, points, colour, width);
}

void Canvas::ring(Point centre, double radius, double width, Colour colour) {
    auto points = unitCircle();
    for (Point& point : points) point = centre + point * radius;
    shape(Mark::Kind::Line, points, colour, width);
}

void Canvas::polygon(std::initializer_list<Point> convex, Colour colour) {
    shape(Mark::Kind::Polygon, {convex.begin(), convex.size()}, colour);
}

void Canvas::box(const Rect& rect, Colour colour, double cornerRadius) {
    // At most half the shorter side: a box of 100 by 20 with a corner radius of 15 gets 10.
    const double radius = std::min({cornerRadius, rect.width / 2, rect.height / 2});
    const Rect inner = rect.grown(-radius);
    const std::array<Point, 4> corners{
        {{inner.right(), inner.bottom()}, {inner.x, inner.bottom()}, {inner.x, inner.y}, {inner.right(), inner.y}}};
    if (radius <= 0) return shape(Mark::Kind::Polygon, corners, colour);

    constexpr std::size_t kQuarter = kCircleSteps / 4;
    std::array<Point, 4 * (kQuarter + 1)> points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::size_t corner = i / (kQuarter + 1);
        // Points 8 and 9 both take circle step 8, but around different corners, which makes the
        // straight edge between the arcs.
        points[i] = corners[corner] + unitCircle()[i - corner] * radius;
    }
    shape(Mark::Kind::Polygon, points, colour);
}

void Canvas::ellipse(Point centre, double radiusX, double radiusY, Colour colour) {
    auto points = unitCircle();
    for (Point& point : points) point = centre + Point{point.x * radiusX, point.y * radiusY};
    shape(Mark::Kind::Polygon, {points.data(), kCircleSteps}, colour);
}

// The recorded marks go through the current transform and opacity once more. The recording must
// not be this canvas's own list, which grows during the loop.
void Canvas::replay(const DrawList& recording) {
    for (const Mark& mark : recording.marks) {
        if (mark.kind == Mark::Kind::Picture) {
            put(*mark.sprite, mark.transform, mark.colour.alpha);
        } else {
            shape(mark.kind, recording.pointsOf(mark), mark.colour, mark.width);
        }
    }
}

void Canvas::put(const Sprite& sprite, const Transform& transform, double alpha) {
    const Mark mark{
        .colour = {0xffffff, std::min(1.0, alpha_ * alpha)}, .sprite = &sprite, .transform = transform_ * transform};
    // A mirrored picture has a negative determinant, hence `abs`; one squashed to nothing is
    // dropped.
    if (mark.colour.alpha > 0 && std::abs(mark.transform.determinant()) > 1e-6) list_.marks.push_back(mark);
}

void Canvas::shape(Mark::Kind kind, std::span<const Point> points, Colour colour, double width) {
    colour.alpha = std::min(1.0, colour.alpha * alpha_);
    if (colour.alpha <= 0) return;
    // The mark goes in before its points, because `firstPoint` is the list's size without them.
    // The width grows by the mean scale: fourfold under a scaling of 2 by 8.
    list_.marks.push_back({.kind = kind,
                           .colour = colour,
                           .firstPoint = list_.points.size(),
                           .pointCount = points.size(),
                           .width = width * transform_.scale()});
    for (const Point point : points) list_.points.push_back(transform_(point));
}

}  // namespace zoppel
