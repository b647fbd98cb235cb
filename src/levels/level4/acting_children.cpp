// How the children sit, eat, drink, play and dance at the party table.

#include "levels/level4/acting_children.hpp"

namespace zoppel::level4 {
namespace {

constexpr Side kLeft = Side::Left;
constexpr Side kRight = Side::Right;

/// Where her hand rests on the table, from her seat.
constexpr Point kOnTheTable{13, 6};

}  // namespace

Person seated(const Act& act, const Guest& guest) {
    Person her(act.canvas, *guest.who, guest.seat, kAtTableScale);
    her.wear(guest.outfit).sit();
    her.reach(kLeft, guest.seat + Point{-kOnTheTable.x, kOnTheTable.y}, Grip::Open);
    return her.reach(kRight, guest.seat + kOnTheTable, Grip::Open);
}

Person standing(const Act& act, const Guest& guest) {
    Person her(act.canvas, *guest.who, guest.seat + Point{0, 16}, kAtTableScale);
    return her.wear(guest.outfit);
}

void drawAtTable(const Act& act, const Person& her, const Guest& guest, const std::function<void()>& onTable) {
    her.drawBody();
    drawLap(act.canvas, guest.seat);
    if (onTable) onTable();
    her.drawArms();
}

void drawBlindfold(Canvas& canvas, const Person& her, double lifted) {
    const Point left = her.faceAt({-kEyeOnFace.x, kEyeOnFace.y});
    const Point right = her.faceAt(kEyeOnFace);
    const Point middle = mix(left, right, 0.5) - Point{0, 34 * lifted};
    canvas.draw("party_things/blindfold_worn",
                {.at = middle, .angle = heading(left, right), .scale = kAtTableScale * (1 - 0.15 * lifted)});
}

void eats(const Act& act, const Guest& guest, Art food, int loop) {
    const int moment = (act.frame + guest.rhythm) % loop;
    const double raised = std::clamp(1.2 * std::sin(std::numbers::pi * moment / loop), 0.0, 1.0);
    Person her = seated(act, guest).eat(kRight, food, raised, {.at = {-8, -10}, .angle = -20, .scale = 0.9});
    if (raised > 0.9 || moment > loop * 0.7) her.chew();
    drawAtTable(act, her, guest);
}

void drinksTea(const Act& act, const Guest& guest, int loop) {
    const int moment = (act.frame + guest.rhythm) % loop;
    const double raised = std::clamp(1.3 * std::sin(std::numbers::pi * moment / loop), 0.0, 1.0);
    Person her = seated(act, guest).drink(kRight, "party_things/tea_cup", raised, {.at = {-9, -4}, .scale = 0.9});
    if (raised < 0.3) her.face(faces::kContent);
    drawAtTable(act, her, guest);
}

void tastes(const Act& act, const Guest& guest, const Drink& drink, int frames) {
    const double raised = act.track({{1, 0}, {4, 1}, {frames - 5.0, 1}, {frames - 1.0, 0}});
    const double fullness = 1 - act.share(4, frames - 5);
    Person her = seated(act, guest)
                     .drink(kRight, fullness > 0.5 ? drink.full : drink.empty, raised, {.at = {-9, -2}, .scale = 0.85});
    her.drawBody();
    drawBlindfold(act.canvas, her);
    drawLap(act.canvas, guest.seat);
    her.drawArms();
}

void guesses(const Act& act, const Guest& guest, const Drink& drink) {
    Person her = seated(act, guest).talk().explain(kRight).tilt(4 * act.swing(30));
    her.drawBody();
    drawBlindfold(act.canvas, her);
    drawLap(act.canvas, guest.seat);
    drawGlass(act.canvas, drink, guest.seat + Point{24, 30}, 0.15);
    her.drawArms();
    bob(act.canvas, "signs/question", guest.face() + Point{30, -58});
}

void takesOffTheBlindfold(const Act& act, const Guest& guest, int frames, Face face) {
    const double lifted = act.ease(1, frames - 3);
    Person her = seated(act, guest).face(face);
    const Point band = her.faceAt({0, 1}) - Point{0, 34 * lifted};
    her.reach(kLeft, band + Point{-26, 4}, Grip::Fist).reach(kRight, band + Point{26, 4}, Grip::Fist);
    her.drawBody();
    drawLap(act.canvas, guest.seat);
    if (lifted < 1) drawBlindfold(act.canvas, her, lifted);
    her.drawArms();
}

void dances(const Act& act, const Guest& guest) {
    Person her = standing(act, guest);
    her.face(faces::kJoyful).dance().lift(5 * std::abs(act.swing(14)));
    her.hold(kLeft, guest.balloon, {.at = {0, 8}, .angle = 10 * act.swing(28), .scale = 0.8});
    drawAtTable(act, her, guest);
    floatUp(act.canvas, "signs/note", guest.face() + Point{30, -40});
}

void thumbsDown(const Act& act, const Guest& guest, Point at) {
    // The hand on the side of the one who lost.
    const Side towards = at.x > guest.seat.x ? kRight : kLeft;
    Person her = seated(act, guest).lookAt(at).face({.eyes = Eyes::Happy, .mouth = Mouth::Grin});
    her.hand(towards, {0.45, -0.95 + 0.08 * act.swing(8)}, Grip::Fist);
    drawAtTable(act, her, guest);
    act.canvas.draw("party_things/thumb_down", {.at = her.handAt(towards) + Point{0, 8}, .scale = 0.85});
}

Acting actGuest(const Guest& guest) {
    const auto atTable = [guest](const std::function<void(const Act&, Person&)>& pose) {
        return [guest, pose](const Act& act) {
            Person her = seated(act, guest);
            pose(act, her);
            drawAtTable(act, her, guest);
        };
    };
    const auto look = [](Point at) { return [at](const Act&, Person& her) { her.lookAt(at); }; };
    return {
        {"normal", atTable([](const Act&, Person&) {})},
        {"tense", atTable([](const Act&, Person& her) { her.mood(Mood::Tense); })},
        {"sobbing", atTable([](const Act&, Person& her) { her.mood(Mood::Sobbing); })},
        {"ok", atTable([](const Act&, Person& her) { her.nodYes().talk().face(faces::kJoyful); })},
        {"laugh", atTable([](const Act&, Person& her) { her.laugh(); })},
        {"clap", atTable([](const Act&, Person& her) { her.clap(); })},
        {"nomilk", atTable(look(kDuvFace))},
        {"withfold",
         [guest](const Act& act) {
             Person her = seated(act, guest).face(faces::kGlad).tilt(5 * act.swing(40));
             her.drawBody();
             drawBlindfold(act.canvas, her);
             drawLap(act.canvas, guest.seat);
             her.drawArms();
         }},
        {"right", atTable([](const Act&, Person& her) { her.face(faces::kJoyful).talk().clap(); })},
        {"dance", [guest](const Act& act) { dances(act, guest); }},
        {"drinktea", [guest](const Act& act) { drinksTea(act, guest, 15); }},
        {"gohome", atTable([](const Act&, Person& her) { her.talk().explain(kRight).face(faces::kContent); })},
        {"thanks", atTable([](const Act& act, Person& her) {
             her.face(faces::kJoyful).talk().blowKiss(kLeft, kPemmiFace + Point{14, -66}, act.share(8, 22));
         })},
        // Once she has had her cup, she goes home.
        {"blank",
         [guest](const Act& act) {
             if (!act.level.clip("cup1").visible || act.frame > 46) return;
             const Point door{kDoor.x, 318};
             Person her(act.canvas, *guest.who, {}, kAtTableScale);
             her.walk({guest.seat.x, 318}, door, act.share(1, 36)).wave(kLeft).face(faces::kGlad);
             const auto leaving = act.canvas.group({.alpha = 1 - act.share(34, 46)});
             her.hold(kRight, "party_things/gift_cup", {.at = {0, 6}, .scale = 0.7}).draw();
         }},
    };
}

}  // namespace zoppel::level4
