// Posing a person: the joints, and where they put everything else.

#include "cast/person.hpp"

namespace zoppel {

// Keeps pointers to the canvas and the person's description, so both must outlive this object. The
// first tilt calls beat(), which needs canvas_ and who_ to be set already; they are declared
// before tilt_ for that reason.
Person::Person(Canvas& canvas, const Who& who, Point at, double scale)
    : canvas_(&canvas), who_(&who), at_(at), scale_(scale), tilt_(1.2 * beat(110)) {
    hands(who.build.grownUp ? Point{0.2, 0.97} : Point{0.4, 0.86});
}

double Person::beat(double period, double phase) const {
    // Turns the rhythm from ticks into a share of the period, so the same person is ahead by the
    // same ticks in every beat: 23 ticks are 0.46 of a period of 50.
    return canvas_->sway(period, phase + who_->rhythm / period);
}

Person& Person::wear(const Outfit& outfit) {
    outfit_ = outfit;
    return *this;
}

// Also puts the hands in the lap, so hand poses must come after it.
Person& Person::sit() {
    stance_ = Stance::Seated;
    return hands(who_->build.grownUp ? Point{-0.1, 0.9} : Point{0.3, 0.84});
}

// Sets lean, hands and face too, and so undoes earlier calls for those.
Person& Person::dangle() {
    stance_ = Stance::Dangling;
    return lean(3 * beat(22)).hands({0.85, 0.3 + 0.12 * beat(11)}, Grip::Open).face(faces::kGlad);
}

Person& Person::walk(Side towards) {
    const double stride = who_->build.grownUp ? 24 : 11;
    walking_ = towards;
    for (const Side side : kSides) {
        const double phase = side == Side::Left ? 0.5 : 0;
        const double forward = beat(10, phase);
        // drawLeg() mirrors x for the left leg. Multiplying the stride by the side here cancels
        // that, so both feet swing along the way walked, while the hip term stays mirrored and
        // brings the feet closer together.
        feet_[side] = {(sign(towards) * stride * forward) * sign(side) - who_->build.hipWidth / 4,
                       -0.4 * stride * std::max(0.0, beat(10, phase + 0.25))};
        // The minus sign swings each hand against the foot of its own side.
        hand(side, {0.3 - 0.22 * forward * sign(towards) * sign(side), 0.92});
    }
    return lean(3 * sign(towards)).lift(-2.5 * std::abs(beat(10))).turn(0.8 * sign(towards));
}

// At a share of 1 or more the person is put at `to` without a walking pose. A path straight up or
// down walks to the right.
Person& Person::walk(Point from, Point to, double share) {
    at_ = mix(from, to, std::clamp(share, 0.0, 1.0));
    return share < 1 ? walk(to.x < from.x ? Side::Left : Side::Right) : *this;
}

Person& Person::lean(double degrees) {
    lean_ = degrees;
    return *this;
}

Person& Person::lift(double height) {
    lift_ = height;
    return *this;
}

Person& Person::kick(Side side, Point offset) {
    feet_[side] = offset;
    return *this;
}

Person& Person::face(const Face& face) {
    head_.face = face;
    return *this;
}

Person& Person::eyes(Eyes eyes) {
    head_.face.eyes = eyes;
    return *this;
}

Person& Person::mouth(Mouth mouth) {
    head_.face.mouth = mouth;
    return *this;
}

Person& Person::tilt(double degrees) {
    tilt_ = degrees;
    return *this;
}

// Also points the pupils the same way, replacing an earlier gaze.
Person& Person::turn(double sideways, double down) {
    head_.turn = std::clamp(sideways, -1.0, 1.0);
    head_.nod = std::clamp(down, -1.0, 1.0);
    head_.gaze = {head_.turn, head_.nod};
    return *this;
}

Person& Person::lookAt(Point point) {
    const Point way = point - headAt();
    // Points nearer than 50 turn the head only part of the way, 25 giving half, and a point at the
    // head's centre divides by 50 and not by zero.
    const Point direction = way * (1 / std::max(way.length(), 50.0));
    return turn(direction.x, direction.y);
}

Person& Person::hand(Side side, Point offset, Grip grip) {
    Arm& arm = arms_[side];
    // An arm never stretches: a hand sent further out than its length comes as far as the arm goes that way.
    arm.offset = offset.length() > 1 ? offset * (1 / offset.length()) : offset;
    // palm() prefers a target to an offset, so an old one would hide this pose. The prop stays in
    // the hand.
    arm.target.reset();
    arm.grip = grip;
    return *this;
}

Person& Person::hands(Point offset, Grip grip) {
    return hand(Side::Left, offset, grip).hand(Side::Right, offset, grip);
}

// The point is in the canvas space of `at`, and is turned into body space only when the palm is
// asked for. The hand therefore stays there if the body moves later. It is not limited to the
// arm's length.
Person& Person::reach(Side side, Point point, Grip grip) {
    arms_[side].target = point;
    arms_[side].grip = grip;
    return *this;
}

Point Person::reachable(Side side, Point point) const {
    const Point from = bodyAt(shoulder(side));
    const double length = who_->build.armLength * scale_;
    const Point way = point - from;
    // A point on the shoulder itself takes the first branch, so the division never meets a zero
    // length.
    return way.length() <= length ? point : from + way * (length / way.length());
}

Person& Person::pointAt(Side side, Point point) {
    const Point from = bodyAt(shoulder(side));
    // The hand goes 1.1 arm lengths towards the point, not to it, which leaves the arm almost
    // straight.
    return reach(side, from + polar(who_->build.armLength * scale_ * 1.1, heading(from, point)), Grip::Point);
}

Person& Person::hold(Side side, Art prop, const Place& how) {
    arms_[side].prop = {prop, how};
    return *this;
}

Person& Person::carry(Art prop, double width, const Place& how) {
    const Build& build = who_->build;
    // The same 0.62 arm lengths below the shoulder as the hands, so prop and palms are level: -33
    // + 19.84 = -13.16 for a child. For a width of 40 the hands' x offset is (20 - 17) / 32, about
    // 0.09.
    const double height = build.shoulder.y + 0.62 * build.armLength;
    carried_ = {prop, how};
    carried_->how.at = how.at + Point{0, height};
    return hands({(width / 2 - build.shoulder.x) / build.armLength, 0.62});
}

Point Person::hips() const {
    const Build& build = who_->build;
    if (stance_ == Stance::Seated) return {0, -9 - lift_};
    // Below `at`, which is the middle of the figure here; a child's head then lies at 48 - 77 =
    // -29. The lift has no effect in this stance.
    if (stance_ == Stance::Dangling) return {0, build.grownUp ? 40 : 48};
    return {0, -build.hipHeight - lift_};
}

Transform Person::bodySpace() const {
    return rootSpace() * Transform::of(hips(), lean_, 1, 1);
}

Transform Person::headSpace() const {
    const Build& build = who_->build;
    // The tilt pivots at the neck, 8 above the shoulders, and not at the head's centre. For a
    // child -41 and -36 add up to the head's -77 when nothing moves.
    const Point neck{0, build.shoulder.y - 8 + 0.8 * beat(50)};
    const Point aboveNeck{head_.turn * 2, build.head.y - build.shoulder.y + 8 + head_.nod * 2};
    return bodySpace() * Transform::of(neck, tilt_, 1, 1) * Transform::of(aboveNeck, 0, 1, 1);
}

Point Person::faceAt(Point onFace) const {
    // Shift first, then scale, just as drawFeatures() places its group, so that hands meet the
    // features as drawn.
    return headAt((onFace + head_.shift()) * who_->build.faceScale);
}

Point Person::shoulder(Side side) const {
    return {who_->build.shoulder.x * sign(side), who_->build.shoulder.y + 0.5 * beat(50)};
}

Point Person::palm(Side side) const {
    const Arm& arm = arms_[side];
    // Targets are in canvas space while limbs are drawn in body space, hence the inverse.
    if (arm.target) return bodySpace().inverse()(*arm.target);
    return shoulder(side) + Point{arm.offset.x * sign(side), arm.offset.y} * who_->build.armLength;
}

}  // namespace zoppel
