// What the bubbles show: the very thing in the kitchen, or a tiny scene.

#include "cast/palette.hpp"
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
    const auto small = canvas.group({.at = {0, -4}, .scale = 0.5});
    canvas.draw("kitchen/stove", Point{0, 56});
    drawFlame(canvas, {0, -32}, 1);
    drawPot(canvas, {0, -54}, "water");
}

/// "Is the tea ready?": a question over the pot, and a finger that taps its side, clear of the tea, so that it reads
/// as no spoon.
void teaInThePot(Canvas& canvas) {
    canvas.draw("signs/question", {.at = {-26, -18}, .angle = 10 * canvas.sway(20), .scale = 0.7});
    const auto small = canvas.group({.at = {2, 14}, .scale = 0.74});
    drawPot(canvas, {}, "tea");
    drawTap(canvas, {24, 6});
}

void momsTable(Canvas& canvas) {
    const auto small = canvas.group({.at = {2, -10}, .scale = 0.56});
    canvas.draw("kitchen/moms_table", Point{0, 10});
    canvas.draw("kitchen_things/mixing_bowl", Point{6, -12});
}

void kitchenTable(Canvas& canvas) {
    const auto small = canvas.group({.at = {2, -12}, .scale = 0.36});
    canvas.draw("kitchen/table");
    canvas.draw("kitchen/table_front");
    canvas.draw("kitchen_things/bread_jam", {.at = {-30, -10}, .scale = 2.4});
}

/// The strawberries, waiting in their crate by the garden door.
void theStrawberries(Canvas& canvas) {
    const auto small = canvas.group({.at = {0, 2}, .scale = 0.8});
    canvas.draw("kitchen/crate", Point{0, 30});
    canvas.draw(kStrawberry.item.art, {.at = Point{0, 30} + (kStrawberry.at - kCrate)});
}

/// The party tray, seen from above: something flat with two handles, to be carried.
void partyTray(Canvas& canvas) {
    canvas.box(Rect::around({}, 84, 46), palette::kPlum, 12);
    canvas.box(Rect::around({}, 79, 41), Colour{0xb9a0e8}, 10);
    canvas.box(Rect::around({}, 62, 26), Colour{0xd8c8f4}, 7);
    for (const double x : {-35.0, 35.0}) canvas.ellipse({x, 0}, 2.4, 7, palette::kPlum);
}

void antWithSugar(Canvas& canvas) {
    const auto large = canvas.group({.scale = 1.3});
    drawAnt(canvas, {0, 4}, static_cast<double>(canvas.time()) / 12.0, true);
}

/// Her bowl, and the bright idea of it.
void momThinking(Canvas& canvas) {
    canvas.draw("kitchen_things/mixing_bowl", Point{-12, 8});
    canvas.draw("signs/idea", {.at = {24, -16}, .angle = 8 * canvas.sway(20), .scale = 0.8});
}

/// "Take me there": the face, big enough to tell Mom from Pemmi, and where she goes, smaller, behind the arrow.
Vignette takeThere(const Who& who, Vignette where) {
    return [&who, where = std::move(where)](Canvas& canvas) {
        {
            const auto there = canvas.group({.at = {18, 16}, .scale = 0.66});
            where(canvas);
        }
        drawPortrait(canvas, who, {.at = {-18, -4}, .scale = 0.6}, faces::kGlad);
        drawArrow(canvas, {14, -22}, 50);
    };
}

void toTheStove(Canvas& canvas) {
    takeThere(kMom, potOnTheStove)(canvas);
}

void strawberryForMom(Canvas& canvas) {
    canvas.draw("kitchen_things/strawberry", {.at = {-10, 6}, .scale = 1.8});
    canvas.draw("signs/heart", {.at = {20, -12}, .scale = 0.7});
}

void teapotToTheTable(Canvas& canvas) {
    errand(thing(kTeapot.item.art), kitchenTable)(canvas);
}

/// "Give it to me": the thing goes into somebody's open hands, held out below the face, big enough to know her by.
Vignette intoTheHandsOf(const Who& who, Vignette what) {
    return [&who, what = std::move(what)](Canvas& canvas) {
        drawPortrait(canvas, who, {.at = {18, -6}, .scale = 0.52}, faces::kGlad);
        for (const Side side : kSides) {
            canvas.draw(Art(who.sheet, "hand_open"), {.at = {18 + sign(side) * 12.0, 26},
                                                      .angle = sign(side) * -15.0,
                                                      .scale = 0.85,
                                                      .flip = side == Side::Left});
        }
        {
            const auto small = canvas.group({.at = {-25, 8}, .scale = 0.52});
            what(canvas);
        }
        drawArrow(canvas, {-3, 18}, 15);
    };
}

Vignette intoMomsHands(Art what) {
    return intoTheHandsOf(kMom, thing(what));
}

/// The bowl of cookies where Mom has put it, on the party tray.
void cookiesOnTheTray(Canvas& canvas) {
    partyTray(canvas);
    canvas.draw(kCookies.item.art, {.at = {0, -14}, .scale = 1.1});
}

/// The glass, thin as it is, a little larger than the bubble would draw it.
void bigMagnifier(Canvas& canvas) {
    canvas.draw(kMagnifier.item.art, {.angle = 30, .scale = 1.7});
}

/// Where a thought floats, whose it is, and how far aside from the bubble's own place.
struct Floating {
    Point owner;
    Point cloud;
};

/// A cloud at `cloud` from a bubble put at `bubble`, with its puffs to the edge of that face.
Floating floatsAt(Point cloud, Point face, Point bubble = {}, double radius = 40) {
    return {edgeOf(face, cloud, radius), bubble == Point{} ? Point{} : cloud - bubble};
}

Thought thought(std::string_view label, const Floating& where, Vignette picture) {
    return {label, where.owner, std::move(picture), where.cloud};
}

}  // namespace

BubbleDef wishes() {
    constexpr Point kStart{586, 148};
    // The scripts put the bubble beside the pot, at Mom's table and by the door, and the clouds float nearer her.
    const Floating atTheTable = floatsAt(kStart, kPemmiFaceAtTheTable);
    const Floating byThePot = floatsAt(kPemmisThoughtsByThePot, kPemmiFaceByThePot, kPemmisBubbleByThePot);
    const Floating overThePot = floatsAt(kPemmisThoughtsOverThePot, kPemmiFaceByThePot, kPemmisBubbleByThePot);
    const Floating atMomsTable = floatsAt(kPemmisThoughtsAtMomsTable, kPemmiFaceAtMomsTable, kPemmisBubbleAtMomsTable);
    const Floating byTheDoor = floatsAt(kPemmisThoughtsByTheDoor, kPemmiFaceByTheDoor, kPemmisBubbleByTheDoor);
    const Floating backAtTheTable =
        floatsAt(kPemmisThoughtsBackAtTheTable, kPemmiFaceAtTheTable, kPemmisBubbleBackAtTheTable);
    return {
        .className = "pem_hint_02_828",
        .at = kStart,
        .thoughts =
            {
                thought("h_pemmi", atTheTable, takeThere(kPemmi, potOnTheStove)),
                thought("h_sugar", byThePot, thing(kSugar.item.art)),
                thought("h_wafer", byThePot, thing(kWafer.item.art, -8)),
                thought("h_magnifier", byThePot, intoTheHandsOf(kPemmi, bigMagnifier)),
                thought("h_ant", byThePot, intoTheHandsOf(kPemmi, antWithSugar)),
                thought("h_pemmi1", byThePot, takeThere(kPemmi, momsTable)),
                thought("h_mompemmi", atMomsTable, takeThere(kPemmi, theStrawberries)),
                thought("h_pemmi2", byTheDoor, takeThere(kPemmi, potOnTheStove)),
                thought("h_pot", overThePot, errand(thing("kitchen_things/strawberry"), potOnTheStove)),
                thought("h_pemmi3", overThePot, takeThere(kPemmi, kitchenTable)),
                thought("h_sieve", backAtTheTable, errand(thing(kSieve.item.art, -12), thing(kTeapot.item.art))),
                thought("blank", atTheTable, [](Canvas&) {}),
            },
    };
}

BubbleDef momsWishes() {
    constexpr Point kStart = kMomsThoughtsAtTheStove;
    const Floating atTheStove = floatsAt(kStart, kMomFaceAtTheStove, {}, 34);
    const Floating backAtTheStove = floatsAt(kMomsBubbleBackAtTheStove, kMomFaceAtTheStove, {}, 34);
    const Floating atHerTable = floatsAt(kMomsThoughtsAtHerTable, kMomFaceAtHerTable, kMomsBubbleAtHerTable, 34);
    const Floating leavingHerTable = floatsAt(kMomsBubbleLeavingHerTable, kMomFaceAtHerTable, {}, 34);
    // The scripts put her bubble far over the dresser while she serves; the cloud floats by her head.
    const Floating serving = floatsAt(kMomsThoughtsServing, kMomFaceServing, kMomsBubbleServing, 34);
    return {
        .className = "pem_hint_02mom_838",
        .at = kStart,
        .thoughts =
            {
                thought("h_hibbiscus", atTheStove, thing(kHibiscus.item.art)),
                thought("momthink", atTheStove, momThinking),
                thought("h_mom", atTheStove, takeThere(kMom, momsTable)),
                thought("h_spoon", atHerTable, thing(kSpoon.item.art, -20)),
                thought("h_mom1", leavingHerTable, takeThere(kMom, kitchenTable)),
                thought("h_strawberry", serving, strawberryForMom),
                thought("h_tabletray", serving, errand(partyTray, kitchenTable)),
                thought("h_ready", serving, teaInThePot),
                thought("h_teapot", serving, teapotToTheTable),
                thought("h_asktpot", serving, toTheStove),
                thought("h_tpot", backAtTheStove, intoMomsHands("kitchen_things/pot")),
                thought("h_cookies", serving, intoMomsHands(kCookies.item.art)),
                thought("h_cakepop", serving, intoMomsHands(kCakepops.item.art)),
                thought("h_cupcake", serving, intoMomsHands(kCupcake.item.art)),
                thought("h_cookie", serving, intoTheHandsOf(kMom, cookiesOnTheTray)),
            },
    };
}

}  // namespace zoppel::level2
