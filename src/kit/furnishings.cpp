#include "kit/furnishings.hpp"

#include "cast/face.hpp"
#include "cast/palette.hpp"
#include "runtime/clip.hpp"
#include "runtime/stage.hpp"
#include "runtime/tween.hpp"

namespace zoppel {
namespace {

void drawGuide(Canvas& canvas, Point spot, GuideFrom from) {
    const double ripple = std::fmod(static_cast<double>(canvas.time()) / 20.0, 1);
    const double alpha = std::min(1.0, 2.5 - 2.5 * ripple);
    canvas.ring(spot, 14 + 18 * ripple, 6, palette::kCoral.faded(0.55 * alpha));
    canvas.ring(spot, 14 + 18 * ripple, 3, palette::kWhite.faded(alpha));

    // The hand comes from below, where it hides no face, unless the edge of the screen is in its way.
    const bool fromAbove =
        from == GuideFrom::Auto ? spot.y > 405 : from == GuideFrom::AboveRight || from == GuideFrom::AboveLeft;
    const bool fromLeft =
        from == GuideFrom::Auto ? spot.x > 735 : from == GuideFrom::BelowLeft || from == GuideFrom::AboveLeft;
    const double angle = (fromAbove ? -148.0 : -32.0) * (fromLeft ? -1 : 1);
    const Point bob = polar(2.5 + 2.5 * canvas.sway(20, 0.75), angle + 90);
    canvas.draw("hud/guide", {.at = spot + bob, .angle = angle, .flip = fromAbove != fromLeft});
}

void drawBar(Canvas& canvas, const Clip& bar) {
    constexpr double kLeft = -128;
    constexpr double kLength = 266;
    canvas.draw("hud/bar");
    const double end = kLeft + kLength * (bar.currentFrame() - 1) / (kFullBar - 1);
    canvas.line({kLeft - 10, 0}, {end, 0}, 17, palette::kPink);
    canvas.line({kLeft - 10, -4}, {end - 1, -4}, 3.5, palette::kWhite.faded(0.55));
    canvas.draw("hud/heart",
                {.at = {156, 0}, .scale = 1 + (bar.currentFrame() == kFullBar ? 0.12 : 0.03) * canvas.sway(16)});

    drawPortrait(canvas, kPemmi, {.at = {-152, 3}, .angle = 3 * canvas.sway(60), .scale = 0.42}, faces::kJoyful);
}

}  // namespace

ClipDef guideClip(const std::vector<GuideSpot>& spots) {
    ClipDef guide("hand");
    for (const GuideSpot& spot : spots) {
        guide.child("tip", ClipDef().area(Rect::around({}, 2, 2)), spot.frame, spot.at);
        guide.look([spot](Canvas& canvas, const Clip&) { drawGuide(canvas, spot.at, spot.from); }, spot.frame);
    }
    return guide.still().at(1, [](Clip& self) { self.ignorePresses(); });
}

ClipDef bighandcursorcopy_89() {
    const auto look = [](Canvas& canvas, const Clip& self) {
        // A finger needs no hand to show where it is, and one left behind would hide what the tap set going.
        if (const double shown = self.stage.cursorShown(); shown > 0) canvas.draw("hud/cursor", {.alpha = shown});
    };
    return ClipDef("bighandcursorcopy_89").still().look(look).at(1, [](Clip& self) { self.ignorePresses(); });
}

ClipDef happinessBar() {
    return ClipDef("gameBar", kFullBar).still().look(drawBar).area(Rect::around({}, 350, 36));
}

ClipDef iconButton(std::string_view className, Look picture, int guideFrame) {
    constexpr Frames kShown{2, 12};
    const auto look = [picture = std::move(picture)](Canvas& canvas, const Clip& button) {
        const auto popping =
            canvas.group({.scale = backOut((button.currentFrame() - 1) / 11.0) + 0.03 * canvas.sway(20)});
        canvas.draw("hud/icon_button");
        picture(canvas, button);
    };
    return ClipDef(className)
        .at(1, halt)
        .look(look, kShown)
        .area(Rect::around({}, 84, 84), kShown)
        .label(kShown.last, "end")
        .at(kShown.last, [guideFrame](Clip& button) {
            button.stop();
            button.mouseChildren = false;
            button.ancestor<Clip>()->clip("hand").gotoAndStop(guideFrame);
        });
}

ClipDef pictureButton(Art art, Point size, std::string_view className) {
    return ClipDef(className).still().picture(art).area(Rect::around({}, size.x, size.y)).at(1, [](Clip& button) {
        button.buttonMode = true;
        button.mouseChildren = false;
    });
}

}  // namespace zoppel
