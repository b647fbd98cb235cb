// The gestures that every person knows, each a few calls of the posing words.

#include <array>

#include "cast/person.hpp"

namespace zoppel {

// Each mood overwrites just what it sets. Normal resets the face alone, so hands, tilt and turn
// from earlier calls stay.
Person& Person::mood(Mood mood) {
    switch (mood) {
        case Mood::Normal:
            return face({});
        case Mood::Watch:
            // Doubling and clamping the beat makes the head rest at either end: any beat from 0.4
            // up gives a turn of 0.8. The turn and tilt come before the reach because faceAt()
            // reads them.
            face(faces::kCurious).turn(std::clamp(2 * beat(56), -0.8, 0.8), -0.1).tilt(5 * beat(56));
            return reach(Side::Right, faceAt({10, 41}), Grip::Point);
        case Mood::Tense:
            face(faces::kWorried).turn(0.25 * beat(40), 0.4).tilt(-3).lean(1.5 * beat(40));
            // A negative x brings the hands in front of the body, 17 - 0.33 * 32 = 6.44 from a
            // child's middle. The opposite signs of the beat make one rise while the other sinks.
            return hand(Side::Left, {-0.33, 0.62 + 0.05 * beat(9)}).hand(Side::Right, {-0.33, 0.62 - 0.05 * beat(9)});
        case Mood::Sobbing:
            face(faces::kCrying).mouth(beat(16) > -0.4 ? Mouth::Wail : Mouth::Frown).lift(-1.2 * std::abs(beat(12)));
            turn(0, 0.4).tilt(2.5 * beat(24));
            for (const Side side : kSides) {
                reach(side, faceAt({sign(side) * (27 + 2 * beat(8)), 15 + 1.5 * beat(8, 0.25)}), Grip::Fist);
            }
            return *this;
        case Mood::Crying:
            face(faces::kCrying).turn(0, -0.8).tilt(4 * beat(12));
            return hands({0.75, 0.55 + 0.2 * beat(6)}, Grip::Fist);
        case Mood::Happy:
            // cheer() leaves the lift alone, so the hop can be added after it.
            return cheer().lift(4 * std::abs(beat(16)));
    }
    return *this;
}

// The brows choose the set of mouths, so the face must be set before this call. The mouth changes
// every 2 ticks: at time plus rhythm 15, syllable 7 picks entry 1. Both sets need the same length,
// since one size limits the index for either. The sway is added to the present tilt, so a second
// call adds it again.
Person& Person::talk() {
    constexpr std::array kCheerful{Mouth::Grin, Mouth::Oh, Mouth::Smile, Mouth::Grin, Mouth::Laugh, Mouth::Flat};
    constexpr std::array kGlum{Mouth::Oh, Mouth::Frown, Mouth::Gasp, Mouth::Flat, Mouth::Oh, Mouth::Wail};
    const bool glum = head_.face.brows == Brows::Worried || head_.face.brows == Brows::Cross;
    const auto syllable = static_cast<std::size_t>((canvas_->time() + who_->rhythm) / 2);
    return mouth((glum ? kGlum : kCheerful)[syllable % kCheerful.size()]).tilt(tilt_ + 2 * beat(17));
}

Person& Person::explain(Side side) {
    return talk().hand(side, {0.72 + 0.08 * beat(17), 0.3 + 0.14 * beat(13)}, Grip::Open);
}

// Keeps the sideways turn, as shakeHead() keeps the nod, so the two can follow a turn() without
// undoing its other half.
Person& Person::nodYes() {
    return turn(head_.turn, 0.2 + 0.8 * beat(8));
}

Person& Person::shakeHead() {
    return turn(0.9 * beat(9), head_.nod);
}

Person& Person::think() {
    face({.brows = Brows::Raised, .mouth = Mouth::Flat}).turn(-0.5, -0.9).tilt(-6 + 1.5 * beat(30));
    return reach(Side::Right, faceAt({13, 41 + 1.5 * beat(10)}), Grip::Point).hand(Side::Left, {-0.45, 0.62});
}

Person& Person::laugh() {
    face(faces::kJoyful).mouth(beat(5) > -0.5 ? Mouth::Laugh : Mouth::Grin).turn(head_.turn, -0.5);
    // The negative lift lowers the hips while the feet stay on the floor, which bends the knees.
    return lift(-1.6 * std::abs(beat(10))).tilt(5 * beat(20)).hands({-0.12, 0.72 + 0.04 * beat(5)});
}

Person& Person::clap() {
    const Build& build = who_->build;
    // Each hand's distance from the body's middle, turned into an offset from the shoulder below.
    // For a child a beat of -1 gives (5 - 17) / 32 = -0.375 and a beat of 1 gives (19.4 - 17) / 32
    // = 0.075.
    const double apart = 5 + 0.45 * build.armLength * (0.5 + 0.5 * beat(5));
    face(faces::kJoyful).tilt(4 * beat(20));
    return hands({(apart - build.shoulder.x) / build.armLength, 0.22}, Grip::Open);
}

Person& Person::cheer() {
    // A child's 1.2 is beyond the arm's length, so hand() shortens the offset: {1.2, -0.62}
    // becomes about {0.89, -0.46}.
    const double wide = who_->build.grownUp ? 0.6 : 1.2;
    return face(faces::kJoyful).tilt(5 * beat(16)).hands({wide, -0.62 - 0.16 * beat(8)}, Grip::Open);
}

Person& Person::jump() {
    const double height = beat(10);
    // The upward half of the beat leaps by up to 22, the downward half only crouches by 4, with
    // the feet back in place.
    cheer().lift(height > 0 ? 22 * height : 4 * height);
    for (const Side side : kSides) kick(side, Point{5, -4} * std::max(0.0, height));
    return *this;
}

Person& Person::dance() {
    const double swing = beat(16);
    face(faces::kJoyful).lean(9 * swing).tilt(7 * swing).turn(0.6 * swing).lift(3 * std::abs(beat(16, 0.25)) - 1);
    for (const Side side : kSides) {
        // 1 for the side that is raised. At swing 1 that is the left, whose hand and foot go up
        // while the right hand sinks and the right foot stays down.
        const double up = -swing * sign(side);
        hand(side, {1.0 + 0.15 * up, -0.1 - 0.6 * up}, Grip::Open);
        kick(side, Point{10, -8} * std::max(0.0, up));
    }
    return *this;
}

Person& Person::wave(Side side) {
    const double out = who_->build.grownUp ? 0.55 : 1.2;
    return hand(side, {out + 0.18 * beat(8), -0.58 + 0.08 * beat(8)}, Grip::Open).tilt(-5 * sign(side));
}

Person& Person::shrug() {
    return face(faces::kWorried).tilt(6).hands({0.85, 0.12 + 0.05 * beat(12)}, Grip::Open);
}

Person& Person::gasp() {
    face(faces::kShocked);
    for (const Side side : kSides) reach(side, faceAt({sign(side) * 33, 28}), Grip::Open);
    return *this;
}

Person& Person::handsOnHips() {
    return hands({who_->build.grownUp ? 0 : 0.2, 0.7}, Grip::Fist);
}

Person& Person::chew() {
    return eyes(Eyes::Happy).mouth(beat(5) > 0 ? Mouth::Chew : Mouth::Flat).tilt(2.5 * beat(10));
}

Person& Person::eat(Side side, Art food, double raised, const Place& how) {
    // The later stage wins: from above 0.35 the mouth opens, and above 0.9 chew() replaces eyes
    // and mouth. Below both, the face stays as posed.
    if (raised > 0.35) face({.brows = Brows::Raised, .mouth = Mouth::Gasp});
    if (raised > 0.9) chew();
    // Clears any earlier target, so that handAt() on the next line gives the resting place from
    // which the food rises.
    hand(side, {0.35, 0.45});
    return reach(side, mix(handAt(side), faceAt({sign(side) * 19, 36}), raised)).hold(side, food, how);
}

Person& Person::drink(Side side, Art cup, double raised, const Place& how) {
    if (raised > 0.6) face({.eyes = Eyes::Shut, .mouth = Mouth::Oh}).turn(0, -0.5 + 0.15 * beat(6));
    Place tipped = how;
    // The square keeps the cup nearly level at first: 8.75 degrees at half way, 35 at the lips.
    tipped.angle -= sign(side) * 35 * raised * raised;
    hand(side, {0.35, 0.45});
    return reach(side, mix(handAt(side), faceAt({sign(side) * 19, 31}), raised)).hold(side, cup, tipped);
}

Person& Person::blowKiss(Side side, Point to, double share) {
    constexpr double kLetGo = 0.3;
    // Comes first, since the lips and the heart's start are found from the turned head.
    lookAt(to).face(faces::kKissing);
    const Point lips = faceAt({sign(side) * 9, 31});
    if (share < kLetGo) return reach(side, lips, Grip::Open);

    // The flight's own share: 0.65 of the whole gives 0.5. The hand is back at its side after a
    // third of the flight, and the heart's path rises 22.5 above the straight line half way.
    const double flown = (share - kLetGo) / (1 - kLetGo);
    eyes(Eyes::Wink).hand(side, {0.95, -0.1});
    reach(side, mix(lips, handAt(side), std::min(1.0, 3 * flown)), Grip::Open);
    kiss_ = {.at = mix(mouthAt(), to, flown) - Point{0, 90 * flown * (1 - flown)}, .scale = 0.7 + 0.8 * flown};
    return *this;
}

}  // namespace zoppel
