// How the party things look: the drinks, the tea set, the radio, the bell and the table.

#include "levels/level4/acting.hpp"
#include "levels/level4/layout.hpp"

namespace zoppel::level4 {
namespace {

constexpr Point kSeats[] = {kPemmiSeat, kDuvSeat, kVuvuzSeat, kDazSeat};

// The tea set, around the middle of its foot.
constexpr Point kTeapot{-20, -6};
constexpr Point kTeaCups[] = {{14, -14}, {34, -14}, {18, 4}, {38, 4}};
constexpr int kPourFrames[] = {3, 13, 24, 35};
constexpr int kPourLength = 8;

int teaFrameOf(const Clip& teaSet) {
    const Node* drop = teaSet.find("teadrop");
    return drop ? const_cast<Node*>(drop)->asClip()->currentFrame() : 1;
}

}  // namespace

void drawGlass(Canvas& canvas, const Drink& drink, Point at, double fullness, double scale) {
    const auto glass = canvas.group({.at = at, .scale = scale});
    shadow(canvas, {0, 0}, 13);
    canvas.draw(drink.empty);
    if (fullness > 0) canvas.draw(drink.full, {.alpha = std::min(1.0, fullness * 1.6)});
}

void drawJuiceTray(Canvas& canvas, Point at, double scale) {
    const auto tray = canvas.group({.at = at, .scale = scale});
    canvas.draw("party_things/small_tray");
    for (int index = 0; index < 6; ++index) {
        const Point spot{-34.0 + 34 * (index % 3) + (index < 3 ? 8 : -8), index < 3 ? -12.0 : 4.0};
        const auto glass = canvas.group({.at = spot});
        canvas.draw(kDrinks[index].full);
    }
    // The blindfold for the guessing game comes with them, folded over the tray's front, and is laid on the table
    // with them.
    canvas.draw("party_things/blindfold", {.at = {-28, 15}, .angle = 6, .scale = 0.6});
}

void drawBalloon(Canvas& canvas, Art balloon, Point at, double phase) {
    canvas.draw(balloon, {.at = at, .angle = 4 * canvas.sway(60, phase / 23), .scale = 0.66});
}

void drawRadio(Canvas& canvas, const Clip& radio) {
    if (radio.currentFrame() == 1) return Item{.art = "party_things/radio"}.draw(canvas);
    const auto beat = canvas.group({.scale = 1 + 0.04 * std::abs(canvas.sway(12))});
    Item{.art = "party_things/radio_on"}.draw(canvas);
    floatUp(canvas, "signs/note", {6, -34});
}

void drawBell(Canvas& canvas, const Clip& bell) {
    const bool ringing = bell.currentFrame() > 1;
    canvas.draw("party_things/bell_box");
    // Ringing, it swings and swells, so that it is noticed up on its wall.
    canvas.draw("party_things/bell", {.at = {0, 6},
                                      .angle = ringing ? 22 * canvas.sway(8) : 0,
                                      .scale = ringing ? 1.15 + 0.1 * std::abs(canvas.sway(8)) : 1});
    if (ringing) {
        soundWaves(canvas, {-18, 2}, 180);
        soundWaves(canvas, {18, 2}, 0);
    }
}

void drawTeaSet(Canvas& canvas, const Clip& teaSet) {
    const int frame = teaSet.currentFrame();
    const int pour = teaFrameOf(teaSet);
    shadow(canvas, {0, 8}, 44);

    // Which cups stand there, full or still empty; and the pot, which tips over the cup that it fills.
    int poured = 0;
    int pouring = -1;
    for (int cup = 0; cup < 4; ++cup) {
        if (pour >= kPourFrames[cup] + kPourLength - 1) poured = cup + 1;
        if (pour >= kPourFrames[cup] - 1 && pour < kPourFrames[cup] + kPourLength - 1) pouring = cup;
    }
    const int cups = frame == 1 ? 4 : std::max(0, 6 - frame);
    const bool full = frame > 1;
    for (int cup = 0; cup < cups; ++cup) {
        const bool filled = full || cup < poured;
        canvas.draw(filled ? Art("party_things/tea_cup") : Art("party_things/tea_cup_empty"),
                    {.at = kTeaCups[cup], .scale = 0.95});
    }
    if (pouring < 0) return canvas.draw("party_things/teapot", {.at = kTeapot, .scale = 1.15});

    // The spout is on the pot's left: it comes over the cup from the right and tips to the left.
    const double tip = std::sin(std::numbers::pi * (pour - kPourFrames[pouring] + 1) / kPourLength);
    const Point over = kTeaCups[pouring] + Point{30, -44};
    const Place pot{.at = mix(kTeapot, over, std::min(1.0, 2 * tip)), .angle = -42 * tip, .scale = 1.15};
    canvas.draw("party_things/teapot", pot);
    if (tip < 0.5) return;
    const Point spout = pot.transform()(Point{-27, -10});
    const Point cup = kTeaCups[pouring] + Point{0, -12};
    // A full stream, with the light on it, and a splash where it lands.
    const Point bend{spout.x - 3, mix(spout.y, cup.y, 0.5)};
    canvas.curve(spout, bend, cup, 8.5, Colour{0xb8652f});
    canvas.curve(spout + Point{1, 1}, bend + Point{1.5, 0}, cup, 3.2, Colour{0xf0b07a});
    canvas.ellipse(cup, 7.5, 2.8, Colour{0xc8743a});
    const double splash = canvas.sway(6);
    canvas.ellipse(cup + Point{-9, -3 - 2 * splash}, 2, 2, Colour{0xe59a5e});
    canvas.ellipse(cup + Point{9, -3 + 2 * splash}, 2, 2, Colour{0xe59a5e});
}

void drawTableAndChairs(Canvas& canvas, bool withChairs) {
    if (withChairs) {
        for (const Point seat : kSeats) canvas.draw("party_room/chair", seat);
    }
    canvas.draw("party_room/table", kTable);
}

void drawLap(Canvas& canvas, Point seat) {
    static constexpr Art kLaps[] = {"party_room/lap_1", "party_room/lap_2", "party_room/lap_3", "party_room/lap_4"};
    const auto nearest = std::min_element(std::begin(kSeats), std::end(kSeats), [&](Point one, Point other) {
        return std::abs(one.x - seat.x) < std::abs(other.x - seat.x);
    });
    canvas.draw(kLaps[nearest - std::begin(kSeats)], kTable);
}

}  // namespace zoppel::level4
