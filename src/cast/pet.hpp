#pragma once

#include <optional>
#include <string_view>

#include "cast/limb.hpp"

namespace zoppel {

/// What tells the dog's rig from the cat's. Both sheets have the same parts.
struct Species {
    std::string_view sheet;
    Colour fur;
    double size;  ///< Of the skeleton; the dog's is 1.
    Point ear;    ///< The right one, from the centre of the head.
    bool floppyEars;
    int rhythm;
};

inline constexpr Species kRaz{
    .sheet = "raz", .fur = {0xf3d5a3}, .size = 1, .ear = {21, -19}, .floppyEars = true, .rhythm = 14};
inline constexpr Species kCat{
    .sheet = "cat", .fur = {0xa9b0d3}, .size = 0.84, .ear = {15, -17}, .floppyEars = false, .rhythm = 41};

enum class PetMood { Calm, Glad, Laughing, Sad, Cross, Startled, Dozing };

/// A puppet of Raz or of the cat, posed for one picture. Left alone it sits, breathes, blinks and moves its tail.
class Pet {
public:
    /// `at` is on the floor beneath it.
    Pet(Canvas& canvas, const Species& species, Point at = {}, double scale = 1);

    /// On all fours, seen from the side.
    Pet& stand(Side facing);
    Pet& run(Side towards);
    /// Is `share` of the way from one place to another, and runs while under way.
    Pet& run(Point from, Point to, double share);
    /// Is `share` of the way through a leap that rises `height` above the straight line.
    Pet& leap(Point from, Point to, double share, double height);
    /// Hangs in the air, being carried; `at` is then its middle.
    Pet& dangle();
    Pet& lift(double height);
    Pet& lean(double degrees);

    Pet& mood(PetMood mood);
    /// From -1, to the left, to 1.
    Pet& turn(double sideways);
    Pet& tilt(double degrees);
    /// Moves the head from where it is carried, to sniff, to eat or to pull.
    Pet& crane(Point offset);
    Pet& shakeHead();
    /// Barks or meows.
    Pet& call();
    Pet& chew();
    /// Puts a front paw on a point.
    Pet& reach(Side side, Point point);
    /// Something on the head; `how` places it from the head's centre.
    Pet& wear(Art thing, const Place& how);
    /// Something in the mouth.
    Pet& bite(Art thing, const Place& how = {});

    [[nodiscard]] Point headAt(Point onHead = {}) const { return headSpace()(onHead); }
    [[nodiscard]] Point mouthAt() const { return headAt({turn_ * 6, 15}); }

    void draw() const;

private:
    enum class Stance { Seated, Standing, Running, Leaping, Dangling };

    struct Prop {
        Art art;
        Place how;
    };

    [[nodiscard]] double beat(double period, double phase = 0) const;
    [[nodiscard]] bool sideways() const { return stance_ != Stance::Seated && stance_ != Stance::Dangling; }
    [[nodiscard]] Transform bodySpace() const;
    [[nodiscard]] Transform headSpace() const;
    [[nodiscard]] Art part(std::string_view name) const { return {species_->sheet, name}; }
    void drawLeg(Point from, Point to) const;
    void drawTail(Point root, bool flip) const;
    void drawFromFront() const;
    void drawFromSide() const;
    void drawHead() const;
    void drawEye(Side side) const;

    Canvas* canvas_;
    const Species* species_;
    Point at_;
    double scale_;
    Stance stance_ = Stance::Seated;
    Side facing_ = Side::Right;
    PetMood mood_ = PetMood::Calm;
    double lift_ = 0;
    double lean_ = 0;
    double turn_ = 0;
    double tilt_ = 0;
    Point crane_;
    std::optional<bool> mouthOpen_;
    Pair<std::optional<Point>> paws_;
    std::optional<Prop> worn_;
    std::optional<Prop> bitten_;
};

}  // namespace zoppel
