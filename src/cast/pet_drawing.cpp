// Drawing a posed pet.

#include "cast/face.hpp"
#include "cast/pet.hpp"
#include "cast/signs.hpp"

namespace zoppel {

void Pet::draw() const {
    // The shadow is drawn first, beneath the body, and at at_ without the lift, so it stays on the
    // floor while a running pet bounces.
    if (stance_ != Stance::Dangling && stance_ != Stance::Leaping) {
        shadow(*canvas_, at_, (sideways() ? 42 : 38) * species_->size * scale_);
    }
    {
        const Canvas::Group body(*canvas_, bodySpace(), 1);
        sideways() ? drawFromSide() : drawFromFront();
    }
    // headSpace already contains bodySpace, so the head is drawn after the body's group has
    // closed; inside it, the lean and scale would apply twice.
    drawHead();
}

void Pet::drawLeg(Point from, Point to) const {
    const double width = 10.5 * species_->size;
    // The outline stops short of the shoulder, so that the leg grows out of the body.
    canvas_->line(mix(from, to, 0.42), to, width + 2 * palette::kOutline, palette::kPlum);
    canvas_->line(from, to, width, species_->fur);
    // The paw follows only half of the leg's slant from straight down: a heading of 130 degrees
    // turns it by 20.
    canvas_->draw(part("paw"), {.at = to, .angle = 0.5 * (heading(from, to) - 90)});
}

void Pet::drawTail(Point root, bool flip) const {
    // floppyEars tells the dog from the cat here, so a glad cat keeps its slow swing of 9 degrees.
    const bool wagging = species_->floppyEars && (mood_ == PetMood::Glad || mood_ == PetMood::Laughing);
    double angle = wagging ? 18 * beat(5) : 9 * beat(mood_ == PetMood::Cross ? 10 : 36);
    if (mood_ == PetMood::Sad) angle = -45;
    canvas_->draw(part("tail"), {.at = root, .angle = flip ? -angle : angle, .flip = flip});
}

void Pet::drawFromFront() const {
    const double size = species_->size;
    const bool dangling = stance_ == Stance::Dangling;
    drawTail(Point{25, -9} * size, true);
    canvas_->draw(part("body_seated"));
    for (const Side side : kSides) {
        Point paw = Point{sign(side) * 10, -5} * size;
        if (dangling) paw = Point{sign(side) * 22, -26 + 3 * beat(10, sign(side) / 4)} * size;
        // A reached point is given in the space of at_, but the leg is drawn inside the body's
        // group, so the inverse brings it there. It replaces the seated or dangling paw.
        if (paws_[side]) paw = bodySpace().inverse()(*paws_[side]);
        drawLeg(Point{sign(side) * 11, -35} * size, paw);
    }
}

void Pet::drawFromSide() const {
    const double size = species_->size;
    // The side view is laid out facing right, and this group mirrors it for the left until the
    // function returns.
    const auto mirror = canvas_->group({.flip = facing_ == Side::Left});
    const auto leg = [&](double x, double phase, const std::optional<Point>& target) {
        const Point top = Point{x, -29} * size;
        double swing = 0;
        if (stance_ == Stance::Running) swing = 42 * beat(6, phase);
        // Positive x is a front leg. In a leap it points to 90 - 62 = 28 degrees, stretched
        // forwards, and a hind leg to 148, stretched back.
        if (stance_ == Stance::Leaping) swing = x > 0 ? -62 : 58;
        Point paw = top + polar(24 * size, 90 + swing);
        if (target) {
            paw = bodySpace().inverse()(*target);
            // The mirrored group will flip x once more, so a target is flipped beforehand when the
            // pet faces left.
            paw.x *= sign(facing_);
        }
        drawLeg(top, paw);
    };

    // The order gives the depth: tail and far legs go behind the body, near legs in front. The far
    // front leg takes the paw of the side that the pet faces away from.
    drawTail(Point{-29, -38} * size, false);
    leg(-13, 0.15, std::nullopt);
    leg(23, 0.65, paws_[other(facing_)]);
    canvas_->draw(part("body"));
    leg(-23, 0, std::nullopt);
    leg(13, 0.5, paws_[facing_]);
}

void Pet::drawEye(Side side) const {
    Canvas& canvas = *canvas_;
    const Place eye{.at = {sign(side) * 11.5, -4}, .scale = 0.68, .flip = side == Side::Left};
    // Laughing and dozing return early, so neither gets the pet's own eye or a brow.
    if (mood_ == PetMood::Laughing) return canvas.draw("face/eye_happy", eye);
    if (mood_ == PetMood::Dozing || blinks(canvas, species_->rhythm)) return canvas.draw("face/eye_shut", eye);

    canvas.draw(part("eye"), {.at = eye.at, .scale = mood_ == PetMood::Startled ? 1.25 : 1});
    if (mood_ != PetMood::Sad && mood_ != PetMood::Cross) return;
    const bool sad = mood_ == PetMood::Sad;
    canvas.draw("face/brow", {.at = eye.at + Point{0, sad ? -9.5 : -6.5},
                              .angle = sign(side) * (sad ? 24 : -26),
                              .scale = 0.85,
                              .flip = eye.flip});
}

void Pet::drawHead() const {
    Canvas& canvas = *canvas_;
    const Canvas::Group head(canvas, headSpace(), 1);

    const bool floppy = species_->floppyEars;
    // Later lines win: a sad dog that runs has flapping ears, not drooping ones. The cat's ears
    // react only to Sad and Cross.
    double ears = 2 * beat(44);
    if (mood_ == PetMood::Sad || mood_ == PetMood::Cross) ears = floppy ? 10 : 28;
    if (floppy && (mood_ == PetMood::Startled || stance_ == Stance::Leaping)) ears = -50;
    if (floppy && stance_ == Stance::Running) ears = -25 + 20 * beat(6);
    const auto drawEars = [&] {
        for (const Side side : kSides) {
            canvas.draw(part("ear"), {.at = {sign(side) * species_->ear.x - turn_, species_->ear.y},
                                      .angle = sign(side) * ears,
                                      .flip = side == Side::Left});
        }
    };

    // Upright ears go behind the head, floppy ones over it, after the face.
    if (!floppy) drawEars();
    canvas.draw(part("head"));
    {
        // The face slides with the turn, and nearer parts slide further: at a turn of 1 the
        // markings move by 5, the mouth by 6 and the nose by 6.5. The ears move by 1 the other
        // way.
        const auto features = canvas.group({.at = {turn_ * 5, 0}});
        canvas.draw(part("markings"));
        for (const Side side : kSides) drawEye(side);

        std::string_view mouth = "mouth";
        if (mood_ == PetMood::Glad) mouth = "mouth_glad";
        if (mood_ == PetMood::Sad || mood_ == PetMood::Cross) mouth = "mouth_sad";
        // A value set by call or chew outranks the mood: false keeps even a laughing pet from
        // opening its mouth.
        if (mouthOpen_.value_or(mood_ == PetMood::Laughing || mood_ == PetMood::Startled)) mouth = "mouth_open";
        canvas.draw(part(mouth), Point{turn_, 0});
        if (bitten_) {
            const auto teeth = canvas.group({.at = {turn_, 16}});
            canvas.draw(bitten_->art, bitten_->how);
        }
        canvas.draw(part("nose"), Point{turn_ * 1.5, 0});
    }
    if (floppy) drawEars();
    if (worn_) canvas.draw(worn_->art, worn_->how);
}

}  // namespace zoppel
