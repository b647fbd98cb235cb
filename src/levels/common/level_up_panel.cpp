/*
 * Builds the panel that drops in over the level when it is won, and draws its stars. Frame 1 is
 * the resting place; from frame 2 on, the frame number alone gives the position of the box and the
 * darkness of the veil, until the last frame stops the clip and lets presses through to it. The
 * level fills in the two numbers and sets the frame of mySmiley, and the looks read those frames
 * as they draw.
 */
#include "levels/common/level_up_panel.hpp"

#include <cmath>
#include <numbers>

#include "cast/person.hpp"
#include "cast/signs.hpp"
#include "kit/furnishings.hpp"
#include "runtime/stage.hpp"
#include "runtime/tween.hpp"

namespace zoppel {
namespace {

constexpr Frames kDroppingIn{2, 15};
constexpr Point kParked{400, -260};
constexpr Point kResting{400, 250};

// Gives 0 on frame 1, 1/14 on frame 2 and 1 on frame 15, so the box already moves on the first
// frame of the drop.
double shareDropped(const Clip& panel) {
    return (panel.currentFrame() - 1.0) / (kDroppingIn.last - 1);
}

ClipDef panelClip() {
    ClipDef panel("Levelup_503");
    for (int frame = kDroppingIn.first; frame <= kDroppingIn.last; ++frame) {
        panel.at(frame, [](Clip& self) {
            self.clip("scoreBox").position = mix(kParked, kResting, backOut(shareDropped(self)));
        });
    }
    // Used at both ends of the clip. Only the landed panel takes presses.
    const auto rest = [](bool takesPresses) {
        return [takesPresses](Clip& self) {
            self.stop();
            self.stage.pointerShown = true;
            self.mouseEnabled = takesPresses;
        };
    };
    const auto veil = [](Canvas& canvas, const Clip& self) {
        // The veil deepens with the drop: 0.25 on frame 8, and 0.5 at the end.
        canvas.box(Stage::kEverywhere, palette::kPlum.faded(0.5 * shareDropped(self)));
    };
    return panel.at(1, rest(false))
        .label(kDroppingIn.last, "end")
        .at(kDroppingIn.last, rest(true))
        .look(veil, kDroppingIn)
        .area(Stage::kEverywhere, kDroppingIn);
}

/// Stars that the bonus's alarm clock tips out, one after another, in an arc over the plus into the number: the
/// time left, paid in stars.
void pourStars(Canvas& canvas) {
    constexpr Point kFrom{30, 32};
    constexpr Point kOver{50, 6};
    constexpr Point kInto{76, 38};
    constexpr int kStars = 3;
    constexpr double kFlight = 42;
    for (int star = 0; star < kStars; ++star) {
        // The stars fly a third of the way apart, and each begins again after 42 units of time.
        const double t =
            std::fmod((static_cast<double>(canvas.time()) / kFlight) + (static_cast<double>(star) / kStars), 1.0);
        // Mixing the two mixes bends the path into a curve that is drawn towards kOver without
        // touching it: half way along it is at (51.5, 20.5).
        const Point at = mix(mix(kFrom, kOver, t), mix(kOver, kInto, t), t);
        const double size = 0.15 + 0.1 * std::sin(std::numbers::pi * t);
        // A star is opaque for the first four fifths of its flight, then fades to nothing.
        canvas.draw("hud/bonus_star", {.at = at, .angle = 200 * t, .scale = size, .alpha = std::min(1.0, 5 * (1 - t))});
    }
}

ClipDef scoreBoxClip() {
    const auto look = [](Canvas& canvas, const Clip& box) {
        // The test is for the exact point, so the box must be placed at kParked itself to stay
        // undrawn.
        if (box.position == kParked) return;
        canvas.draw("hud/panel");
        pourStars(canvas);
        drawPortrait(canvas, kPemmi, {.at = {-116, 22}, .angle = 6 * canvas.sway(24), .scale = 0.95}, faces::kJoyful);
    };
    return ClipDef().look(look);
}

ClipDef starsClip() {
    const auto look = [](Canvas& canvas, const Clip& stars) {
        // Frame 1 lights three stars and frame 3 lights one; calculateStar() uses the same 4 -
        // stars.
        if (stars.parent()->position != kParked) drawStars(canvas, {}, 4 - stars.currentFrame());
    };
    return ClipDef("mySmiley", 3).still().look(look);
}

}  // namespace

// Stars light up from the left: with `lit` at 2 the right one stays dark, and an unlit star
// neither twinkles nor sparkles.
void drawStars(Canvas& canvas, Point centre, int lit) {
    for (int i = 0; i < 3; ++i) {
        const Point at = centre + Point{(i - 1) * 84, i == 1 ? -14 : 0};
        const double twinkle = i < lit ? canvas.sway(28, i / 3.0) : 0;
        canvas.draw(i < lit ? Art("hud/star") : Art("hud/star_unlit"),
                    {.at = at, .angle = (i - 1) * 12 + 4 * twinkle, .scale = (i == 1 ? 1.1 : 0.9) + 0.04 * twinkle});
        if (i < lit) sparkles(canvas, at, 46);
    }
}

Levelup_503::Levelup_503(Stage& theStage)
    : Clip(theStage, panelClip()),
      scoreBox(place("scoreBox", scoreBoxClip(), kParked)),
      levelScore(scoreBox.add<TextField>("levelScore", {92, -14}, 32, 110)),
      bonusScore(scoreBox.add<TextField>("bonusScore", {104, 48}, 32, 110)),
      mySmiley(scoreBox.place("mySmiley", starsClip(), {0, -140})) {
    // Level::onDown() knows the button by this name.
    scoreBox.place("btnNext", pictureButton("hud/next", {112, 96}, "levelupbtn_519"), {0, 134});
}

}  // namespace zoppel
