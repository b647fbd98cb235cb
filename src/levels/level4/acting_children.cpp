// How the children sit, eat, drink, play and dance at the party table.

#include "levels/level4/acting_children.hpp"

#include "levels/common/level.hpp"
#include "levels/level4/step4.hpp"

namespace zoppel::level4 {
namespace {

constexpr Side kLeft = Side::Left;
constexpr Side kRight = Side::Right;

/// Where her hand rests on the table, from her seat: on its back edge, as far as a seated child's arm comes down.
constexpr Point kOnTheTable{13, -4};

/// How a cup or a glass is drunk from: its rim, above its foot, and where the hand holds it, both in the picture's
/// units.
struct Vessel {
    Art art;
    double scale;
    double rim;
    Point grip;
};

/// The vessel comes up from in front of her to her lips: its rim at her mouth, tipped towards her a little, her hand
/// around it, and in front of her face. `raised` runs from 0, held low, to 1, the sip. Gives the middle of its rim.
Point sips(Person& her, const Vessel& vessel, double raised) {
    her.drink(kRight, vessel.art, raised);
    const double angle = -20 * raised;
    const double size = vessel.scale * kAtTableScale;
    const Transform tipped = Transform::of({}, angle, size, size);
    const Point rimToFoot = tipped(Point{0, 0}) - tipped(Point{0, -vessel.rim});
    const Point atTheLips = her.mouthAt() + Point{0, 3} + rimToFoot;
    her.hand(kRight, {0.35, 0.45});
    const Point low = her.handAt(kRight) + Point{-9, -2} * kAtTableScale;
    const Point foot = mix(low - Transform::of({}, 0, size, size)(vessel.grip), atTheLips, raised);
    const Point palm = foot + tipped(vessel.grip);
    her.reach(kRight, palm, Grip::Fist);
    her.hold(kRight, vessel.art, {.at = (foot - palm) * (1 / kAtTableScale), .angle = angle, .scale = vessel.scale});
    return foot + tipped(Point{0, -vessel.rim});
}

const Vessel kTeaCup{.art = "party_things/tea_cup", .scale = 1.5, .rim = 14, .grip = {13, -7}};
/// How far in front of her seat her cup stands once she has drunk it: just before her hands, behind the glasses.
constexpr double kDrunkCupBefore = 22;

/// Two wisps rise from hot tea, swaying; `blown` bends them away to her right.
void steam(Canvas& canvas, Point rim, double blown = 0) {
    for (int wisp = 0; wisp < 2; ++wisp) {
        const double rise = std::fmod(static_cast<double>(canvas.time()) / 18 + wisp * 0.5, 1.0);
        const Point from = rim + Point{(wisp - 0.5) * 8, -3};
        const Point to = from + Point{blown * 26 + 3 * canvas.sway(14, wisp * 0.5), -20 - 10 * rise + 10 * blown};
        const Point bend = mix(from, to, 0.5) + Point{5 * canvas.sway(10, wisp * 0.3), -4 * blown};
        canvas.curve(from, bend, to, 3.2, palette::kWhite.faded(0.9 - 0.6 * rise));
    }
}

bool hadHerTea(const Act& act, const Guest& guest) {
    const auto* party = dynamic_cast<const Step4_Zoppel*>(&act.level);
    if (!party) return false;
    if (guest.who == &kPemmi) return party->pemmiTeaEnd;
    if (guest.who == &kDuv) return party->duvTeaEnd;
    if (guest.who == &kVuvuz) return party->vuvuzTeaEnd;
    return party->dazTeaEnd;
}

void drawDrunkCup(const Act& act, const Guest& guest) {
    const double size = kTeaCup.scale * kAtTableScale;
    act.canvas.draw("party_things/tea_cup_empty",
                    {.at = guest.seat + Point{guest.drunkCupAside, kDrunkCupBefore}, .scale = size});
}

/// The four at the table, from the left.
const Guest* const kRow[] = {&kPemmiAsHost, &kDuvAsGuest, &kVuvuzAsGuest, &kDazAsGuest};
/// The frame by which the blindfold is off her eyes and in her hands.
constexpr int kUnmasked = 2;

/// The blindfold, taken off, on its way to its place on the table: handed along the row from one to the next, hand to
/// hand, and laid down by Pemmi at the end of it, whose hand stays on it a moment.
struct Handed {
    Point at;
    const Guest* holder;           ///< Whose fist has it, and who draws it.
    const Guest* taker = nullptr;  ///< While it is handed on: the one on the left, whose fist takes its other end.
    bool laidDown = false;

    [[nodiscard]] bool inTheHandOf(const Guest& guest) const {
        return holder->who == guest.who || (taker && taker->who == guest.who);
    }
};

/// Across the gap between two of them, each has an end of it.
constexpr Point kAnEnd{22, 2};

std::optional<Handed> blindfoldHanded(const Clip& level) {
    for (int seat = 0; seat < 4; ++seat) {
        const Clip& clip = level.clip(kRow[seat]->name);
        if (!clip.isAt("removefold")) continue;
        const double frame = clip.ticksOnFrame() + 1;
        const int back = kRow[seat]->blindfoldBack;
        if (frame < kUnmasked || frame > back + 1) return std::nullopt;
        if (frame >= back) return Handed{.at = kBlindfold, .holder = kRow[0], .laidDown = true};
        // Where each gives it to the next: between their places, just over the table's back edge and under the
        // balloons, as low as two seated children's hands meet. Each carries it along by an end: from the one that
        // she took to the one that she hands on, so that it is always within her arm's reach.
        const auto between = [](int left) { return mix(kRow[left]->seat, kRow[left + 1]->seat, 0.5) + Point{0, -12}; };
        const double gone = (seat + 1) * (frame - kUnmasked) / (back - kUnmasked);
        const int leg = static_cast<int>(gone);
        const double along = gone - leg;
        if (leg > 0 && along < 0.3) {
            return Handed{.at = between(seat - leg), .holder = kRow[seat - leg + 1], .taker = kRow[seat - leg]};
        }
        const Point from = leg == 0 ? kRow[seat]->seat + Point{-8, -30} : between(seat - leg) - Point{kAnEnd.x, 0};
        const Point to = leg == seat ? kBlindfold : between(seat - leg - 1) + Point{kAnEnd.x, 0};
        return Handed{.at = mix(from, to, along * along * (3 - 2 * along)), .holder = kRow[seat - leg]};
    }
    return std::nullopt;
}

/// Whoever has the blindfold reaches for it: carried, it hangs from her fist by one end; handed on, the giver has its
/// right end and the one taking it the left; laid down, her open hand is on it. Where it lies beyond her arm's length,
/// her open hand pushes it along the table instead: the answer is whether it is out of her hand so.
bool reachForTheBlindfold(Person& her, const Guest& guest, const Handed& handed) {
    const bool takes = handed.taker && handed.taker->who == guest.who;
    const Point at = handed.taker ? handed.at + Point{takes ? -kAnEnd.x : kAnEnd.x, kAnEnd.y} : handed.at;
    const Side side = at.x < guest.seat.x ? kLeft : kRight;
    her.lookAt(handed.at);
    if (handed.laidDown) {
        her.reach(side, her.reachable(side, at + Point{10, -4}), Grip::Open);
        return false;
    }
    if (handed.taker) {
        her.reach(side, her.reachable(side, at), Grip::Fist);
        return false;
    }
    const Point hand = her.reachable(side, at);
    if (hand != at) {
        her.reach(side, hand, Grip::Open);
        return true;
    }
    her.reach(side, at, Grip::Fist)
        .hold(side, "party_things/blindfold", {.at = {0, 18}, .angle = sign(side) * 70, .scale = 0.9});
    return false;
}

}  // namespace

Person seated(const Act& act, const Guest& guest) {
    Person her(act.canvas, *guest.who, guest.seat, kAtTableScale);
    her.wear(guest.outfit).sit();
    her.reach(kLeft, her.reachable(kLeft, guest.seat + Point{-kOnTheTable.x, kOnTheTable.y}), Grip::Open);
    return her.reach(kRight, her.reachable(kRight, guest.seat + kOnTheTable), Grip::Open);
}

Person standing(const Act& act, const Guest& guest) {
    Person her(act.canvas, *guest.who, guest.seat + Point{0, 16}, kAtTableScale);
    return her.wear(guest.outfit);
}

Person& listens(const Act& act, Person& her, Point face, int rhythm) {
    const auto* level = dynamic_cast<const Level*>(&act.level);
    if (!level) return her;
    std::optional<Point> speaker;
    for (const Speech::Shown& balloon : level->speech.shown()) {
        if ((balloon.mouth - face).length() > 40) speaker = balloon.mouth;
    }
    if (!speaker) return her;
    const double towards = (*speaker - her.headAt()).x > 0 ? 1 : -1;
    her.lookAt(*speaker).face(faces::kGlad);
    // A nod every second or so, and between the nods a smile with her head to one side, each in her own time, so
    // that a listener is never seen frozen.
    const int beat = (act.frame + 3 * rhythm) % 40;
    if (beat < 12) her.turn(0.5 * towards, 0.3 + 0.5 * act.swing(12));
    if (beat >= 22 && beat < 36) {
        her.face(faces::kContent).tilt(9 * towards * std::sin(std::numbers::pi * (beat - 22) / 14));
    }
    return her;
}

namespace {

void drawSeated(const Act& act, const Person& her, const Guest& guest, const std::function<void()>& onTable) {
    her.drawBody();
    drawLap(act.canvas, guest.seat);
    if (onTable) onTable();
    her.drawArms();
    if (hadHerTea(act, guest)) drawDrunkCup(act, guest);
}

}  // namespace

void drawAtTable(const Act& act, const Person& her, const Guest& guest, const std::function<void()>& onTable) {
    const auto handed = blindfoldHanded(act.level);
    if (!handed || !handed->inTheHandOf(guest)) return drawSeated(act, her, guest, onTable);
    Person reaching = her;
    const bool pushed = reachForTheBlindfold(reaching, guest, *handed);
    drawSeated(act, reaching, guest, [&] {
        if (onTable) onTable();
        // Handed on, it is drawn by the giver, on the right, who is drawn after the one taking it.
        if (pushed || (handed->taker && handed->holder->who == guest.who)) {
            act.canvas.draw("party_things/blindfold", {.at = handed->at, .scale = 0.9});
        }
    });
}

Place overHerEyes(const Person& her) {
    const Point left = her.faceAt({-kEyeOnFace.x, kEyeOnFace.y});
    const Point right = her.faceAt(kEyeOnFace);
    return {.at = mix(left, right, 0.5), .angle = heading(left, right), .scale = kAtTableScale};
}

void waitsBlindfolded(const Act& act, const Guest& guest) {
    Person her = seated(act, guest);
    // Given it for her turn, she holds it up before her, both ends in her hands, and ties it on over her eyes.
    constexpr int kTied = 10;
    const bool tying = act.frame < kTied && act.level.clip(guest.firstGlass).currentFrame() < 3;
    const double up = tying ? act.ease(1, 7) : 1;
    if (tying) {
        her.face(up < 0.8 ? faces::kJoyful : faces::kGlad).lookAt(her.faceAt({0, 60}));
    } else {
        // Giggling, she bobs her head and rubs her hands, all ears for what comes.
        her.face(act.frame % 40 < 20 ? faces::kGlad : faces::kJoyful).tilt(7 * act.swing(24)).lift(2 * act.arch(1, 12));
        her.hands({0.25 + 0.08 * act.swing(8), 0.15}, Grip::Open);
    }
    Place band = overHerEyes(her);
    band.at = band.at + Point{0, 46 * (1 - up)};
    if (tying) {
        const Point across = polar(26, band.angle);
        her.reach(kLeft, band.at - across + Point{0, 4}, Grip::Fist)
            .reach(kRight, band.at + across + Point{0, 4}, Grip::Fist);
    }
    her.drawBody();
    act.canvas.draw("party_things/blindfold_worn", band);
    drawLap(act.canvas, guest.seat);
    her.drawArms();
}

void drawBlindfold(Canvas& canvas, const Person& her) {
    canvas.draw("party_things/blindfold_worn", overHerEyes(her));
}

namespace {

struct Key {
    double at;  ///< Share of the loop, 0 to 1.
    double value;
};

/// Moves gently from key to key over one pass of a loop; `x` is the share of the pass gone.
double along(double x, std::initializer_list<Key> keys) {
    const Key* key = keys.begin();
    while (key + 1 != keys.end() && key[1].at <= x) ++key;
    if (key + 1 == keys.end()) return key->value;
    const double t = std::clamp((x - key->at) / (key[1].at - key->at), 0.0, 1.0);
    return mix(key->value, key[1].value, t * t * (3 - 2 * t));
}

/// The share of the current pass of a loop of so many frames, which starts from the table, where it was brought.
double passGone(const Act& act, int loop) {
    return static_cast<double>((act.frame - 1) % loop) / loop;
}

}  // namespace

void eats(const Act& act, const Guest& guest, Art food, int loop) {
    const double x = passGone(act, loop);
    const Place held{.at = {-8, -10}, .angle = -20, .scale = 1.15};
    Person her = seated(act, guest);
    switch (guest.manner) {
        case Manner::Dainty: {
            // Two small bites, and between them she sways, pleased with it.
            const double raised = along(x, {{0, 0}, {0.2, 1}, {0.32, 1}, {0.45, 0.2}, {0.7, 1}, {0.82, 1}, {1, 0}});
            her.eat(kRight, food, raised, held);
            if (raised < 0.6) her.face(faces::kContent).tilt(6 * act.swing(12));
            if (x > 0.3 && raised > 0.9) her.chew();
            break;
        }
        case Manner::Eager: {
            // One big bite, leaning in to meet it; then she rocks as she chews and rubs her tummy.
            const double raised = along(x, {{0, 0}, {0.25, 1}, {0.4, 1}, {0.6, 0.3}, {1, 0}});
            her.lift(-4 * raised).turn(0, 0.35 * raised).eat(kRight, food, raised, held);
            if (x > 0.3) {
                her.chew().eyes(Eyes::Shut).tilt(8 * act.swing(10));
                her.reach(kLeft, her.bodyAt({6 * act.swing(8), -14}), Grip::Open);
            }
            break;
        }
        case Manner::Careful: {
            // Left-handed, with quick nibbles, her other hand held under it for the crumbs.
            const double raised = along(x, {{0, 0}, {0.25, 0.9}, {0.75, 0.9}, {1, 0}});
            const double nibble = x > 0.25 && x < 0.75 ? 0.1 * std::abs(std::sin(6 * std::numbers::pi * x)) : 0;
            const Place inTheLeft{.at = {8, -10}, .angle = 20, .scale = held.scale};
            her.eat(kLeft, food, raised + nibble, inTheLeft).lookAt(her.handAt(kLeft));
            if (raised > 0.5) {
                her.face(faces::kIntent).reach(kRight, her.handAt(kLeft) + Point{8, 12}, Grip::Open);
                if (nibble > 0.05) her.chew();
            }
            break;
        }
        case Manner::Merry: {
            // A bite; then she holds it out to admire it and bounces as she chews, her other hand up for joy.
            const double raised = along(x, {{0, 0}, {0.2, 1}, {0.35, 1}, {0.5, 0.45}, {0.85, 0.45}, {1, 0}});
            her.eat(kRight, food, raised, held);
            if (x > 0.35) {
                her.lookAt(her.handAt(kRight)).chew().lift(3 * std::abs(act.swing(8)));
                her.hand(kLeft, {0.85, -0.45 + 0.1 * act.swing(8)}, Grip::Open);
            }
            break;
        }
    }
    drawAtTable(act, her, guest);
}

void drinksTea(const Act& act, const Guest& guest) {
    Person her = seated(act, guest);
    if (hadHerTea(act, guest)) {
        // Done: her empty cup stands on the table, and she pats her tummy, pleased, while the others finish theirs.
        listens(act, her.face(faces::kContent).tilt(5 * act.swing(30)), guest.face(), guest.rhythm);
        her.reach(kLeft, her.bodyAt({-8, -20 + 2 * act.swing(10)}), Grip::Open);
        her.reach(kRight, her.bodyAt({8, -20 - 2 * act.swing(10)}), Grip::Open);
        return drawAtTable(act, her, guest);
    }
    const double x = passGone(act, guest.teaLoop);
    double raised = 0;
    double blown = 0;
    bool sighs = false;
    Point rim;
    switch (guest.manner) {
        case Manner::Dainty: {
            // A little sip, with her other hand held flat beneath the cup.
            raised = along(x, {{0, 0}, {0.3, 1}, {0.6, 1}, {1, 0}});
            rim = sips(her, kTeaCup, raised);
            her.reach(kLeft, her.handAt(kRight) + Point{-4, 12}, Grip::Open);
            her.face(raised > 0.8 ? Face{.eyes = Eyes::Shut, .mouth = Mouth::Kiss} : faces::kContent);
            break;
        }
        case Manner::Eager: {
            // She blows on it first, and the steam blows away; then she sips.
            raised = along(x, {{0, 0}, {0.15, 0.6}, {0.45, 0.6}, {0.6, 1}, {0.85, 1}, {1, 0}});
            rim = sips(her, kTeaCup, raised);
            if (x > 0.12 && x < 0.5) {
                her.face({.brows = Brows::Raised, .mouth = Mouth::Kiss}).turn(0, 0.3);
                blown = 1;
            }
            if (raised < 0.3) her.face(faces::kContent);
            break;
        }
        case Manner::Careful: {
            // In both hands, one long sip with her eyes shut, and a happy sigh after it.
            raised = along(x, {{0, 0}, {0.2, 1}, {0.7, 1}, {0.85, 0}});
            rim = sips(her, kTeaCup, raised);
            her.reach(kLeft, her.handAt(kRight) + Point{-16, 2}, Grip::Fist);
            if (raised < 0.3) her.face(faces::kContent).tilt(8);
            sighs = x > 0.78;
            break;
        }
        case Manner::Merry: {
            // One gulp, her head back; then the cup comes down and she beams.
            raised = along(x, {{0, 0}, {0.15, 1}, {0.4, 1}, {0.55, 0.35}, {1, 0}});
            rim = sips(her, kTeaCup, raised);
            if (raised > 0.8) her.turn(0, -0.7);
            if (x > 0.45) {
                her.face(faces::kJoyful).lift(3 * std::abs(act.swing(8)));
                her.hand(kLeft, {0.85, -0.45 + 0.1 * act.swing(8)}, Grip::Open);
            }
            break;
        }
    }
    drawAtTable(act, her, guest);
    if (raised < 0.75) steam(act.canvas, rim, blown);
    if (sighs) act.canvas.draw("signs/heart", {.at = guest.face() + Point{30, -40 - 30 * (x - 0.78)}, .scale = 0.5});
}

void tastes(const Act& act, const Guest& guest, const Drink& drink, int frames) {
    const double last = frames - 1.0;
    // Vuvuz sniffs at it first, holding it under her nose a moment before she dares a sip.
    const double raised = guest.manner == Manner::Careful
                              ? act.track({{1, 0}, {4, 0.75}, {7, 0.75}, {9, 1}, {last - 4, 1}, {last, 0}})
                              : act.track({{1, 0}, {4, 1}, {last - 4, 1}, {last, 0}});
    const double fullness = 1 - act.share(4, frames - 5);
    const double done = act.share(last - 4, last);
    Person her = seated(act, guest);
    sips(her, {.art = fullness > 0.5 ? drink.full : drink.empty, .scale = 0.85, .rim = 38, .grip = {9, -17}}, raised);
    // Each tastes her own way, so that no two turns of the game look alike.
    switch (guest.manner) {
        case Manner::Dainty:
            // Little sips, her other hand held flat beneath the glass.
            her.reach(kLeft, her.handAt(kRight) + Point{-4, 14}, Grip::Open);
            break;
        case Manner::Eager:
            // She leans in to it, and rubs her tummy once it is down.
            her.turn(0, 0.3 * raised);
            if (done > 0) her.face(faces::kJoyful).reach(kLeft, her.bodyAt({6 * act.swing(8), -18}), Grip::Open);
            break;
        case Manner::Careful:
            // The glass in both hands, her head to one side while she sniffs.
            her.tilt(raised < 0.9 ? 8 : 0).reach(kLeft, her.handAt(kRight) + Point{-16, 2}, Grip::Fist);
            break;
        case Manner::Merry:
            // One gulp, her head back and her free hand up.
            if (raised > 0.8) her.turn(0, -0.6);
            her.hand(kLeft, {0.8, -0.4 + 0.1 * act.swing(8)}, Grip::Open);
            break;
    }
    her.drawBody();
    drawBlindfold(act.canvas, her);
    drawLap(act.canvas, guest.seat);
    her.drawArms();
}

void guesses(const Act& act, const Guest& guest, const Drink& drink) {
    Person her = seated(act, guest).talk().tilt(4 * act.swing(30));
    // Each has her own way of thinking it over out loud.
    switch (guest.manner) {
        case Manner::Dainty:  // Both hands up and open: "it's...!"
            her.hands({0.8, -0.5 + 0.06 * act.swing(10)}, Grip::Open);
            break;
        case Manner::Eager:  // A finger tapping her chin.
            her.explain(kRight).reach(kLeft, her.faceAt({8, 44 + 3 * act.swing(6)}), Grip::Point);
            break;
        case Manner::Careful:  // Her cheek in her hand, her head to one side.
            her.explain(kRight).tilt(10).reach(kLeft, her.faceAt({-34, 26}), Grip::Open);
            break;
        case Manner::Merry:  // A finger up: "I know!"
            her.hand(kRight, {0.9, -0.85 + 0.05 * act.swing(8)}, Grip::Point).lift(3 * std::abs(act.swing(10)));
            break;
    }
    her.drawBody();
    drawBlindfold(act.canvas, her);
    drawLap(act.canvas, guest.seat);
    drawGlass(act.canvas, drink, guest.seat + Point{24, 30}, 0.15);
    her.drawArms();
    bob(act.canvas, "signs/question", guest.face() + Point{30, -58});
}

void takesOffTheBlindfold(const Act& act, const Guest& guest, Unmasking how, int glass) {
    // Her hands go up to the band and take it off her eyes, each her own way; she hands it on towards Pemmi, blinks at
    // the light and looks at the glass she tasted; then she laughs at her guess.
    const double off = act.ease(1, kUnmasked);
    Person her = seated(act, guest);
    const Place worn = overHerEyes(her);
    const Point eyes = worn.at;
    Point band = eyes;
    double angle = worn.angle;
    switch (how) {
        case Unmasking::UpOverHerHead:
            band = eyes - Point{0, 30 * off};
            break;
        case Unmasking::OffToTheSide:
            band = eyes + Point{-30 * off, 10 * off};
            angle = worn.angle - 35 * off;
            her.tilt(8 * off);
            break;
        case Unmasking::DownToHerNeck:
            band = eyes + Point{0, 30 * off};
            break;
        case Unmasking::FlungUp:
            band = eyes - Point{0, 40 * off};
            her.lift(6 * off);
            break;
    }
    const auto handed = blindfoldHanded(act.level);
    const bool onHer = act.frame < kUnmasked;
    // The glass stands where she put it down to guess, until she puts it back in its place in the row, where the
    // rules show it as her action ends; from where Pemmi sits, that is too far.
    const Drink& drink = kDrinks[glass];
    const Point tasted = guest.seat + Point{24, 30};
    const Point inTheRow = kFirstGlass + Point{kGlassSpacing * glass, 0};
    const bool putsItBack = (inTheRow - tasted).length() < 110;
    const double back = putsItBack ? act.ease(guest.blindfoldBack + 1, guest.blindfoldBack + 4) : 0;
    const Point standing = mix(tasted, inTheRow, back);
    const bool moving = back > 0 && back < 1;
    const Point across = polar(26, angle);
    if (onHer) {
        // Her fingers at both ends of the band, at the knot.
        her.face(faces::kGlad);
        her.reach(kLeft, band - across + Point{0, 4}, Grip::Fist)
            .reach(kRight, band + across + Point{0, 4}, Grip::Fist);
    } else if (handed && handed->inTheHandOf(guest)) {
        her.eyes(act.frame == kUnmasked ? Eyes::Shut : Eyes::Wide);
    } else if (act.frame <= guest.blindfoldBack + 2 || moving) {
        // She blinks at the light, and looks: so that is what she drank.
        her.lookAt(standing).face({.eyes = act.frame % 2 == 0 ? Eyes::Shut : Eyes::Wide, .mouth = Mouth::Oh});
        if (moving) her.reach(kRight, standing + Point{0, -20}, Grip::Fist);
    } else if (how == Unmasking::UpOverHerHead) {
        // Silly me: she laughs at her own guess and scratches her head.
        her.lookAt(kPemmiFace).face({.eyes = Eyes::Happy, .brows = Brows::Raised, .mouth = Mouth::Grin});
        her.tilt(6).reach(kRight, her.headAt({30 + 3 * act.swing(6), -34}), Grip::Open);
    } else if (how == Unmasking::OffToTheSide) {
        her.gasp();
    } else if (how == Unmasking::DownToHerNeck) {
        her.laugh();
    } else {
        her.cheer();
    }
    const auto theGlass = [&] { drawGlass(act.canvas, drink, standing, 0.15 * (1 - back)); };
    if (!onHer) return drawAtTable(act, her, guest, theGlass);
    her.drawBody();
    drawLap(act.canvas, guest.seat);
    theGlass();
    act.canvas.draw("party_things/blindfold_worn", {.at = band, .angle = angle, .scale = worn.scale});
    her.drawArms();
}

void dances(const Act& act, const Guest& guest) {
    const Side hand = guest.balloonHand();
    const bool atAnEnd = guest.who == &kPemmi || guest.who == &kDaz;
    Person her = standing(act, guest);
    her.face(faces::kJoyful).dance().lift(5 * std::abs(act.swing(14)));
    // She pulls her balloon up off its place on the table as the music starts, and puts it back as the music stops,
    // seven bars of seven frames later.
    const double up = act.ease(1, 7) * (1 - act.ease(42, 48));
    // The balloon hand stays up as high as it goes, and the stick leans out a little, further at the ends of the
    // row, so that the balloon waves above the hair and clear of the heads beside hers; she sways less than in a
    // dance with empty hands, and the other arm dances on. To take it from the table and put it back she leans over
    // to it and holds its stick high, under the balloon, and her fist slides down to its foot as it comes up.
    her.lean(4 * act.swing(16) + sign(hand) * 14 * (1 - up)).hand(hand, {0.5, -0.85}, Grip::Fist);
    const double leaning = (atAnEnd ? 24 : 10) + 4 * act.swing(28);
    if (up >= 1) {
        her.hold(hand, guest.balloon, {.at = {0, 2}, .angle = sign(hand) * leaning, .scale = 0.82});
        return drawAtTable(act, her, guest);
    }
    constexpr double kHighOnTheStick = 40;
    const Point held = her.handAt(hand);
    const Point grip = her.reachable(hand, guest.balloonPlace() + Point{0, -kHighOnTheStick});
    const Point fist = mix(grip, held, up);
    const Point balloon = fist + Point{0, mix(kHighOnTheStick, 2.0, up)};
    her.reach(hand, fist, Grip::Fist);
    drawAtTable(act, her, guest);
    act.canvas.draw(guest.balloon, {.at = balloon, .angle = sign(hand) * leaning * up, .scale = mix(0.66, 0.82, up)});
    floatUp(act.canvas, "signs/note", guest.face() + Point{-sign(hand) * 30, -40});
}

void teasesNo(const Act& act, const Guest& guest, Point at) {
    // "Oh no, wrong!": she shakes her head at the one who guessed wrong, grinning, her hands up and open; Pemmi says
    // so too.
    const double towards = at.x > guest.seat.x ? 0.5 : -0.5;
    Person her = seated(act, guest).turn(towards + 0.35 * act.swing(10)).tilt(4 * act.swing(10));
    her.hands({0.85, -0.35 + 0.06 * act.swing(10)}, Grip::Open);
    her.face({.eyes = Eyes::Happy, .brows = Brows::Raised, .mouth = Mouth::Grin});
    if (guest.who == &kPemmi) her.talk();
    drawAtTable(act, her, guest);
}

namespace {

/// Duv, chosen to go first in the guessing game: "Me?" Her hands go to her chest, and she bounces with glee.
void chosenFirst(const Act& act, const Guest& guest, Person& her) {
    if (guest.who != &kDuv || !act.level.clip("pemmi1").isAt("startbella")) return;
    her.lookAt(kPemmiFace).face(faces::kJoyful).lift(4 * std::abs(act.swing(10)));
    her.reach(kLeft, her.bodyAt({-6, -34}), Grip::Open).reach(kRight, her.bodyAt({6, -34}), Grip::Open);
}

void thanks(const Act& act, const Guest& guest) {
    // Each has her own way with the little cup that Pemmi gave her, so that no two thank her alike.
    const Point gift = kCupPlaces[guest.who == &kDuv ? 0 : guest.who == &kVuvuz ? 1 : 2];
    Person her = seated(act, guest);
    her.talk();
    if (guest.who == &kDuv) {
        // Her open hand held out to her cup, she leans to Pemmi and blows her a kiss, high enough to sail over
        // Pemmi's head.
        her.face(faces::kJoyful).lean(-4).lookAt(kPemmiFace);
        her.reach(kRight, her.reachable(kRight, gift + Point{12, -6}), Grip::Open)
            .blowKiss(kLeft, kPemmiFace + Point{14, -133}, act.share(8, 22));
    } else if (guest.who == &kVuvuz) {
        // She looks down at her cup, her hands clasped under her chin; then she beams at Pemmi and claps.
        if (act.frame < 12) {
            her.lookAt(gift).face(faces::kAmazed).tilt(8);
            her.reach(kLeft, her.faceAt({-8, 46}), Grip::Open).reach(kRight, her.faceAt({8, 46}), Grip::Open);
        } else {
            her.lookAt(kPemmiFace).clap();
        }
    } else if (act.frame < 12) {
        // Her hands on her heart, she beams at Pemmi; then she bounces in her seat with both hands up for joy.
        her.lookAt(kPemmiFace).face({.eyes = Eyes::Happy, .mouth = Mouth::Grin}).tilt(6);
        her.reach(kLeft, her.bodyAt({-2, -36}), Grip::Open).reach(kRight, her.bodyAt({6, -30}), Grip::Open);
    } else {
        her.lookAt(kPemmiFace).cheer().lift(5 * std::abs(act.swing(10)));
    }
    drawAtTable(act, her, guest);
}

}  // namespace

Acting actGuest(const Guest& guest) {
    const auto atTable = [guest](const std::function<void(const Act&, Person&)>& pose) {
        return [guest, pose](const Act& act) {
            Person her = seated(act, guest);
            pose(act, her);
            drawAtTable(act, her, guest);
        };
    };
    return {
        {"normal", atTable([guest](const Act& act, Person& her) {
             listens(act, her, guest.face(), guest.rhythm);
             // A surprise? She leans to Pemmi, all eyes.
             if (act.level.clip("pemmi1").isAt("surprise")) her.lookAt(kPemmiFace).face(faces::kCurious).lean(-4);
             // Mom is back: she looks round and up at her as she comes by.
             if (const auto mom = momsFaceOnHerWay(act.level)) her.lookAt(*mom).face(faces::kJoyful);
             chosenFirst(act, guest, her);
         })},
        {"tense", atTable([](const Act&, Person& her) { her.mood(Mood::Tense); })},
        {"sobbing", atTable([](const Act&, Person& her) { her.mood(Mood::Sobbing); })},
        {"ok", atTable([guest](const Act& act, Person& her) {
             her.nodYes().talk().face(faces::kJoyful);
             chosenFirst(act, guest, her);
         })},
        {"laugh", atTable([](const Act&, Person& her) { her.laugh(); })},
        {"clap", atTable([](const Act&, Person& her) { her.clap(); })},
        // Duv guessed wrong: the others look at her and giggle.
        {"nomilk", atTable([](const Act& act, Person& her) {
             her.lookAt(kDuvFace).face({.eyes = Eyes::Happy, .mouth = Mouth::Grin}).tilt(4 * act.swing(10));
         })},
        {"withfold", [guest](const Act& act) { waitsBlindfolded(act, guest); }},
        {"right", atTable([](const Act&, Person& her) { her.face(faces::kJoyful).talk().clap(); })},
        {"dance", [guest](const Act& act) { dances(act, guest); }},
        {"drinktea", [guest](const Act& act) { drinksTea(act, guest); }},
        {"gohome", atTable([](const Act&, Person& her) { her.talk().explain(kRight).face(faces::kContent); })},
        {"thanks", [guest](const Act& act) { thanks(act, guest); }},
        // Once she has had her cup, she goes home.
        {"blank",
         [guest](const Act& act) {
             // The door opens as Daz, the nearest, comes to it; each steps out through it in her turn, and it
             // shuts behind the last. The open door is drawn with Duv, who is drawn before the others.
             // They get up and walk out behind the table, which hides their feet, and wave goodbye to Pemmi over their
             // shoulders. Their little cups stay where Pemmi put them.
             if (!act.level.clip("cup1").visible) return;
             constexpr double kPace = 8.5;
             const Point door{kDoor.x, 320};
             const auto arrives = [&](const Guest& who) { return 1 + (door.x - who.seat.x) / kPace; };
             if (guest.who == &kDuv && act.frame >= arrives(kDazAsGuest) && act.frame < arrives(kDuvAsGuest) + 9) {
                 act.canvas.draw("party_room/door_open", kDoor);
             }
             const double there = arrives(guest);
             if (act.frame <= there + 8) {
                 Person her(act.canvas, *guest.who, {}, kAtTableScale);
                 her.walk(guest.seat + Point{0, 16}, door, act.share(1, there));
                 her.wave(kLeft).face(faces::kGlad).lookAt(kPemmiFace);
                 {
                     const auto leaving = act.canvas.group({.alpha = 1 - act.share(there - 2, there + 8)});
                     her.draw();
                 }
                 act.canvas.draw("party_room/lap_aside", kTable);
             }
             // Their empty tea cups stay on the table too. They are drawn with Daz, who is drawn after the others, and
             // so after the table tops that hide their feet.
             if (guest.who != &kDaz) return;
             for (const Guest* drinker : {&kDuvAsGuest, &kVuvuzAsGuest, &kDazAsGuest}) {
                 if (hadHerTea(act, *drinker)) drawDrunkCup(act, *drinker);
             }
         }},
    };
}

}  // namespace zoppel::level4
