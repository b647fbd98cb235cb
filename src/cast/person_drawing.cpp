// Drawing a posed person, from the shadow up.

#include <array>

#include "cast/person.hpp"
#include "cast/signs.hpp"

namespace zoppel {
namespace {

// For each of `Grip`.
constexpr std::array<std::string_view, 4> kHands{"hand", "hand_open", "hand_fist", "hand_point"};
constexpr std::array<Art, 4> kGloves{"pemmi/glove", "pemmi/glove_open", "pemmi/glove_fist", "pemmi/glove_point"};
// Drawn at the same place as the bare hand, so the order of `Grip` must hold here too.
constexpr std::array<Art, 4> kNails{"pemmi/nails", "pemmi/nails_open", "pemmi/nails_fist", "pemmi/nails_point"};

// Above the floor.
constexpr double kAnkleHeight = 8;
/// How far below the seat a seated grown-up's ankles are.
constexpr double kShinLength = 46;

/// For a part that is drawn pointing to the right, on a limb of that side.
Place along(Point at, double degrees, Side side, double scale) {
    return {.at = at, .angle = degrees, .scale = scale, .stretch = sign(side)};
}

}  // namespace

void Person::draw() const {
    drawBody();
    drawArms();
}

// Paints from back to front: shadow, back hair, legs, body, head. The head's space is opened
// twice, since its hair lies behind the body and its face in front.
void Person::drawBody() const {
    Canvas& canvas = *canvas_;
    const bool grownUp = who_->build.grownUp;
    const bool seated = stance_ == Stance::Seated;
    // A small child's legs stick out in front of her frock when she sits.
    const bool legsInFront = seated && !grownUp;

    // Shrinks as the figure rises: a child at lift 22 has about 27.7 in place of 35, and 20 is the
    // least.
    if (stance_ != Stance::Dangling) shadow(canvas, at_, scale_ * std::max(20.0, (grownUp ? 42 : 35) - lift_ / 3));
    {
        const auto head = onHead();
        head_.drawBack(canvas, *who_);
    }
    if (!legsInFront) {
        for (const Side side : kSides) drawLeg(side);
    }
    {
        const Canvas::Group body(canvas, bodySpace(), 1);
        canvas.draw(outfit_.gown ? Art("pemmi/gown") : Art(who_->sheet, seated && grownUp ? "body_seated" : "body"));
        if (outfit_.necklace) canvas.draw("pemmi/necklace");
        if (outfit_.wand && !wandInHand()) canvas.draw("pemmi/wand", {.at = {17, -16}, .angle = 58, .scale = 0.85});
    }
    if (legsInFront) {
        for (const Side side : kSides) drawLeg(side);
    }
    const auto head = onHead();
    head_.draw(canvas, *who_, outfit_);
}

void Person::drawLeg(Side side) const {
    Canvas& canvas = *canvas_;
    const Build& build = who_->build;
    // Legs use the root space and not the body's, so leaning does not drag the feet off the floor.
    const Canvas::Group root(canvas, rootSpace(), 1);
    const double s = sign(side);
    const Point hip = hips() + Point{s * build.hipWidth, 4};
    // Mirrors x, so that a positive offset puts either foot outwards.
    const Point step{s * feet_[side].x, feet_[side].y};

    if (stance_ == Stance::Seated && !build.grownUp) {
        const Point foot = hip + step + Point{s * 4, 19 + 1.6 * beat(34, s * 0.25)};
        // A length of 0 leaves no slack and no bow, so the leg is a straight stub.
        Limb::between(hip + Point{0, 5}, foot, 0, {}).draw(canvas, who_->legWidth, who_->legs);
        return canvas.draw(outfit_.shoes ? Art("pemmi/party_sole") : Art(who_->sheet, "sole"),
                           {.at = foot, .angle = s * 14});
    }

    // The distance from hip to ankle when standing: 30 - 8 - 4 = 18 for a child.
    const double length = build.hipHeight - kAnkleHeight - 4;
    // A leap takes the ankles up with the hips, but a crouch leaves them on the floor. At lift -4
    // a child's hip and ankle are only 14 apart, and the spare 4 bends the knee.
    Point ankle{hip.x, -kAnkleHeight - std::max(0.0, lift_)};
    if (stance_ == Stance::Seated) ankle.y = kShinLength;
    if (stance_ == Stance::Dangling) ankle = hip + Point{5 * beat(14, s * 0.25), length};
    ankle = ankle + step;

    const Side toes = walking_.value_or(side);
    // Knees bend only when standing and walking, crouching or raising that foot. Limb::between()
    // multiplies the direction by 3, so a third of the bow arrives there as 0.5, towards the toes.
    const double bow = stance_ == Stance::Standing && (walking_ || lift_ < 0 || step.y < 0) ? 0.5 : 0;
    Limb::between(hip, ankle, length * (bow > 0 ? 1 : 0), {sign(toes) * bow / 3, 0})
        .draw(canvas, who_->legWidth, who_->legs);
    canvas.draw(outfit_.shoes ? Art("pemmi/party_shoe") : Art(who_->sheet, "shoe"),
                {.at = ankle + Point{0, who_->legWidth > 12 ? 2 : 0},
                 .angle = stance_ == Stance::Dangling ? s * 25 : 0,
                 .scale = std::max(1.0, who_->legWidth / 14),
                 .flip = toes == Side::Left});
}

// The right hand must be free of a prop, a carried thing and a target, and be held out from the
// shoulder. A child's resting 0.4 passes, the 0.2 of handsOnHips() does not, and the wand then
// goes to the sash.
bool Person::wandInHand() const {
    const Arm& arm = arms_[Side::Right];
    return outfit_.wand && !arm.prop && !carried_ && !arm.target && arm.offset.x > 0.2;
}

// drawArm() and drawHand() both work the limb out here from the same pose, so hand and sleeve fit
// the arm. The elbow prefers to go outwards and down.
Limb Person::armOf(Side side) const {
    return Limb::between(shoulder(side), palm(side), who_->build.armLength, {sign(side) * 0.9, 0.5});
}

void Person::drawArms() const {
    Canvas& canvas = *canvas_;
    {
        const Canvas::Group body(canvas, bodySpace(), 1);
        // Arms, then the carried thing, then the hands, so that the fingers lie over what they
        // hold.
        for (const Side side : kSides) drawArm(side);
        if (carried_) canvas.draw(carried_->art, carried_->how);
        for (const Side side : kSides) drawHand(side);
    }
    // Drawn outside the body's group because its place is in canvas space already.
    if (kiss_) canvas.draw("signs/heart", *kiss_);
}

void Person::drawArm(Side side) const {
    const Limb arm = armOf(side);
    arm.draw(*canvas_, who_->build.armWidth, who_->skin);
    canvas_->draw(outfit_.gown ? Art("pemmi/gown_sleeve") : Art(who_->sheet, "sleeve"),
                  along(arm.from, heading(arm.from, mix(arm.bend, arm.to, 0.15)), side, 1));
}

void Person::drawHand(Side side) const {
    Canvas& canvas = *canvas_;
    const Limb limb = armOf(side);
    std::optional<Prop> prop = arms_[side].prop;
    if (side == Side::Right && wandInHand()) prop = {"pemmi/wand", {.angle = 32}};
    if (prop) {
        // Turning back by the lean keeps the prop's angle independent of the body. The hand is
        // drawn afterwards and covers the handle.
        const auto palm = canvas.group({.at = limb.to, .angle = -lean_});
        canvas.draw(prop->art, prop->how);
    }

    // Anything held closes the hand, whatever grip was asked for.
    const auto grip = static_cast<std::size_t>(prop ? Grip::Fist : arms_[side].grip);
    // Hands grow with the arm's width: 9.6 / 8.5, about 1.13, for a grown-up.
    const Place place = along(limb.to, heading(limb.bend, limb.to), side, who_->build.armWidth / kChild.armWidth);
    canvas.draw(outfit_.gloves ? kGloves[grip] : Art(who_->sheet, kHands[grip]), place);
    if (outfit_.nails && !outfit_.gloves) canvas.draw(kNails[grip], place);
}

}  // namespace zoppel
