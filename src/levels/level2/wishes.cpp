// What the bubbles show: the very thing in the kitchen, or a tiny scene.

#include "levels/level2/acting.hpp"
#include "levels/level2/layout.hpp"
#include "levels/level2/story.hpp"

namespace zoppel::level2 {
namespace {

/// The edge of a head, on the side of its bubble.
Point edgeOf(Point face, Point bubble, double radius = 40) {
    return face + polar(radius, heading(face, bubble));
}

void potOnTheStove(Canvas& canvas) {
    const auto small = canvas.group({.at = {0, 6}, .scale = 0.62});
    canvas.draw("kitchen/stove", Point{0, 60});
    drawFlame(canvas, {0, -28}, 1);
    drawPot(canvas, {0, -50}, "water");
}

void teaInThePot(Canvas& canvas) {
    const auto small = canvas.group({.at = {-4, 10}, .scale = 0.82});
    drawPot(canvas, {}, "tea");
    drawTap(canvas, {22, -10});
}

void momsTable(Canvas& canvas) {
    const auto small = canvas.group({.at = {0, 0}, .scale = 0.55});
    canvas.draw("kitchen/moms_table", Point{0, 10});
    canvas.draw("kitchen_things/mixing_bowl", Point{6, -12});
}

void kitchenTable(Canvas& canvas) {
    const auto small = canvas.group({.at = {0, -4}, .scale = 0.36});
    canvas.draw("kitchen/table");
    canvas.draw("kitchen/table_front");
    canvas.draw("kitchen_things/bread_jam", {.at = {-30, -10}, .scale = 2.4});
}

void theDoor(Canvas& canvas) {
    const auto small = canvas.group({.at = {0, 30}, .scale = 0.3});
    canvas.draw("kitchen/door_shut");
}

void antWithSugar(Canvas& canvas) {
    const auto large = canvas.group({.scale = 1.3});
    drawAnt(canvas, {0, 4}, canvas.time() / 12.0, true);
}

void servingPlace(Canvas& canvas) {
    const auto small = canvas.group({.at = {0, 4}, .scale = 0.8});
    canvas.draw("kitchen_things/tray", Point{0, 6});
    canvas.draw("kitchen_things/cookies", Point{-18, -4});
    drawTeapot(canvas, {18, -6}, "plain");
}

void momThinking(Canvas& canvas) {
    canvas.draw("kitchen_things/mixing_bowl", Point{-12, 8});
    canvas.draw("signs/question", {.at = {20, -10}, .angle = 10 * canvas.sway(20), .scale = 0.8});
}

void toTheStove(Canvas& canvas) {
    errand(headOf(kMom), potOnTheStove)(canvas);
}

void strawberryForMom(Canvas& canvas) {
    canvas.draw("kitchen_things/strawberry", {.at = {-10, 6}, .scale = 1.8});
    canvas.draw("signs/heart", {.at = {20, -12}, .scale = 0.7});
}

void teapotToTheTable(Canvas& canvas) {
    errand(thing(kTeapot.item.art), kitchenTable)(canvas);
}

void cookieForPemmi(Canvas& canvas) {
    errand(thing("kitchen_things/cookie"), headOf(kPemmi))(canvas);
}

}  // namespace

BubbleDef wishes() {
    constexpr Point kStart{610, 150};
    const Point atTheTable = edgeOf(kPemmiFaceAtTheTable, kStart);
    const Point byThePot = edgeOf(kPemmiFaceByThePot, kPemmisBubbleByThePot);
    const Point atMomsTable = edgeOf(kPemmiFaceAtMomsTable, kPemmisBubbleAtMomsTable);
    const Point byTheDoor = edgeOf(kPemmiFaceByTheDoor, {350, 125});
    const Point backAtTheTable = edgeOf(kPemmiFaceAtTheTable, kPemmisBubbleBackAtTheTable);
    return {
        .className = "pem_hint_02_828",
        .at = kStart,
        .thoughts =
            {
                {"h_pemmi", atTheTable, errand(headOf(kPemmi), potOnTheStove)},
                {"h_sugar", byThePot, thing(kSugar.item.art)},
                {"h_wafer", byThePot, thing(kWafer.item.art, -8)},
                {"h_magnifier", byThePot, thing(kMagnifier.item.art, 30)},
                {"h_ant", byThePot, antWithSugar},
                {"h_pemmi1", byThePot, errand(headOf(kPemmi), momsTable)},
                {"h_mompemmi", atMomsTable, errand(headOf(kPemmi), theDoor)},
                {"h_pemmi2", byTheDoor, errand(headOf(kPemmi), potOnTheStove)},
                {"h_pot", byThePot, errand(thing("kitchen_things/strawberry"), potOnTheStove)},
                {"h_pemmi3", byThePot, errand(headOf(kPemmi), kitchenTable)},
                {"h_sieve", backAtTheTable, thing(kSieve.item.art, -12)},
                {"blank", atTheTable, [](Canvas&) {}},
            },
    };
}

BubbleDef momsWishes() {
    constexpr Point kStart{445, 96};
    const Point atTheStove = edgeOf(kMomFaceAtTheStove, kStart, 34);
    const Point backAtTheStove = edgeOf(kMomFaceAtTheStove, kMomsBubbleBackAtTheStove, 34);
    const Point atHerTable = edgeOf(kMomFaceAtHerTable, {423, 110}, 34);
    const Point leavingHerTable = edgeOf(kMomFaceAtHerTable, {177, 160}, 34);
    const Point serving = edgeOf(kMomFaceServing, {290, 160}, 34);
    return {
        .className = "pem_hint_02mom_838",
        .at = kStart,
        .thoughts =
            {
                {"h_hibbiscus", atTheStove, thing(kHibiscus.item.art)},
                {"momthink", atTheStove, momThinking},
                {"h_mom", atTheStove, errand(headOf(kMom), momsTable)},
                {"h_spoon", atHerTable, thing(kSpoon.item.art, -20)},
                {"h_mom1", leavingHerTable, errand(headOf(kMom), servingPlace)},
                {"h_strawberry", serving, strawberryForMom},
                {"h_tabletray", serving, errand(thing("kitchen_things/tray"), kitchenTable)},
                {"h_ready", serving, teaInThePot},
                {"h_teapot", serving, teapotToTheTable},
                {"h_asktpot", serving, toTheStove},
                {"h_tpot", backAtTheStove, errand(thing("kitchen_things/pot"), headOf(kMom))},
                {"h_cookies", serving, thing(kCookies.item.art)},
                {"h_cakepop", serving, thing(kCakepops.item.art)},
                {"h_cupcake", serving, thing(kCupcake.item.art)},
                {"h_cookie", serving, cookieForPemmi},
            },
    };
}

}  // namespace zoppel::level2
