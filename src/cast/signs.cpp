/*
 * Draws small animated signs and a floor shadow straight onto the canvas. The functions keep no
 * state: movement comes from the canvas, through its sway or through cycle, so they have to be
 * called again for each picture.
 */
#include "cast/signs.hpp"

#include "cast/palette.hpp"

namespace zoppel {
namespace {

/// Runs from 0 to 1 over and over.
double cycle(const Canvas& canvas, double period, double phase) {
    // The phase is a share of the period: at time 13, period 26 and phase 1/3 the result is 0.83.
    return std::fmod(static_cast<double>(canvas.time()) / period + phase, 1);
}

}  // namespace

void sparkles(Canvas& canvas, Point centre, double radius) {
    for (int i = 0; i < 6; ++i) {
        const Point at = centre + polar(radius * (i % 2 == 0 ? 1 : 0.8), 60 * i + 17);
        canvas.draw("signs/sparkle", {.at = at, .scale = 0.6 + 0.4 * canvas.sway(12, i * 0.37)});
    }
}

void floatUp(Canvas& canvas, Art sign, Point from) {
    for (int i = 0; i < 3; ++i) {
        const double risen = cycle(canvas, 26, i / 3.0);
        const Point drift{(i - 1) * 18 * risen + 3 * canvas.sway(13, i * 0.3), -44 * risen};
        // The alpha drops below 1 only after two thirds of the rise, and reaches 0.6 at 0.8.
        canvas.draw(sign,
                    {.at = from + drift, .angle = (i - 1) * 14.0, .scale = 0.5 + 0.45 * risen, .alpha = 3 - 3 * risen});
    }
}

void bob(Canvas& canvas, Art sign, Point at) {
    canvas.draw(sign, {.at = at + Point{0, 2 * canvas.sway(10)}, .angle = 8 * canvas.sway(16)});
}

void soundWaves(Canvas& canvas, Point from, double degrees) {
    for (int i = 0; i < 3; ++i) {
        const double spread = cycle(canvas, 12, i / 3.0);
        const double radius = 6 + 20 * spread;
        // The middle point lies 18% further out, which bends the arc outwards.
        canvas.curve(from + polar(radius, degrees - 32), from + polar(radius * 1.18, degrees),
                     from + polar(radius, degrees + 32), 2.2, palette::kPlum.faded(0.9 - 0.7 * spread));
    }
}

void shadow(Canvas& canvas, Point on, double radius) {
    canvas.ellipse(on, radius, radius * 0.18, palette::kShadow);
}

}  // namespace zoppel
