#pragma once

#include <optional>

#include "cast/face.hpp"
#include "cast/limb.hpp"
#include "cast/people.hpp"

namespace zoppel {

enum class Grip { Loose, Open, Fist, Point };

/// How somebody feels about waiting, and about being done with it.
enum class Mood { Normal, Watch, Tense, Sobbing, Crying, Happy };

/// A cut-out puppet of a child or a grown-up, posed for one picture:
///
///     Person(canvas, kPemmi, sofa).sit().lookAt(tv).reach(Side::Right, tv).hold(Side::Right, remote).draw();
///
/// Left alone it stands, breathes and blinks. Later calls win over earlier ones. Pose the body before the head
/// and the head before the hands, since a hand that goes to the mouth asks where the mouth is now.
class Person {
public:
    /// `at` is on the floor between the feet, or on the seat for somebody who sits.
    Person(Canvas& canvas, const Who& who, Point at = {}, double scale = 1);

    Person& wear(const Outfit& outfit);

    // The body.

    Person& sit();
    /// Hangs in the air, being carried; `at` is then the middle of the whole figure.
    Person& dangle();
    /// Steps along towards that side.
    Person& walk(Side towards);
    /// Is `share` of the way from one place to another, and walks while under way.
    Person& walk(Point from, Point to, double share);
    Person& lean(double degrees);
    /// Rises off the floor or the seat, or crouches for a negative height.
    Person& lift(double height);
    /// Raises a foot and puts it out to its side.
    Person& kick(Side side, Point offset);

    // The head.

    Person& face(const Face& face);
    Person& eyes(Eyes eyes);
    Person& mouth(Mouth mouth);
    Person& tilt(double degrees);
    /// From -1, three-quarters to the left, to 1; and from -1, up, to 1.
    Person& turn(double sideways, double down = 0);
    Person& lookAt(Point point);

    // The hands.

    /// Puts a hand at an offset from its shoulder, in arm lengths, x pointing away from the body; no further out than
    /// the arm is long.
    Person& hand(Side side, Point offset, Grip grip = Grip::Loose);
    Person& hands(Point offset, Grip grip = Grip::Loose);
    Person& reach(Side side, Point point, Grip grip = Grip::Loose);
    /// Where the hand comes nearest to a point that may lie beyond the arm's length: an arm never stretches.
    [[nodiscard]] Point reachable(Side side, Point point) const;
    Person& pointAt(Side side, Point point);
    /// Closes the hand around a prop. `how` places the prop from the palm; it does not turn with the arm.
    Person& hold(Side side, Art prop, const Place& how = {});
    /// Holds something of that width in front of the body with both hands.
    Person& carry(Art prop, double width, const Place& how = {});

    // Gestures. They keep time by themselves.

    Person& mood(Mood mood);
    /// Moves the mouth; the rest of the face stays as it is.
    Person& talk();
    /// Talks, and a hand goes along with the words.
    Person& explain(Side side);
    Person& nodYes();
    Person& shakeHead();
    Person& think();
    Person& laugh();
    Person& clap();
    Person& cheer();
    Person& jump();
    Person& dance();
    Person& wave(Side side);
    Person& shrug();
    Person& gasp();
    Person& handsOnHips();
    Person& chew();
    /// Brings food to the mouth: `raised` runs from 0, in front of the body, to 1, the bite.
    Person& eat(Side side, Art food, double raised, const Place& how = {});
    /// The same with a cup, which tips as it comes up.
    Person& drink(Side side, Art cup, double raised, const Place& how = {});
    /// `share` runs from 0, fingers on the lips, to 1, the heart arrived at `to`.
    Person& blowKiss(Side side, Point to, double share);

    // Where things are, as posed so far.

    [[nodiscard]] Point headAt(Point onHead = {}) const { return headSpace()(onHead); }
    [[nodiscard]] Point faceAt(Point onFace) const;
    [[nodiscard]] Point mouthAt() const { return faceAt(kMouthOnFace); }
    [[nodiscard]] Point bodyAt(Point fromHips) const { return bodySpace()(fromHips); }
    [[nodiscard]] Point handAt(Side side) const { return bodySpace()(palm(side)); }
    /// For drawing something that moves with the head, around the head's centre.
    [[nodiscard]] Canvas::Group onHead() const { return {*canvas_, headSpace(), 1}; }

    // Drawing. A table may come between the body and the arms.

    void draw() const;
    void drawBody() const;
    void drawArms() const;

private:
    enum class Stance { Standing, Seated, Dangling };

    struct Prop {
        Art art;
        Place how;
    };
    struct Arm {
        Point offset;
        std::optional<Point> target;
        Grip grip = Grip::Loose;
        std::optional<Prop> prop;
    };

    [[nodiscard]] double beat(double period, double phase = 0) const;
    [[nodiscard]] Transform rootSpace() const { return Transform::of(at_, 0, scale_, scale_); }
    [[nodiscard]] Point hips() const;
    [[nodiscard]] Transform bodySpace() const;
    [[nodiscard]] Transform headSpace() const;
    [[nodiscard]] Point shoulder(Side side) const;
    [[nodiscard]] Point palm(Side side) const;
    [[nodiscard]] bool wandInHand() const;
    void drawLeg(Side side) const;
    void drawArm(Side side) const;
    void drawHand(Side side) const;
    [[nodiscard]] Limb armOf(Side side) const;

    Canvas* canvas_;
    const Who* who_;
    Point at_;
    double scale_;
    Outfit outfit_;
    Stance stance_ = Stance::Standing;
    std::optional<Side> walking_;
    double lean_ = 0;
    double lift_ = 0;
    double tilt_ = 0;
    Head head_;
    Pair<Point> feet_;
    Pair<Arm> arms_;
    std::optional<Prop> carried_;
    std::optional<Place> kiss_;
};

}  // namespace zoppel
