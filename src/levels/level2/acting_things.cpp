// How the things of the kitchen look: the pot, the fire, the steam, the ant, the teapot and the name tags.

#include "cast/palette.hpp"
#include "levels/level2/acting.hpp"
#include "levels/level2/layout.hpp"
#include "runtime/clip.hpp"

namespace zoppel::level2 {
namespace {

// Draws the kitchen's props afresh on each call from a frame, a label, a tick count or a progress
// from 0 to 1, keeping no state in between. Looping effects such as bubbles and steam take their
// phase from canvas.time(), while one-off moves follow the frame, ticks or progress passed in.
// Labels tie the parts together: potContents names the states drawPot draws, and
// drawTrayOnTheTable hands drawTeapot the level's label with the ticks from
// ticksSinceTheTeapotCame. Drawing order is layering, later over earlier, and negative y is up.
constexpr Colour kWater{0xbfe6f7};
constexpr Colour kLeafTea{0xc94a62};
constexpr Colour kTea{0xd9365a};
constexpr Colour kFlameOut{0xff9f5a};
constexpr Colour kFlameIn{0x6fb5ff};

// "strawberry", "tea", "lookedinto" and any unknown label share the finished tea's colour.
Colour contentsColour(std::string_view contents) {
    if (contents == "water") return kWater;
    if (contents == "leaf") return kLeafTea;
    return kTea;
}

void drawBubbles(Canvas& canvas, Point at, double strength) {
    for (int i = 0; i < 3; ++i) {
        // The three bubbles run a third of a cycle apart, each cycle taking 14 units of time. Each
        // ring has faded out as its phase nears 1, so the jump back to 0 doesn't show.
        const double phase = std::fmod(static_cast<double>(canvas.time()) / 14.0 + i / 3.0, 1.0);
        const Point bubble = at + Point{-14 + 14.0 * i, -2 - 3 * phase};
        canvas.ring(bubble, 1.5 + 2 * phase * strength, 1.2, palette::kWhite.faded(1 - phase));
    }
}

}  // namespace

// Strength scales only the height of the five tongues, so at 0 they lie flat at full width. The
// blue is drawn second to sit inside the orange.
void drawFlame(Canvas& canvas, Point at, double strength) {
    for (int i = -2; i <= 2; ++i) {
        const double flicker = 1 + 0.18 * canvas.sway(9, 0.23 * i);
        // Tongues -2, 0 and 2 are the tall ones; -1 % 2 is -1 in C++, so the odd ones on both
        // sides get 7.
        const double height = (i % 2 == 0 ? 9 : 7) * strength * flicker;
        const Point foot = at + Point{7.0 * i, 0};
        canvas.polygon({foot + Point{-3.5, 0}, foot + Point{0, -height}, foot + Point{3.5, 0}}, kFlameOut);
        canvas.polygon({foot + Point{-2, 0}, foot + Point{0, -height * 0.55}, foot + Point{2, 0}}, kFlameIn);
    }
}

// The labels are string literals, so the returned view stays valid for good.
std::string_view potContents(int frame) {
    switch (frame) {
        case 1:
            return "water";
        case 3:
            return "leaf";
        case 4:
            return "strawberry";
        case 6:
            return "lookedinto";
        case 7:
            return "empty";
        default:
            // Frame 2 gives "blank", for which drawPot draws nothing; frame 5 and any frame not
            // listed count as "tea".
            return frame == 2 ? "blank" : "tea";
    }
}

// Everything after the group is placed relative to the pot and tilts with it. sunk runs from 0,
// just dropped in, to 1, settled; pass 1 for no splash, as the splash doesn't depend on the
// contents.
void drawPot(Canvas& canvas, Point at, std::string_view contents, double tilt, double sunk) {
    if (contents == "blank") return;
    const auto there = canvas.group({.at = at, .angle = tilt});
    canvas.draw("kitchen_things/pot");
    if (contents != "empty") {
        canvas.ellipse({0, -9.5}, 28, 5, contentsColour(contents));
        if (contents != "water") {
            for (const Point leaf : {Point{-14, -10}, Point{6, -9}, Point{16, -11}}) {
                canvas.ellipse(leaf, 4, 1.6, Colour{0x8a2440});
            }
        }
        // At sunk 0 the strawberry is 14 above its resting place, at 0.5 about 3 below it (-14 *
        // 0.5 * cos 2), and at 1 exactly on it.
        if (contents == "strawberry" || contents == "tea" || contents == "lookedinto") {
            // Just dropped in, it bobs down from the top and settles.
            const Point bob{0, -14 * (1 - sunk) * std::cos(4 * sunk)};
            canvas.draw("kitchen_things/strawberry", {.at = Point{-6, -12} + bob, .scale = 0.7});
        }
        drawBubbles(canvas, {0, -10}, contents == "lookedinto" ? 0.5 : 1);
    }
    // The rim comes after the contents so that its front edge covers them.
    canvas.draw("kitchen_things/pot_rim");
    // And the tea splashes up round it.
    if (sunk < 1) {
        for (int i = 0; i < 5; ++i) {
            // The drops fan out over angles -160 to -20 while the squared term pulls them down
            // ever faster: 7.5 at sunk 0.5, 30 at 1.
            const Point drop = Point{-6, -14} + polar(6 + 20 * sunk, -160 + 35.0 * i) + Point{0, 30 * sunk * sunk};
            canvas.ellipse(drop, 3.2, 4.2, kTea.faded(1 - sunk));
        }
    }
    // Looked into, the tea puffs up a warm cloud of steam.
    if (contents == "lookedinto") {
        for (int i = 0; i < 3; ++i) {
            const double rise = std::fmod(static_cast<double>(canvas.time()) / 18.0 + i / 3.0, 1.0);
            const double x = -12 + 12.0 * i + 5 * std::sin((rise + i) * 5);
            // The sine makes each puff invisible at both ends of its rise, hiding the jump from
            // top back to bottom.
            canvas.curve({x, -16 - 34 * rise}, {x + 9, -26 - 34 * rise}, {x - 3, -38 - 34 * rise}, 6 - 2 * rise,
                         palette::kWhite.faded(0.9 * std::sin(3.14159 * rise)));
        }
    }
}

void drawScentComing(const Act& act, Point from, Point nose) {
    // The pink of hibiscus in the steam.
    constexpr Colour kScent{0xf49ab0};
    // reach carries the tips from the source to the nose. The bend is taken from the current tip,
    // so it stays midway as the strands grow.
    const double reach = act.ease(1, 8);
    for (int i = 0; i < 2; ++i) {
        const Point wave{0, 10 * std::sin(act.frame / 4.0 + i * 2.0)};
        const Point to = mix(from, nose + Point{0, 6.0 * i}, reach);
        act.canvas.curve(from + Point{0, 8.0 * i}, mix(from, to, 0.5) + Point{0, -22} + wave, to, 6.5 - 1.5 * i,
                         kScent.faded(0.75));
    }
}

void drawKnobs(Canvas& canvas, bool turnedUp) {
    canvas.draw(turnedUp ? Art("kitchen/knobs_on") : Art("kitchen/knobs"), kStove);
}

int ticksSinceTheTeapotCame(const Clip& level) {
    // The finger sets it down as Pemmi's wish for the sieve comes up, and it stays plain until the sieve is on.
    const Clip& wish = level.clip("hint.hint");
    // The full count doubles as "already settled": drawTeapot then skips the landing and draws the
    // teapot at rest.
    if (!level.clip("teapot").isAt("plain") || !wish.isAt("h_sieve")) return kTicksToSetTheTeapotDown;
    return std::min(wish.ticksOnFrame(), kTicksToSetTheTeapotDown);
}

void drawTeapot(Canvas& canvas, Point at, std::string_view label, int ticksOnTheTable) {
    if (label == "blank") return;
    if (label == "plain" && ticksOnTheTable < kTicksToSetTheTeapotDown) {
        // It comes down from where the finger held it up, lands on its foot and rocks there a moment.
        constexpr double kHeldUp = 24;
        constexpr int kLanded = 5;
        const double t = ticksOnTheTable;
        const double down = std::min(1.0, t / kLanded);
        // Rocking starts from sin 0 at tick 5, so there is no jerk on landing, and the last factor
        // damps it towards 0 at the end of the count.
        const double rock = t < kLanded ? 0 : 6 * std::sin((t - kLanded) * 1.6) * (1 - t / kTicksToSetTheTeapotDown);
        // The shadow is drawn outside the groups so that it stays on the table, widening and
        // darkening as the teapot nears.
        canvas.ellipse(at + Point{0, 22}, 20 + 6 * down, 4 + 1.5 * down, palette::kPlum.faded(0.15 + 0.1 * down));
        // Squaring makes the fall speed up: at tick 2 the teapot is still about 20 of its 24 up,
        // at tick 4 under 9.
        const auto there = canvas.group({.at = at + Point{0, -kHeldUp * (1 - down * down)}});
        // Moving the origin to the foot and drawing the teapot 22 above it makes it rock on its
        // foot, not about its middle.
        const auto rocking = canvas.group({.at = {0, 22}, .angle = rock});
        return canvas.draw("kitchen_things/teapot", Point{0, -22});
    }
    const auto there = canvas.group({.at = at});
    if (label == "plain") return canvas.draw("kitchen_things/teapot");
    canvas.draw("kitchen_things/teapot_open");
    if (label == "withsieve") return canvas.draw("kitchen_things/sieve", {.at = {4, -15}, .scale = 0.8});
    canvas.draw("kitchen_things/teapot");
    for (int i = 0; i < 2; ++i) {
        const double rise = std::fmod(static_cast<double>(canvas.time()) / 40.0 + i * 0.5, 1.0);
        canvas.curve({-4.0 + 8 * i, -24 - 16 * rise}, {2.0 + 8 * i, -30 - 16 * rise}, {-2.0 + 8 * i, -38 - 16 * rise},
                     2.2, palette::kWhite.faded(0.8 * (1 - rise)));
    }
}

void drawTrayOnTheTable(Canvas& canvas, const Clip& level, bool withTeapot) {
    canvas.draw("kitchen_things/tray", kTray);
    // The visibility of the level's own clips decides which sweets are served, so nothing here has
    // to remember it.
    const auto has = [&](std::string_view sweet) { return level.clip(sweet).visible; };
    if (has("traypop")) canvas.draw("kitchen_things/cakepops", kCakepopsOnTheTray);
    if (has("traycupcake")) canvas.draw("kitchen_things/cupcake", kCupcakeOnTheTray);
    if (has("traycookies")) canvas.draw("kitchen_things/cookies", kCookiesOnTheTray);
    if (withTeapot) {
        drawTeapot(canvas, kTeapotOnTheTable, level.clip("teapot").currentLabel(), ticksSinceTheTeapotCame(level));
    }
}

void drawSteam(Canvas& canvas, int frame) {
    // Frames count from 1: frame 1 shows no steam, frame 6 half and frame 11 onwards full
    // strength.
    const double strength = std::min(1.0, (frame - 1) / 10.0);
    for (int i = 0; i < 3; ++i) {
        // Both the frame and the time drive the rise, so the steam keeps drifting when the frame
        // stands still.
        const double rise = std::fmod(frame / 24.0 + static_cast<double>(canvas.time()) / 60.0 + i / 3.0, 1.0);
        const double x = -14 + 14.0 * i + 6 * std::sin((rise + i) * 6);
        const Colour colour = palette::kWhite.faded(strength * 0.85 * std::sin(3.14159 * rise));
        canvas.curve({x, -20 - 40 * rise}, {x + 8, -30 - 40 * rise}, {x - 2, -42 - 40 * rise}, 5 - 2 * rise, colour);
    }
}

// The lift goes with the scale, 12 at 1.6 and 10 at 1.4; change them together or the foot leaves
// its spot.
void drawSugarCube(Canvas& canvas, Point at, bool stirred) {
    // It stands on the counter by its foot.
    canvas.draw(
        "kitchen_things/sugar_cube",
        {.at = at + Point{0, stirred ? -10.0 : -12.0}, .angle = stirred ? 18.0 : 0.0, .scale = stirred ? 1.4 : 1.6});
}

void drawAnt(Canvas& canvas, Point at, double step, bool withSugar) {
    // Big enough for a small child to see its legs, and its crumb of sugar held high on its back.
    constexpr double kSize = 2.4;
    // One whole step is one full swing of the legs. The absolute value below lifts the body twice
    // in it, and the crumb, placed from the body, bobs along.
    const double legs = std::sin(step * 2 * 3.14159);
    const Point body = at + Point{0, -1.5 * std::abs(legs)};
    canvas.draw("kitchen_things/ant", {.at = body, .angle = 4 * legs, .scale = kSize});
    if (withSugar) {
        canvas.draw("kitchen_things/sugar_cube", {.at = body + Point{-6, -17}, .angle = 10 * legs, .scale = 1.05});
    }
}

/// Up on top of the sugar cube, where the ant nibbles.
constexpr Point kOnTheCube{0, -34};

/// From behind the cube it climbs up on top, then nibbles at the sugar.
void drawAntComing(Canvas& canvas, int frame) {
    // The climb takes frames 1 to 21; at frame 11 the ant is still 11 below the top.
    const double up = std::clamp((frame - 1) / 20.0, 0.0, 1.0);
    // Positions are relative to the cube. The ant is drawn before it, so the cube hides the part
    // still behind; drawAntLeaving reverses the order to bring the ant in front.
    drawAnt(canvas, kOnTheCube + Point{0, 22 * (1 - up)}, frame / 6.0, false);
    drawSugarCube(canvas, {}, false);
    if (frame > 24) sparkles(canvas, kOnTheCube + Point{-4, -6}, 14);
}

/// With a crumb of sugar on its back it hops down off the cube and marches to the end of the counter.
void drawAntLeaving(Canvas& canvas, int frame) {
    drawSugarCube(canvas, {}, false);
    // The way down ends at frame 16, with the hop highest halfway and back to 0 on arrival. The
    // end point has kSugarCube subtracted because the cube is the origin here.
    const double away = std::clamp((frame - 1) / 15.0, 0.0, 1.0);
    const Point hop{0, -8 * std::sin(3.14159 * away)};
    drawAnt(canvas, mix(kOnTheCube + Point{0, -3}, kAntAtTheSugar - kSugarCube, away) + hop, frame / 5.0, true);
}

void drawNameTag(Canvas& canvas, Point offset, std::string_view words) {
    // The width is estimated from the length, not measured: "sugar" gives 63.5. size() counts
    // bytes, so a letter of two bytes in UTF-8 adds 19.
    const double width = 16 + 9.5 * static_cast<double>(words.size());
    const Point centre = offset + Point{0, -36};
    const auto tag = canvas.group({.at = centre, .scale = 1 + 0.03 * canvas.sway(30)});
    canvas.polygon({{-6, 11}, {0, 20}, {6, 11}}, palette::kPlum);
    canvas.box(Rect::around({}, width + 2 * palette::kOutline, 24 + 2 * palette::kOutline), palette::kPlum, 12);
    canvas.box(Rect::around({}, width, 24), palette::kCream, 10);
    // Drawn last of the shapes and starting inside the cream box, this covers the plum outline
    // where the tail joins.
    canvas.polygon({{-4, 10}, {0, 16}, {4, 10}}, palette::kCream);
    canvas.text(words, {0, 0}, 15);
}

// Any name but "incookies" and "incupcake" gets the cakepops. Art and place match those
// drawTrayOnTheTable uses for the same sweet.
ClipDef sweetInHands(std::string_view which, int putBack) {
    const Art art = which == "incookies"   ? Art("kitchen_things/cookies")
                    : which == "incupcake" ? Art("kitchen_things/cupcake")
                                           : Art("kitchen_things/cakepops");
    const Point onTray = which == "incookies"   ? kCookiesOnTheTray
                         : which == "incupcake" ? kCupcakeOnTheTray
                                                : kCakepopsOnTheTray;
    // The captures are copies because the look runs after this function has returned.
    return ClipDef(which).still().look([art, onTray, putBack](Canvas& canvas, const Clip& self) {
        // The clip must sit inside another Clip, whose frame is read here; from frame putBack on,
        // nothing is drawn.
        if (self.ancestor<Clip>()->currentFrame() < putBack) canvas.draw(art, onTray);
    });
}

}  // namespace zoppel::level2
