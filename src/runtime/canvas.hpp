#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "runtime/draw_list.hpp"
#include "runtime/ticks.hpp"

namespace zoppel {

/// Where and how something is put down. Its pivot comes to lie on `at`.
struct Place {
    Point at;
    double angle = 0;  ///< Degrees, clockwise.
    double scale = 1;
    double stretch = 1;  ///< Height against width.
    bool flip = false;   ///< Mirrored left to right.
    double alpha = 1;

    [[nodiscard]] Transform transform() const {
        return Transform::of(at, angle, flip ? -scale : scale, scale * stretch);
    }
};

enum class Align { Left, Centre, Right };

/// What a look paints on. It adds marks to a draw list and changes nothing else.
class Canvas {
public:
    /// Until it goes out of scope, everything is drawn inside the place that it was made for.
    class [[nodiscard]] Group {
    public:
        Group(Canvas& canvas, const Transform& transform, double alpha);
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;
        ~Group();

    private:
        Canvas& canvas_;
        Transform outerTransform_;
        double outerAlpha_;
    };

    Canvas(const ArtLibrary& art, DrawList& list, Ticks time) : art_(art), list_(list), time_(time) {}

    /// Ticks since the application started: the clock of breathing, blinking and flickering.
    [[nodiscard]] Ticks time() const { return time_; }
    /// Swings between -1 and 1, once in `period` ticks of that clock.
    [[nodiscard]] double sway(double period, double phase = 0) const;
    [[nodiscard]] const ArtLibrary& art() const { return art_; }

    Group group(const Place& place) { return {*this, place.transform(), place.alpha}; }

    void draw(Art art, const Place& place = {});
    void draw(Art art, Point at) { draw(art, Place{.at = at}); }
    /// One line of lettering. `at` is at half the height of its capitals.
    void text(std::string_view text, Point at, double size, Align align = Align::Centre);

    void line(Point from, Point to, double width, Colour colour);
    /// A line that leans towards `bend` on its way.
    void curve(Point from, Point bend, Point to, double width, Colour colour);
    void ring(Point centre, double radius, double width, Colour colour);

    void polygon(std::initializer_list<Point> convex, Colour colour);
    void box(const Rect& rect, Colour colour, double cornerRadius = 0);
    void ellipse(Point centre, double radiusX, double radiusY, Colour colour);

    /// Draws again what was drawn before.
    void replay(const DrawList& recording);

private:
    void put(const Sprite& sprite, const Transform& transform, double alpha);
    void shape(Mark::Kind kind, std::span<const Point> points, Colour colour, double width = 0);

    const ArtLibrary& art_;
    DrawList& list_;
    Ticks time_;
    Transform transform_;
    double alpha_ = 1;
};

}  // namespace zoppel
