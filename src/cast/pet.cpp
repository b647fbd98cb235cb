// Posing a pet.

#include "cast/pet.hpp"

namespace zoppel {

// The starting tilt comes from beat, which reads canvas_ and species_, so the class must declare
// both before tilt_.
Pet::Pet(Canvas& canvas, const Species& species, Point at, double scale)
    : canvas_(&canvas), species_(&species), at_(at), scale_(scale), tilt_(3 * beat(120)) {}

// Dividing the rhythm by the period turns it into a phase: at period 12 the dog is shifted by 14 /
// 12 and the cat by 41 / 12, which keeps the two out of step.
double Pet::beat(double period, double phase) const {
    return canvas_->sway(period, phase + species_->rhythm / period);
}

Pet& Pet::stand(Side facing) {
    stance_ = Stance::Standing;
    facing_ = facing;
    return turn(0.7 * sign(facing));
}

Pet& Pet::run(Side towards) {
    // stand has to come first, because it sets the stance to Standing and would undo Running. The
    // absolute value keeps the lift from going below the floor.
    stand(towards).lift(4 * std::abs(beat(12))).lean(4 * beat(6, 0.25));
    stance_ = Stance::Running;
    return *this;
}

Pet& Pet::run(Point from, Point to, double share) {
    at_ = mix(from, to, std::clamp(share, 0.0, 1.0));
    const Side towards = to.x < from.x ? Side::Left : Side::Right;
    // This tests the unclamped share: below 0 the pet runs on the spot at `from`.
    return share < 1 ? run(towards) : stand(towards);
}

Pet& Pet::leap(Point from, Point to, double share, double height) {
    share = std::clamp(share, 0.0, 1.0);
    stand(to.x < from.x ? Side::Left : Side::Right);
    at_ = mix(from, to, share);
    if (share <= 0 || share >= 1) return *this;
    stance_ = Stance::Leaping;
    // 4 * share * (1 - share) is a parabola that peaks at 1 halfway: a height of 40 gives 30 at a
    // share of 0.25. bodySpace scales the lift, hence the division by scale_.
    return lift(4 * height * share * (1 - share) / scale_).lean(sign(facing_) * mix(-32.0, 28.0, share));
}

Pet& Pet::dangle() {
    stance_ = Stance::Dangling;
    return lean(5 * beat(20));
}

Pet& Pet::lift(double height) {
    lift_ = height;
    return *this;
}

Pet& Pet::lean(double degrees) {
    lean_ = degrees;
    return *this;
}

Pet& Pet::mood(PetMood mood) {
    mood_ = mood;
    // Laughing and Sad overwrite tilt_ and crane_, so a caller's own tilt or crane must follow
    // mood.
    if (mood == PetMood::Laughing) tilt(7 * beat(10)).crane({0, 1.5 * beat(5)});
    if (mood == PetMood::Sad) tilt(-7).crane({0, 4});
    return *this;
}

Pet& Pet::turn(double sideways) {
    turn_ = std::clamp(sideways, -1.0, 1.0);
    return *this;
}

Pet& Pet::tilt(double degrees) {
    tilt_ = degrees;
    return *this;
}

Pet& Pet::crane(Point offset) {
    crane_ = offset;
    return *this;
}

Pet& Pet::shakeHead() {
    return turn(beat(8));
}

Pet& Pet::call() {
    mouthOpen_ = !species_->floppyEars || beat(6) > -0.3;
    return crane({0, -2 - beat(6)});
}

Pet& Pet::chew() {
    mouthOpen_ = beat(5) > 0;
    return *this;
}

Pet& Pet::reach(Side side, Point point) {
    paws_[side] = point;
    return *this;
}

Pet& Pet::wear(Art thing, const Place& how) {
    worn_ = {thing, how};
    return *this;
}

Pet& Pet::bite(Art thing, const Place& how) {
    bitten_ = {thing, how};
    return *this;
}

Transform Pet::bodySpace() const {
    // It leans about its middle, not about its feet.
    const Point middle{0, -32 * species_->size};
    const Point raised{0, stance_ == Stance::Dangling ? 44 * species_->size : -lift_};
    // The rightmost transform acts first: the middle goes to the origin, then the body leans and
    // rises, then it is scaled and placed.
    return Transform::of(at_, 0, scale_, scale_) * Transform::of(raised + middle, lean_, 1, 1) *
           Transform::of(middle * -1, 0, 1, 1);
}

Transform Pet::headSpace() const {
    const Point neck = sideways() ? Point{28 * sign(facing_), -61} : Point{0, -71};
    return bodySpace() * Transform::of(neck * species_->size + crane_ + Point{0, 0.7 * beat(44)}, tilt_, 1, 1);
}

}  // namespace zoppel
