/*
 * Turns a list of thoughts into a bubble clip that pops up, calls back once it is open, and paints
 * a cloud with a trail of puffs to its owner. The wished-for thought is the current frame of the
 * child `hint`: `demandClip` lays its frames out in the order of the list, and `thought` turns the
 * frame back into an index. `area` and `paint` both go through `thought`, so an empty bubble draws
 * nothing. The vignette makers return closures that run later, inside `paint`, around the cloud's
 * centre.
 */
#include "levels/common/bubble.hpp"

#include <cmath>

#include "cast/face.hpp"
#include "cast/palette.hpp"

namespace zoppel {
namespace {

// Half the cloud's width and height. The press area and the start of the puff trail both rest on
// it, so it has to match the drawn cloud.
constexpr Point kCloudRadius{57, 45};
constexpr int kPoppingFrame = 2;
constexpr int kOpenFrame = 3;

// `popUp` enters at frame 2, which has no action; the clip plays on to frame 3, halts there and
// calls `opened`. Frame 1 halts too, so a new bubble stays empty until it is told to play.
ClipDef bubbleClip(std::string_view className, std::function<void()> opened) {
    return ClipDef(className)
        .at(1, halt)
        .label(kOpenFrame, "end")
        .at(kOpenFrame, halt)
        .at(kOpenFrame, [opened = std::move(opened)](Clip&) { opened(); })
        .area(Rect::around({}, 2 * kCloudRadius.x, 2 * kCloudRadius.y), {kPoppingFrame, kOpenFrame});
}

/// Frame 1 is no demand at all; each thought has the next one.
ClipDef demandClip(const BubbleDef& def) {
    // The first thought gets frame 2, the second frame 3 and so on. `Bubble::thought` counts on
    // exactly this order.
    ClipDef demands(def.className);
    for (const Thought& thought : def.thoughts) demands.label(demands.totalFrames() + 1, thought.label);
    return demands.still();
}

void drawPuff(Canvas& canvas, Point at, double radius) {
    canvas.ellipse(at, radius + palette::kOutline, radius + palette::kOutline, palette::kPlum);
    canvas.ellipse(at, radius, radius, palette::kWhite);
}

}  // namespace

Vignette thing(Art art, double angle) {
    return [art, angle](Canvas& canvas) {
        // The box is that of the turned picture, so a long thing lying aslant is still measured by
        // the room it takes up.
        const Rect box = Place{.angle = angle}.transform().around(canvas.art().sprite(art).extent);
        // A box of 152 by 62 gives min(0.5, 1, 1.6) = 0.5; one of 20 by 20 would allow 3.1 but
        // stops at 1.6, so small things are not blown up to fill the cloud.
        const double scale = std::min({76 / box.width, 62 / box.height, 1.6});
        canvas.draw(art, {.at = box.centre() * -scale, .angle = angle, .scale = scale});
    };
}

Vignette headOf(const Who& who, const Outfit& outfit) {
    // `who` is held by reference and must outlive the vignette; the outfit is copied.
    return [&who, outfit](Canvas& canvas) {
        drawPortrait(canvas, who, {.at = {0, 6}, .scale = 0.68}, faces::kGlad, outfit);
    };
}

Vignette errand(Vignette what, Vignette where) {
    return [what = std::move(what), where = std::move(where)](Canvas& canvas) {
        {
            // The inner braces end each group before the next begins, so the two placements do not
            // add up. `what` comes second and lies on top where they overlap.
            const auto there = canvas.group({.at = {15, 15}, .scale = 0.72});
            where(canvas);
        }
        {
            const auto here = canvas.group({.at = {-21, -10}, .scale = 0.6});
            what(canvas);
        }
        drawArrow(canvas, {17, -19}, 50);
    };
}

void drawArrow(Canvas& canvas, Point at, double degrees) {
    canvas.draw("hud/arrow", {.at = at + polar(2 * canvas.sway(16), degrees), .angle = degrees});
}

void drawTap(Canvas& canvas, Point at) {
    // A child's bare finger, so that nobody takes it for the guide's white glove in the room.
    constexpr Point kFingertip{16, -3};            // From the palm, in the picture of the hand.
    const Place hand{.angle = 118, .scale = 1.2};  // Pointing down and to the left, from above on the right.
    // At 1 the fingertip is on the spot and the ring has its widest radius, 12; at 0 the finger is
    // drawn back by 4 and the ring has shrunk to 4.
    const double press = 0.5 + 0.5 * canvas.sway(16);
    canvas.ring(at, 4 + 8 * press, 2, palette::kCoral.faded(1 - press));
    const Point tip = at + polar(4 * (1 - press), hand.angle + 180);
    // The picture is placed by its palm, so the turned and scaled fingertip offset is taken off to
    // bring the fingertip itself to `tip`.
    canvas.draw("pemmi/hand_point",
                {.at = tip - hand.transform()(kFingertip), .angle = hand.angle, .scale = hand.scale});
}

Bubble::Bubble(Stage& theStage, const BubbleDef& def, std::function<void()> opened, bool* ownerWaits)
    : Clip(theStage, bubbleClip(def.className, std::move(opened))),
      hint(place("hint", demandClip(def))),
      thoughts_(def.thoughts),
      ownerWaits_(ownerWaits) {}

void Bubble::popUp() {
    show();
    gotoAndPlay(kPoppingFrame);
}

void Bubble::showNow(std::string_view label) {
    // The label may follow the pop-up because `opened` runs only at frame 3; by then `demand`
    // already names the new wish.
    popUp();
    hint.gotoAndStop(label);
}

void Bubble::grant() {
    // Hiding leaves the frame and the hint alone, so `demand` still answers while `isOpen` turns
    // false.
    hide();
    if (ownerWaits_) *ownerWaits_ = false;
}

const Thought* Bubble::thought() const {
    if (currentFrame() == 1 || hint.currentFrame() == 1) return nullptr;
    // Hint frame 2 is index 0, frame 4 is index 2. Frame 1 must be ruled out first, or the
    // unsigned subtraction would wrap round.
    return &thoughts_[static_cast<std::size_t>(hint.currentFrame()) - 2];
}

std::optional<Rect> Bubble::area() const {
    std::optional<Rect> box = Clip::area();
    const Thought* floating = thought();
    if (!box || !floating) return box;
    // The offset is in room units but the area is in the bubble's own, so it is divided by the
    // scale: with `scaleX` -1, a cloud 30 to the right is at -30 here. Neither scale may be zero.
    return Rect{box->x + floating->cloud.x / scaleX, box->y + floating->cloud.y / scaleY, box->width, box->height};
}

void Bubble::paint(Canvas& canvas) const {
    const Thought* floating = thought();
    if (!floating) return;
    const Thought& thought = *floating;
    const Point aside{thought.cloud.x / scaleX, thought.cloud.y / scaleY};
    // Undoes the bubble's mirroring and moves the origin to the cloud's centre; everything below
    // is drawn in room directions from there.
    const Canvas::Group upright(canvas, Transform::of(aside, 0, 1 / scaleX, 1 / scaleY), 1);

    const Point centre = position + thought.cloud;
    const Point way = polar(1, heading(centre, thought.owner));
    // Distance from the centre to the edge of the ellipse in the owner's direction: 57 straight
    // sideways, 45 straight up or down, about 50 at 45 degrees.
    const double rim = 1 / Point{way.x / kCloudRadius.x, way.y / kCloudRadius.y}.length();
    const double toTheOwner = (thought.owner - centre).length() - rim;
    const double gap = std::clamp(toTheOwner, 16.0, 34.0);
    drawPuff(canvas, way * (rim + 0.8 * gap), 1.4 + gap / 16);
    drawPuff(canvas, way * (rim + 0.25 * gap), 3 + gap / 12);
    // Where the owner is further off, the trail goes on in ever smaller puffs until it reaches her head.
    constexpr double kStride = 24;
    const double from = rim + 0.8 * gap;
    // With 100 to go, the gap is 34 and (100 - 34) / 24 gives 2 further puffs. They stand 29 and
    // 58 beyond the small puff, and the 0.5 in the divisor keeps the last one short of the head. A
    // near owner gives zero or less, and the loop does not run.
    const int further = static_cast<int>((toTheOwner - gap) / kStride);
    for (int puff = 1; puff <= further; ++puff) {
        const double along = (rim + toTheOwner - from) * puff / (further + 0.5);
        drawPuff(canvas, way * (from + along), (1.4 + gap / 16) * std::pow(0.87, puff));
    }

    // On opening, the cloud overshoots to 1.1 times its size and swings back to 1, nearly still
    // after ten ticks. The picture is drawn in the same group and moves along.
    const double wobble = 0.1 * std::exp(-ticksOnFrame() / 2.5) * std::cos(ticksOnFrame() * 0.9);
    const double scale = currentFrame() == kPoppingFrame ? 0.6 : 1 + wobble;
    const auto cloud = canvas.group({.at = {0, 1.2 * canvas.sway(44)}, .scale = scale});
    canvas.draw("hud/cloud");
    thought.picture(canvas);
}

}  // namespace zoppel
