/*
 * Draws a head as layered pictures, placed by its pose and by the clock. Head::drawBack lays down
 * the back hair and Head::draw puts ears, head, features and front hair over it, so they run in
 * that order and a body may be drawn between them; drawPortrait runs both for a head without a
 * body. The features share one group that is moved by the head's shift and scaled to the face, so
 * they travel together. Blinks and tears come from the canvas time, so nothing is remembered
 * between pictures.
 */
#include "cast/face.hpp"

#include <array>

#include "cast/limb.hpp"

namespace zoppel {
namespace {

struct MouthArt {
    Art line;
    Art lipstick;
};

// Indexed by the value of `Mouth`, so the rows must keep that enum's order.
constexpr std::array<MouthArt, 12> kMouths{{
    {"face/smile", "face/smile_lips"},
    {"face/grin", "face/grin_lips"},
    {"face/laugh", "face/laugh_lips"},
    {"face/oh", "face/oh_lips"},
    {"face/gasp", "face/gasp_lips"},
    {"face/frown", "face/frown_lips"},
    {"face/wail", "face/wail_lips"},
    {"face/flat", "face/flat_lips"},
    {"face/kiss", "face/kiss_lips"},
    {"face/chew", "face/chew_lips"},
    {"face/yuck", "face/yuck_lips"},
    {"face/lick", "face/lick_lips"},
}};

/// Where the right brow lies, for each of `Brows`.
constexpr std::array<Place, 4> kBrows{{
    {.at = {18, -15.5}, .angle = 3},
    {.at = {18, -18}, .angle = 4},
    {.at = {17, -16}, .angle = 22},
    {.at = {14.5, -14.5}, .angle = -30},
}};

void drawEye(Canvas& canvas, const Head& head, const Who& who, Side side) {
    Eyes eyes = head.face.eyes;
    // The wink is settled before the blink, so its open left eye can still blink.
    if (eyes == Eyes::Wink) eyes = side == Side::Right ? Eyes::Happy : Eyes::Open;
    if (eyes == Eyes::Open && blinks(canvas, who.rhythm)) eyes = Eyes::Shut;

    // The eye that turns away is seen from the side, and so is narrower.
    const double narrowing = 1 - 0.14 * std::max(0.0, head.turn * sign(side));
    const double size = eyes == Eyes::Wide ? 1.13 : 1;
    // At turn 1 the right eye has narrowing 0.86 and moves in to x = 17 * 0.93 = 15.81, while the
    // left eye stays at -17.
    const Place eye{.at = {kEyeOnFace.x * sign(side) * (0.5 + narrowing / 2), kEyeOnFace.y},
                    .scale = size * narrowing,
                    .stretch = 1 / narrowing,
                    .flip = side == Side::Left};
    if (eyes == Eyes::Shut) return canvas.draw("face/eye_shut", eye);
    if (eyes == Eyes::Happy) return canvas.draw("face/eye_happy", eye);
    if (eyes == Eyes::Squeezed) return canvas.draw("face/eye_squeezed", eye);

    canvas.draw("face/eye", eye);
    if (who.lashes) canvas.draw("face/lashes", eye);
    const Point glance{head.gaze.x * 2.1 - 0.4 * sign(side), 0.5 + head.gaze.y * 1.9};
    // Leaves out `size`, so the pupil does not grow in a wide eye.
    canvas.draw("face/pupil", {.at = eye.at + glance, .scale = narrowing, .stretch = 1 / narrowing});
}

void drawTears(Canvas& canvas, Side side) {
    for (const double phase : {0.0, 0.5}) {
        // Two tears run half a cycle apart, 14 ticks each. The added 1 keeps the left side's -0.12
        // from making the share negative at time 0.
        const double fallen = std::fmod(static_cast<double>(canvas.time()) / 14.0 + phase + 0.12 * sign(side) + 1, 1);
        const Point at{sign(side) * (25 + 26 * fallen), 5 - 14 * fallen + 44 * fallen * fallen};
        // Alpha stays at 1 or more until three quarters of the fall, then runs down to 0.
        canvas.draw("face/tear", {.at = at, .angle = -sign(side) * 50 * (1 - fallen), .alpha = 4 - 4 * fallen});
    }
}

void drawFeatures(Canvas& canvas, const Head& head, const Who& who, const Outfit& outfit) {
    const auto features = canvas.group({.at = head.shift() * who.build.faceScale, .scale = who.build.faceScale});
    for (const Side side : kSides) {
        const double away = std::max(0.0, head.turn * sign(side));
        canvas.draw(outfit.cheeks ? "face/cheek_rosy" : "face/cheek", Point{sign(side) * (27 - 5 * away), 15});
        drawEye(canvas, head, who, side);

        const Place& brow = kBrows[static_cast<std::size_t>(head.face.brows)];
        // The brow on the side the head turns to moves in by up to one unit: from 18 to 17 on the
        // right at turn 1.
        canvas.draw("face/brow", {.at = {brow.at.x * sign(side) - away * head.turn, brow.at.y},
                                  .angle = brow.angle * sign(side),
                                  .flip = side == Side::Left});
    }
    canvas.draw("face/nose", Point{head.turn * 2, 11.5});

    const MouthArt& mouth = kMouths[static_cast<std::size_t>(head.face.mouth)];
    const Place atMouth{.at = kMouthOnFace, .flip = head.turn < 0};
    if (outfit.smear > 0) canvas.draw("face/smear", {.at = kMouthOnFace, .alpha = outfit.smear});
    if (outfit.lipstick) canvas.draw(mouth.lipstick, atMouth);
    canvas.draw(mouth.line, atMouth);

    if (!head.face.tears) return;
    for (const Side side : kSides) drawTears(canvas, side);
}

}  // namespace

// Shut for the last 3 ticks of every 83. With rhythm 23 that is at times 57, 58 and 59.
bool blinks(const Canvas& canvas, int rhythm) {
    return (canvas.time() + rhythm) % 83 >= 80;
}

void drawPortrait(Canvas& canvas, const Who& who, const Place& place, const Face& face, const Outfit& outfit) {
    const auto there = canvas.group(place);
    const Head head{.face = face};
    head.drawBack(canvas, who);
    head.draw(canvas, who, outfit);
}

void Head::drawBack(Canvas& canvas, const Who& who) const {
    canvas.draw({who.sheet, "hair_back"}, Point{-turn * 2, 0.6 * canvas.sway(50, 0.8)});
}

void Head::draw(Canvas& canvas, const Who& who, const Outfit& outfit) const {
    for (const Side side : kSides) {
        // Both ears shift against the turn, the one on the side turned to by far more. A child's
        // ears at turn 1 lie at 39 and -43 instead of 43.5 and -43.5.
        const Point ear{sign(side) * who.build.headWidth + turn * (turn * sign(side) > 0 ? -4.5 : 0.5), 7};
        canvas.draw({who.sheet, "ear"}, {.at = ear, .scale = who.build.faceScale, .flip = side == Side::Left});
        if (outfit.earrings)
            canvas.draw("pemmi/earring", {.at = ear + Point{sign(side) * 3, 6}, .angle = 6 * canvas.sway(30)});
    }
    canvas.draw({who.sheet, "head"});
    drawFeatures(canvas, *this, who, outfit);

    // Only a downward nod moves the fringe, and the tiara is placed from it so that the two stay
    // together.
    const Point fringe{turn * 1.6, std::max(0.0, nod) * 1.5};
    canvas.draw({who.sheet, "hair_front"}, fringe);
    if (outfit.tiara) canvas.draw("pemmi/tiara", fringe + Point{turn * 2, -38});
}

}  // namespace zoppel
