#include "kit/furnishings.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "cast/face.hpp"
#include "cast/palette.hpp"
#include "runtime/clip.hpp"
#include "runtime/stage.hpp"
#include "runtime/tween.hpp"

namespace zoppel {
namespace {

/// The glove's outline, around its fingertip at the origin, pointing up.
constexpr std::array<Point, 12> kGloveOutline{{{0, -1},
                                               {-5, 4},
                                               {5, 4},
                                               {13, 16},
                                               {21, 20},
                                               {29, 26},
                                               {29, 40},
                                               {27, 59},
                                               {-3, 59},
                                               {-19, 26},
                                               {-12, 21},
                                               {-5, 22}}};
/// How far the fingertip reaches in over the edge of its thing.
constexpr double kTouch = 6;
/// How far at the most the fingertip goes out from the spot to the edge, on anything but a thin thing.
constexpr double kReach = 44;
/// A press area no thicker than this across the way that the fingertip comes is thin: the fingertip goes out along it
/// to its end however far that is, so that the glove lies beyond the end and not across the thing.
constexpr double kThin = 40;
/// What hiding all of the thing's picture counts for, as so much hidden; hiding a part counts for that share.
constexpr double kThingWeight = 2000;
/// What coming at a thin picture across its length counts for: there the glove lies all along it.
constexpr double kAlongThin = 1000;
/// What a box counts for when it lies near the top of someone standing, where her face is.
constexpr double kFaceWeight = 4;

struct Side {
    GuideFrom from;
    double angle;
    bool flip;
    Point outwards;  ///< From the spot towards the edge that the fingertip touches.
    double dearer;   ///< What coming from there costs of itself, as so much hidden.
};

// From below the glove hides no face; from beside it may hide a neighbour's; from above, the head of whoever sits or
// stands behind the thing, so it comes from there only where the others hide much more.
constexpr std::array<Side, 6> kSides{{
    {GuideFrom::BelowRight, -32, false, {0, 1}, 0},
    {GuideFrom::BelowLeft, 32, true, {0, 1}, 40},
    {GuideFrom::Right, -70, false, {1, 0}, 80},
    {GuideFrom::Left, 70, true, {-1, 0}, 120},
    {GuideFrom::AboveRight, -148, true, {0, -1}, 1500},
    {GuideFrom::AboveLeft, 148, false, {0, -1}, 1540},
}};

double overlap(const Rect& a, const Rect& b) {
    const double width = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const double height = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
    return width > 0 && height > 0 ? width * height : 0;
}

/// The fingertip, moved out from the spot to just inside the thing's edge on that side.
Point touching(Point spot, const std::optional<Rect>& thing, Point outwards) {
    if (!thing) return spot;
    const auto reach = [](double from, double edge, double way, double thickness) {
        const double out = std::max((edge - from) * way - kTouch, 0.0);
        return from + way * (thickness <= kThin ? out : std::min(out, kReach));
    };
    if (outwards.x != 0) {
        return {reach(spot.x, outwards.x > 0 ? thing->right() : thing->x, outwards.x, thing->height), spot.y};
    }
    return {spot.x, reach(spot.y, outwards.y > 0 ? thing->bottom() : thing->y, outwards.y, thing->width)};
}

GuidePose posed(const Side& side, Point tip) {
    const Transform laid = Place{.at = tip, .angle = side.angle, .flip = side.flip}.transform();
    Rect covers{tip.x, tip.y, 0, 0};
    for (const Point corner : kGloveOutline) covers = covers.joined(Rect{laid(corner).x, laid(corner).y, 0, 0});
    // Its shadow, and the bob away from the tip.
    return {tip, side.angle, side.flip, covers.grown(4), side.from};
}

/// How much of the glove lies off the screen, in whole square units, so that a glove wholly on the screen counts 0
/// and not a rounding's crumb: which side the glove takes must not hang on how one build or another rounds.
double offScreen(const GuidePose& pose) {
    return std::round(pose.covers.width * pose.covers.height - overlap(pose.covers, Stage::kWideArea));
}

/// What the glove hides there: the boxes of what can be pressed, and the top of anyone standing more. Of the thing
/// itself the share of its picture that it hides counts, and its top: a small or thin thing is hidden by the glove's
/// finger alone, while over someone big, or a table, the glove may lie on her lower half rather than on what stands
/// beside her.
double hidden(const GuidePose& pose, const std::optional<Rect>& thing, const std::optional<Rect>& picture,
              const std::vector<Rect>& around) {
    double cost =
        picture ? kThingWeight * overlap(pose.covers, *picture) / std::max(picture->width * picture->height, 1.0) : 0;
    for (const Rect& box : around) {
        if (box != thing) cost += overlap(pose.covers, box);
        if (box.height > 1.3 * box.width) {
            cost += kFaceWeight * overlap(pose.covers, {box.x, box.y, box.width, box.height * 0.4});
        }
    }
    return cost;
}

/// The box of a thing that takes presses, unless it fills most of the screen, as what catches presses everywhere.
std::optional<Rect> boxOf(const Node& node) {
    const auto box = node.mouseEnabled ? node.bounds() : std::nullopt;
    return box && box->width * box->height < Stage::kWideArea.width * Stage::kWideArea.height / 2 ? box : std::nullopt;
}

/// The boxes of everything on the stage that a press would land on, but those that fill most of the screen.
void collectPressable(const Node& node, std::vector<Rect>& boxes) {
    if (!node.visible) return;
    if (!node.mouseChildren || node.children().empty()) {
        if (const auto box = boxOf(node)) boxes.push_back(*box);
        return;
    }
    for (const auto& child : node.children()) collectPressable(*child, boxes);
}

/// Around what a thing draws, on the stage: a small or thin picture within the finger-sized area that takes its
/// presses.
std::optional<Rect> pictureOf(const Node& node, const ArtLibrary& art, Ticks time) {
    DrawList drawn;
    Canvas canvas(art, drawn, time);
    {
        const Canvas::Group onStage(canvas, node.parent() ? node.parent()->toStage() : Transform{}, 1);
        node.render(canvas);
    }
    std::optional<Rect> picture;
    for (const Mark& mark : drawn.marks) {
        if (mark.sprite) picture = mark.transform.around(mark.sprite->extent).joined(picture);
    }
    return picture;
}

void drawGuide(Canvas& canvas, const Clip& guide, Point spot, GuideFrom from) {
    const Transform toStage = guide.toStage();
    const Point onStage = toStage(spot);
    // Presses pass through the guide, so what lies under its spot is the thing it points at.
    const Node* thing = guide.stage.nodeAt(onStage);
    std::vector<Rect> around;
    collectPressable(guide.stage.root(), around);
    const auto box = thing ? boxOf(*thing) : std::nullopt;
    const GuidePose pose =
        layGuide(onStage, box, around, from, box ? pictureOf(*thing, canvas.art(), canvas.time()) : box);
    const Point tip = toStage.inverse()(pose.tip);

    // The ripple spreads from the fingertip behind the hand, and not over the thing.
    const double ripple = std::fmod(static_cast<double>(canvas.time()) / 20.0, 1);
    const double alpha = std::min(1.0, 2.5 - 2.5 * ripple);
    const double radius = 14 + 18 * ripple;
    const Point centre = tip + polar(radius - 4, pose.angle + 90);
    canvas.ring(centre, radius, 6, palette::kCoral.faded(0.55 * alpha));
    canvas.ring(centre, radius, 3, palette::kWhite.faded(alpha));

    const Point bob = polar(2.5 + 2.5 * canvas.sway(20, 0.75), pose.angle + 90);
    canvas.draw("hud/guide", {.at = tip + bob, .angle = pose.angle, .flip = pose.flip});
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

GuidePose layGuide(Point spot, const std::optional<Rect>& thing, const std::vector<Rect>& around, GuideFrom from,
                   const std::optional<Rect>& picture) {
    // Kept on the screen first; then a side named for the spot; then what hides least.
    using Cost = std::tuple<double, bool, double>;
    const auto alongThin = [&picture](Point outwards) {
        if (!picture) return false;
        return outwards.y != 0 ? picture->width > 2 * picture->height : picture->height > 2 * picture->width;
    };
    std::optional<GuidePose> best;
    Cost least;
    for (const Side& side : kSides) {
        const GuidePose pose = posed(side, touching(spot, thing, side.outwards));
        const double dearer = side.dearer + (alongThin(side.outwards) ? kAlongThin : 0);
        const Cost cost{offScreen(pose), side.from != from, hidden(pose, thing, picture, around) + dearer};
        if (!best || cost < least) best = pose, least = cost;
    }
    return *best;
}

ClipDef guideClip(const std::vector<GuideSpot>& spots) {
    ClipDef guide("hand");
    for (const GuideSpot& spot : spots) {
        guide.child("tip", ClipDef().area(Rect::around({}, 2, 2)), spot.frame, spot.at);
        guide.look([spot](Canvas& canvas, const Clip& self) { drawGuide(canvas, self, spot.at, spot.from); },
                   spot.frame);
    }
    return guide.still().at(1, [](Clip& self) { self.ignorePresses(); });
}

ClipDef bighandcursorcopy_89() {
    const auto look = [](Canvas& canvas, const Clip& self) {
        // A finger needs no hand to show where it is, and one left behind would hide what the tap set going.
        if (self.stage.cursorShown()) canvas.draw("hud/cursor");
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
