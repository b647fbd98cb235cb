// How Pemmi looks in the kitchen.

#include <array>

#include "cast/palette.hpp"
#include "levels/level2/acting.hpp"
#include "levels/level2/layout.hpp"
#include "runtime/clip.hpp"

namespace zoppel::level2 {
namespace {

constexpr Side kLeft = Side::Left;
constexpr Side kRight = Side::Right;

/// Big enough to be seen in her small hand.
constexpr Place kStrawberryInHand{.at = {0, -8}, .scale = 1.5};
/// Where she holds up the strawberry, beside her and clear of her hair, for all to see.
constexpr Point kHoldingUpTheStrawberry{1.05, -0.35};

/// What the finger gives her comes down from above into her hand, reaching up for it, in these first frames.
constexpr int kTicksToCatch = 4;
/// How much higher her hand is to begin with, in arm lengths.
constexpr Point kReachingUp{0.1, -0.5};

/// Where her hand is, `offset` from her shoulder once it has it, while she takes a thing given her just now.
Point takingIt(const Act& act, Point offset) {
    return offset + kReachingUp * (1 - act.ease(1, kTicksToCatch));
}

Point momsFace(const Act& act) {
    const Clip& serving = act.level.clip("mom2");
    if (serving.isAt("gogas")) return kMomFaceAtTheStove;
    if (!serving.isAt("blank")) return momsFaceServing(act.level);
    if (!act.level.clip("mom3").isAt("blank")) return kMomFaceAtHerTable;
    return kMomFaceAtTheStove;
}

// At the kitchen table.

Person atTheTable(const Act& act) {
    return pemmiAtTheTable(act.canvas);
}

/// Her legs go under the table, and her hands over it.
void drawAtTheTable(Canvas& canvas, const Person& her) {
    her.drawBody();
    canvas.draw("kitchen/table", kKitchenTable);
    her.drawArms();
}

void drawAtTheTable(const Act& act, const Person& her) {
    drawAtTheTable(act.canvas, her);
}

/// Leaning over the table, she spreads jam on her bread: the knife, long in her hand, reaches the bread where her
/// arm does not, and her other hand holds the plate's rim.
void spreadsJam(const Act& act) {
    Person her = atTheTable(act).lookAt(kBread).face(faces::kIntent).lean(8);
    const double stroke = act.swing(16);
    her.reach(kRight, her.reachable(kRight, kBread + Point{8 * stroke, -16}));
    her.hold(kRight, "kitchen_things/knife", {.at = {6, 10}, .angle = 30 + 8 * stroke, .scale = 1.1});
    drawAtTheTable(act, her.reach(kLeft, her.reachable(kLeft, kBread + Point{-20, -8}), Grip::Open));
}

/// The smell of the tea drifts over to her from the pot on the stove, and she breathes it in, eyes shut, her hands
/// under her chin.
void smellsThePot(const Act& act) {
    Person her = atTheTable(act).lean(-9 * act.arch(2, 16)).lift(5 * act.arch(3, 14));
    her.turn(-0.6, -0.4).tilt(-8 * act.arch(3, 15)).eyes(Eyes::Shut).mouth(Mouth::Smile);
    for (const Side side : kSides) her.reach(side, her.reachable(side, her.faceAt({sign(side) * 10, 46})), Grip::Open);
    drawAtTheTable(act, her);
    drawScentComing(act, kPot + Point{110, -18}, her.faceAt({-14, 30}));
    floatUp(act.canvas, "signs/heart", kPemmiFaceAtTheTable + Point{-44, -30});
}

/// The teapot full of tea before her: she takes it in both hands and bends down to its lid to sniff, then sits up
/// and waves Mom over, coming back to her: smell it too!
void smellsTheTeapot(const Act& act) {
    constexpr int kSniffed = 11;
    const Point lid = kTeapotOnTheTable + Point{0, -30};
    Person her = atTheTable(act);
    if (act.frame < kSniffed) {
        her.lean(-16 * act.ease(1, 4)).lookAt(lid).eyes(Eyes::Shut).mouth(Mouth::Smile).lift(2 * act.swing(6));
    } else {
        her.lean(-16 * (1 - act.ease(kSniffed, kSniffed + 3))).lookAt(momsFace(act)).face(faces::kJoyful);
    }
    her.reach(kLeft, her.reachable(kLeft, kTeapotOnTheTable + Point{-22, 4}), Grip::Open);
    her.reach(kRight, her.reachable(kRight, kTeapotOnTheTable + Point{20, 4}), Grip::Open);
    if (act.frame >= kSniffed) her.wave(kLeft);
    drawAtTheTable(act, her);
    if (act.frame < kSniffed + 2) drawScentComing(act, lid + Point{0, 10}, her.faceAt({-10, 30}));
    floatUp(act.canvas, "signs/heart", kPemmiFaceAtTheTable + Point{-44, -30});
}

void smells(const Act& act) {
    const Clip& teapot = act.level.clip("teapot");
    if (teapot.visible && teapot.isAt("final")) return smellsTheTeapot(act);
    smellsThePot(act);
}

void asksWhichTea(const Act& act) {
    Person her = atTheTable(act).lookAt(kMomFaceAtTheStove).face(faces::kCurious).talk().explain(kLeft);
    drawAtTheTable(act, her.lean(-7 * act.arch(2, 30)).tilt(6 * act.swing(24)));
    bob(act.canvas, "signs/question", kPemmiFaceAtTheTable + Point{-58, -4});
}

/// Watching Mom. While Mom sees to the tea, she follows it too: up on her seat she peers over at the pot with her,
/// sways as Mom goes to the stove, and claps, her eyes on the teapot, as Mom pours the tea into it.
Person lookingAtMom(const Act& act) {
    Person her = atTheTable(act).lookAt(momsFace(act));
    const Clip& serving = act.level.clip("mom2");
    const Clip& atTheStove = act.level.clip("mom1");
    if (serving.isAt("looktea")) {
        her.lookAt(kPot).face(faces::kCurious).lean(-8).lift(3 + 3 * std::abs(act.swing(10)));
    } else if (serving.isAt("gogas")) {
        her.face(faces::kGlad).tilt(6 * act.swing(12)).lift(2 * std::abs(act.swing(6)));
    } else if (atTheStove.isAt("droptea")) {
        const int poured = atTheStove.ticksOnFrame() + 1;
        if (poured < 12) {
            her.face(faces::kGlad).tilt(5 * act.swing(14));
        } else if (poured < 22) {
            her.lookAt(kTeapotOnTheTable + Point{0, -20}).face(faces::kJoyful).clap().lift(3 * std::abs(act.swing(6)));
        } else {
            her.face(faces::kGlad).nodYes();
        }
    }
    return her;
}

void cheers(const Act& act) {
    drawAtTheTable(act, atTheTable(act).cheer().lift(8 * std::abs(act.swing(10))).lookAt(kMomFaceServing));
    sparkles(act.canvas, kPemmiFaceAtTheTable + Point{0, -20}, 54);
}

/// She holds the sieve up high for all to see, on her side away from Mom so that Mom hides none of it, then lowers it
/// into the teapot's open top, lets go and sits back, pleased.
void putsTheSieveOn(const Act& act) {
    constexpr int kShown = 4;
    constexpr int kLowering = 5;
    constexpr int kOn = 8;
    const Point inTheTop = kTeapotOnTheTable + Point{4, -15};
    Person her = atTheTable(act).face(act.frame < kOn ? faces::kIntent : faces::kGlad);
    her.lookAt(act.frame < kShown + 2 ? kPemmiFaceAtTheTable + Point{50, -60} : kTeapotOnTheTable);
    her.lean(-8 * act.arch(kLowering, 13));
    if (act.frame < kOn) {
        her.hand(kRight, act.path({{1, {0.5, 0.5}}, {kShown, {1.3, -0.55}}}));
        if (act.frame > kLowering) {
            her.reach(kRight, mix(her.handAt(kRight), inTheTop + Point{10, -2}, act.ease(kLowering, kOn)));
        }
        her.hold(kRight, kSieve.item.art, {.at = {4, -4}, .angle = -10, .scale = 1.3});
    } else {
        her.hand(kRight, act.path({{kOn, {0.6, 0.1}}, {13, {0.4, 0.5}}}), Grip::Open);
    }
    drawAtTheTable(act, her);
}

/// The party table is ready. Her eyes go from one sweet to the next, her hands together before her; then she licks
/// her lips and rubs her tummy, bobbing on her seat.
void licksHerLips(const Act& act) {
    constexpr int kLookedOver = 10;
    Person her = atTheTable(act).lean(-6 * act.ease(1, 8));
    if (act.frame < kLookedOver) {
        constexpr std::array kSweets{kCakepopsOnTheTray, kCupcakeOnTheTray, kCookiesOnTheTray};
        her.lookAt(kSweets[(act.frame - 1) / 3 % 3]).face(faces::kAmazed).hands({0.05, 0.3}, Grip::Open);
        drawAtTheTable(act, her);
        return;
    }
    her.lookAt(kTray).eyes(Eyes::Happy).mouth(Mouth::Lick).tilt(5 * act.swing(12)).lift(3 * std::abs(act.swing(8)));
    her.hand(kRight, {0.25 + 0.15 * act.swing(8), 0.62 + 0.06 * act.swing(4)}, Grip::Open);
    her.hand(kLeft, {0.25 - 0.15 * act.swing(8), 0.55}, Grip::Open);
    drawAtTheTable(act, her);
    floatUp(act.canvas, "signs/heart", kPemmiFaceAtTheTable + Point{-40, -40});
}

/// Up on her knees and over the table, her open hand comes down to the bowl of cookies on the tray: one for me! Mom's
/// "Oh!" stops it there, and she looks round at her.
void reachesForTheCookies(const Act& act) {
    constexpr int kCaught = 5;
    const double over = act.ease(1, kCaught);
    Person her = atTheTable(act).lean(18 * over).lift(4 * over).lookAt(kCookiesOnTheTray);
    if (act.frame < kCaught) {
        her.eyes(Eyes::Happy).mouth(act.frame < 3 ? Mouth::Lick : Mouth::Smile);
    } else {
        her.lookAt(kMomFaceServing).face(faces::kShocked);
    }
    her.hand(kLeft, {0.3, 0.4}, Grip::Open);
    const Point cookies = her.reachable(kRight, kPemmisHandAtTheCookies);
    drawAtTheTable(act, her.reach(kRight, mix(her.handAt(kRight), cookies, over), Grip::Open));
}

/// Watching Mom; and when Mom says "Wait, Pemmi!", her hand comes back slowly from the cookies, her lip wobbling, and
/// she shrinks down on her seat, close to tears.
void looksAtMom(const Act& act) {
    Person her = lookingAtMom(act);
    if (act.level.clip("mom2").isAt("cookiewait")) {
        const double back = act.ease(1, 8);
        her.lean(18 * (1 - back)).lift(4 - 7 * back).face(faces::kWorried).tilt(-6 * back);
        if (act.frame > 8) her.shakeHead();
        her.reach(kRight, mix(her.reachable(kRight, kPemmisHandAtTheCookies), her.handAt(kRight), back), Grip::Open);
        her.hand(kLeft, {0.3, 0.4}, Grip::Open);
    }
    drawAtTheTable(act, her);
}

void sobsForACookie(const Act& act) {
    drawAtTheTable(act, atTheTable(act).mood(Mood::Sobbing).lookAt(kMomFaceServing));
}

/// She takes the cookie from Mom's hand and lifts it up before her, delighted.
void takesTheCookie(const Act& act) {
    Person her = lookingAtMom(act).face(faces::kJoyful);
    her.hand(kLeft, act.path({{1, {0.45, 0.3}}, {8, {0.75, -0.2}}}));
    drawAtTheTable(act, her.hold(kLeft, "kitchen_things/cookie", kCookieInHand));
}

void thanksMom(const Act& act) {
    Person her = lookingAtMom(act).face(faces::kContent).talk().nodYes();
    drawAtTheTable(act, her.hand(kLeft, {0.75, -0.2}).hold(kLeft, "kitchen_things/cookie", kCookieInHand));
}

void isHappy(const Act& act) {
    const Art cookie = act.frame < 20 ? Art("kitchen_things/cookie") : Art("kitchen_things/cookie_bitten");
    Person her = atTheTable(act).laugh().lift(5 * std::abs(act.swing(12)));
    drawAtTheTable(act, her.eat(kLeft, cookie, act.arch(10, 30), kCookieInHand));
    floatUp(act.canvas, "signs/heart", kPemmiFaceAtTheTable + Point{0, -56});
}

// On the chair by the pot.

Person byThePot(const Act& act) {
    return Person(act.canvas, kPemmi, kPemmiByThePot, kChildScale).sit();
}

/// The stove and the pot as they are just now, for the actions during which the rules hide them.
void drawThePot(const Act& act, std::string_view contents) {
    drawKnobs(act.canvas, false);
    drawFlame(act.canvas, kFlame, 1);
    drawPot(act.canvas, kPot, contents);
}

/// A little throw of something in her hand, from the chair up and into the pot.
/// `inHand` is where her hand has it when she starts. `otherHand` poses her other hand, if it has something to do.
void tossesIntoThePot(const Act& act, Art what, const Place& held, Point inHand, std::string_view before,
                      std::string_view after, const std::function<void(Person&)>& otherHand = {}) {
    constexpr int kLetGo = 11;
    constexpr int kInThePot = 16;
    drawThePot(act, act.frame < kInThePot ? before : after);
    Person her = byThePot(act).lookAt(kPot).face(act.frame < kInThePot ? faces::kIntent : faces::kGlad);
    her.lean(-14 * act.arch(1, 21)).turn(-0.8 * act.arch(1, 21), -0.3);
    her.hand(kLeft, act.path({{1, inHand}, {7, {0.9, -0.9}}, {kLetGo, {1.2, -0.6}}, {21, {0.5, 0.5}}}));
    if (act.frame < kLetGo) her.hold(kLeft, what, held);
    if (otherHand) otherHand(her);
    her.draw();
    if (act.during(kLetGo, kInThePot - 1)) {
        const double flight = act.share(kLetGo, kInThePot);
        const Point from = her.handAt(kLeft) + Point{0, -5};
        const Point to = kPot + Point{4, -12};
        act.canvas.draw(
            what, {.at = mix(from, to, flight) + Point{0, -30 * std::sin(3.14159 * flight)}, .scale = held.scale});
    }
    if (act.frame >= kInThePot) {
        for (int i = 0; i < 3; ++i) {
            const double rise = act.share(kInThePot, 21);
            act.canvas.ring(kPot + Point{-10.0 + 10 * i, -14 - 8 * rise}, 2 + 3 * rise, 1.5,
                            palette::kWhite.faded(1 - rise));
        }
        sparkles(act.canvas, kPot + Point{0, -20}, 24);
    }
}

/// The sugar has gone in: she points back at the sparkling pot, then laughs with Mom, holding her tummy.
void laughsWithMom(const Act& act) {
    constexpr int kShown = 5;
    if (act.frame < kShown) {
        sparkles(act.canvas, kPot + Point{0, -20}, 24);
        byThePot(act).lookAt(kPot).turn(-0.5, -0.2).face(faces::kAmazed).pointAt(kLeft, kPot).draw();
        return;
    }
    Person her = byThePot(act).lean(-10 * std::abs(act.swing(10))).lift(4 * std::abs(act.swing(5))).laugh();
    her.lookAt(kMomFaceAtTheStove);
    // Hands on her tummy, shaking with the giggles.
    const double shake = 0.06 * act.swing(4);
    her.hand(kLeft, {0.35, 0.55 + shake}, Grip::Open).hand(kRight, {0.35, 0.55 - shake}, Grip::Open).draw();
}

/// One cube goes into the pot; the other she keeps for later: her hand goes out towards the counter beside her, as far
/// as it reaches, and she lets the cube drop onto it there, where the ant will find it.
void dropsInTheSugar(const Act& act) {
    constexpr int kLetGo = 16;
    constexpr int kOnTheCounter = 19;
    const Point counter = kSugarCube + Point{-4, -8};
    Point letGo = counter;
    // Both cubes come down into her hands from the bowl that the finger brought.
    tossesIntoThePot(act, "kitchen_things/sugar_cube", {.at = {0, -6}, .scale = 1.8}, takingIt(act, {0.5, 0.5}), "leaf",
                     "leaf", [&](Person& her) {
                         her.hand(kRight, takingIt(act, {0.45, 0.45}), Grip::Loose);
                         const Point reached = her.reachable(kRight, counter + Point{0, -6});
                         if (act.frame > 12) {
                             her.reach(kRight, mix(her.handAt(kRight), reached, act.ease(12, kLetGo)));
                         }
                         letGo = reached + Point{0, -6};
                         if (act.frame < kLetGo) {
                             her.hold(kRight, "kitchen_things/sugar_cube", {.at = {0, -6}, .scale = 1.6});
                         }
                     });
    if (act.during(kLetGo, kOnTheCounter - 1)) {
        const double fall = act.share(kLetGo, kOnTheCounter);
        const Point at = mix(letGo, kSugarCube + Point{0, -12}, fall) + Point{0, -14 * std::sin(3.14159 * fall)};
        act.canvas.draw("kitchen_things/sugar_cube", {.at = at, .scale = 1.6});
    }
    if (act.frame >= kOnTheCounter) drawSugarCube(act.canvas, kSugarCube, false);
}

/// The wafer comes down into her hand, raised to take it, and she munches it, bite after bite.
void munchesHerWafer(const Act& act) {
    const Art wafer = act.frame < 10 ? kWafer.item.art : Art("kitchen_things/wafer_bitten");
    const Place held{.at = {-10, -4}, .angle = -80};
    const double raised = act.track({{1, 0.2}, {5, 1}, {8, 1}, {12, 0.3}, {16, 1}, {19, 1}, {24, 0.3}});
    Person her = byThePot(act).face(faces::kGlad);
    if (act.frame < kTicksToCatch) {
        // Where the bite would have her hand, but higher up, where the wafer is let go.
        her.hand(kRight, {0.35, 0.45});
        const Point eating = mix(her.handAt(kRight), her.faceAt({sign(kRight) * 19, 36}), raised);
        const Point hand = eating + Point{44, -40} * (1 - act.ease(1, kTicksToCatch));
        her.lookAt(hand).reach(kRight, her.reachable(kRight, hand)).hold(kRight, wafer, held);
    } else {
        her.eat(kRight, wafer, raised, held);
    }
    if (act.during(6, 11) || act.during(17, 23)) her.chew();
    if (act.frame > 24) her.lookAt(kSugarCube).face(faces::kShocked);
    her.draw();
}

/// Until the glass shows it big, the ant only peeps out from behind the cube, which the cube then hides again.
void drawAntPeeping(const Act& act) {
    const Clip& cube = act.level.clip("scube");
    if (cube.currentFrame() > 2) return;
    const double out = 0.5 + 0.5 * std::sin(act.frame / 5.0);
    act.canvas.draw("kitchen_things/ant", {.at = kSugarCube + Point{10 + 8 * out, -8}, .angle = -20, .scale = 1.3});
}

/// She jumps on her chair with her hands up, then leans over to the ant at her sugar, pointing, and frowns at it.
void isStartled(const Act& act) {
    constexpr int kPointing = 5;
    drawAntPeeping(act);
    Person her = byThePot(act).lookAt(kSugarCube);
    if (act.frame < kPointing) {
        her.lift(8 * act.arch(1, kPointing)).gasp().hands({0.95, -0.55}, Grip::Open);
    } else {
        constexpr int kFrowning = kPointing + 4;
        her.lean(10 * act.ease(kPointing, kFrowning)).face(act.frame < kFrowning ? faces::kShocked : faces::kCross);
        her.pointAt(kRight, kSugarCube).hand(kLeft, {0.35, 0.3}, Grip::Open);
    }
    her.draw();
    bob(act.canvas, "signs/alarm", kPemmiFaceByThePot + Point{58, -62});
}

Person lookingDown(const Act& act) {
    return byThePot(act).lookAt(kSugarCube + Point{0, 10});
}

Person withTheMagnifier(Person her) {
    return her.lean(8).hand(kRight, {1.2, -0.6}).hold(kRight, kMagnifier.item.art, {.at = {6, -8}, .angle = 40});
}

void looksThroughTheMagnifier(const Act& act) {
    withTheMagnifier(lookingDown(act).face(faces::kCurious)).draw();
}

/// "An ant! It is taking my sugar!": she looks through the glass at it, and round at Mom, shaking her head.
void talksAboutTheAnt(const Act& act) {
    Person her = lookingDown(act).face(faces::kAmazed).talk();
    if ((act.frame - 1) / 12 % 2 == 1) her.lookAt(momsFace(act)).face(faces::kWorried).talk().shakeHead();
    withTheMagnifier(her).explain(kLeft).draw();
}

void holdsTheAnt(const Act& act, Mood mood) {
    // Out at her side, clear of her face, for all to see.
    constexpr Point kHeld{1.15, 0.05};
    Person her = byThePot(act).mood(mood).hand(kRight, mood == Mood::Normal ? takingIt(act, kHeld) : kHeld, Grip::Open);
    her.draw();
    drawAnt(act.canvas, her.handAt(kRight) + Point{0, -10}, act.frame / 12.0, true);
}

/// Holding up her strawberry by the pot. While Mom praises it and shows her the pot she listens, then turns to the pot
/// and nods.
void holdsTheStrawberry(const Act& act, Mood mood) {
    Person her = byThePot(act).mood(mood);
    const Clip& mom = act.level.clip("mom2");
    if (mood == Mood::Normal && mom.isAt("talk")) {
        her.lookAt(mom.ticksOnFrame() < 12 ? momsFace(act) : kPot).face(faces::kGlad).nodYes();
    }
    her.hand(kLeft, kHoldingUpTheStrawberry + Point{0, 0.05 * act.swing(30)});
    her.hold(kLeft, "kitchen_things/strawberry", kStrawberryInHand);
    her.draw();
}

void showsMomTheStrawberry(const Act& act) {
    Person her = byThePot(act).lookAt(momsFace(act)).face(faces::kJoyful);
    if (act.during(7, 24)) her.talk();
    her.hand(
        kLeft,
        act.path({{1, kHoldingUpTheStrawberry}, {6, {1.2, -0.6}}, {26, {1.2, -0.6}}, {30, kHoldingUpTheStrawberry}}));
    her.hold(kLeft, "kitchen_things/strawberry", kStrawberryInHand).draw();
}

void dropsInTheStrawberry(const Act& act) {
    tossesIntoThePot(act, "kitchen_things/strawberry", kStrawberryInHand, kHoldingUpTheStrawberry, "leaf",
                     "strawberry");
}

void saysYes(const Act& act, Person her, Point toward, Side hand) {
    her.lift(3 * act.arch(4, 12)).lookAt(toward).face(faces::kGlad).nodYes();
    if (act.during(6, 16)) her.talk();
    her.hand(hand, {0.85, -0.45 + 0.1 * act.swing(8)}, Grip::Open).draw();
}

// At Mom's table.

Person atMomsTable(const Act& act) {
    return Person(act.canvas, kPemmi, kPemmiAtMomsTable, kChildScale).sit();
}

/// She sets the ant down on Mom's table, and it walks off along it with its crumb.
void letsTheAntGo(const Act& act) {
    constexpr int kLetGo = kPemmiLetsTheAntGo;
    // Leaning over from her stool, she sets it down on the table as far along it as her arm reaches.
    constexpr double kLeaning = -14;
    const Point down = atMomsTable(act).lean(kLeaning).reachable(kLeft, kMomsTable + Point{-10, 0}) + Point{0, -6};
    Person her = atMomsTable(act).lean(kLeaning * act.arch(1, 2 * kLetGo));
    her.lookAt(act.frame < kLetGo ? down : down + Point{-40, 0});
    // Carried over in her hand held low before her, it goes down to the table on the side where the table is, below
    // her face.
    her.hand(kLeft, {0.75, 0.35}, Grip::Open);
    // A little up and over onto the table, below her face.
    const double share = act.ease(1, kLetGo - 2);
    const Point over{0, -12 * std::sin(3.14159 * share)};
    her.reach(kLeft, her.reachable(kLeft, mix(her.handAt(kLeft), down + Point{0, 6}, share) + over), Grip::Open);
    her.face(act.frame < 30 ? faces::kContent : faces::kGlad).draw();
    const Point walking = mix(down, kMomsTable + Point{-60, -6}, act.share(kLetGo, 55));
    drawAnt(act.canvas, act.frame < kLetGo ? her.handAt(kLeft) + Point{0, -10} : walking, act.frame / 5.0, true);
}

/// "Yes, Mom!" across the kitchen, and then she turns on her stool to the crate of strawberries by the garden door
/// and points at it: that is where she will go.
void saysYesToTheStrawberry(const Act& act) {
    constexpr int kToTheCrate = 12;
    if (act.frame < kToTheCrate) return saysYes(act, atMomsTable(act), kMomFaceServing, kRight);
    Person her = atMomsTable(act).lookAt(kStrawberry.at).face(faces::kGlad).lean(-8 * act.ease(kToTheCrate, 16));
    if (act.frame < 17) her.talk();
    her.pointAt(kLeft, kStrawberry.at).hand(kRight, {0.3, 0.4}, Grip::Open).draw();
}

void clapsForTheAnt(const Act& act) {
    atMomsTable(act).lookAt(kMomsTable + Point{-80, 0}).clap().lift(3 * std::abs(act.swing(10))).draw();
    const Point edge = kMomsTable + Point{-84, -6};
    const Point from = kMomsTable + Point{-60, -6};
    const Point ant = act.frame < 6 ? mix(from, edge, act.share(0, 6)) : edge + Point{-4, 40 * act.share(6, 10)};
    if (act.frame < 10) drawAnt(act.canvas, ant, act.frame / 5.0, true);
}

// By the door.

Person byTheDoor(const Act& act) {
    return Person(act.canvas, kPemmi, kPemmiByTheDoor, kChildScale);
}

/// Where Raz is in her arms: against her tummy, held up where her hands reach under him.
Point inHerArms(const Person& her) {
    return her.bodyAt({0, -10});
}

/// How Raz is in her arms.
enum class Held { Glad, Licking, Sad, ToldOff };

/// Held against her, low enough that her face stays clear, her hands under him; told off, she holds him with one arm
/// and wags a finger. Licking, he stretches up to her chin. Told off, Raz looks up at her, then hangs his head with
/// his ears down and looks away; then he peeps up at her, sorry, his paw on her arm, and at last licks her hand.
void drawRazInHerArms(const Act& act, Person her, Held how) {
    const bool cross = how == Held::Sad || how == Held::ToldOff;
    const bool toldOff = how == Held::ToldOff;
    const Point raz = inHerArms(her);
    her.reach(Side::Right, her.reachable(Side::Right, raz + Point{13, 8}), Grip::Open);
    if (toldOff) {
        // The finger wags up by her shoulder, over him, not off at the room.
        her.hand(Side::Left, {0.7 + 0.08 * act.swing(8), -0.7}, Grip::Point);
    } else {
        her.reach(Side::Left, her.reachable(Side::Left, raz + Point{-13, 8}), Grip::Open);
    }
    her.drawBody();
    Pet dog(act.canvas, kRaz, raz, 0.66);
    dog.dangle().mood(cross ? PetMood::Sad : PetMood::Glad).turn(cross ? -0.4 : 0.5);
    // His head stays down by her chest, clear of her face.
    if (how == Held::Glad || how == Held::Sad) dog.crane({4, 8});
    if (how == Held::Licking) dog.mood(PetMood::Laughing).turn(0.2).crane({6, -4 - 4 * act.swing(4)}).tilt(-10);
    if (toldOff) {
        constexpr int kHangsHisHead = 6;
        constexpr int kPeepsUp = 20;
        constexpr int kSorry = 31;
        if (act.frame < kHangsHisHead) {
            dog.mood(PetMood::Glad).turn(0.3).crane({6, 4});
        } else if (act.frame < kPeepsUp) {
            const double down = act.ease(kHangsHisHead, kHangsHisHead + 4);
            dog.turn(-0.4 - 0.4 * down).crane(Point{-4, 6} + Point{-4, 10} * down).tilt(-16 * down);
        } else if (act.frame < kSorry) {
            dog.turn(0.25).crane({6, 6}).tilt(12).reach(Side::Right, her.handAt(Side::Right) + Point{-4, -4});
        } else {
            // Sorry: he licks the hand that holds him, wagging.
            dog.turn(0.5).crane({10, 10}).tilt(16).chew();
            if (act.frame > kSorry + 4) dog.mood(PetMood::Glad);
        }
    }
    dog.draw();
    her.drawArms();
}

/// The garden door's foot, at the back of the room behind Pemmi.
constexpr Point kDoorway = kDoor + Point{0, 8};
/// Raz beside Pemmi, at the front of the room.
constexpr Point kRazBesideHer = kPemmiByTheDoor + Point{56, -4};

/// Raz on the floor between the door and Pemmi's side, `share` of the way, in or out: from the door he runs along
/// the back of the room straight behind her, hidden by her, and comes out from behind her to her side.
Pet& runsBetweenTheDoorAndHer(Pet& raz, double share, bool out = false) {
    constexpr double kTurn = 0.3;
    constexpr Point kPastHer = kPemmiByTheDoor + Point{-4, -56};
    if (out) {
        if (share < 1 - kTurn) return raz.run(kRazBesideHer, kPastHer, share / (1 - kTurn));
        return raz.run(kPastHer, kDoorway, (share - (1 - kTurn)) / kTurn);
    }
    if (share < kTurn) return raz.run(kDoorway, kPastHer, share / kTurn);
    return raz.run(kPastHer, kRazBesideHer, (share - kTurn) / (1 - kTurn));
}

void letsRazIn(const Act& act) {
    constexpr int kBeside = 22;
    Person her =
        byTheDoor(act).lookAt(kDoorway + Point{0, -40}).face(act.frame < 12 ? faces::kCurious : faces::kAmazed);
    if (act.frame > 10) her.lookAt(kRazBesideHer + Point{0, -30});
    // In at the door at the back of the room, small there, growing as he comes forward to her side.
    const double share = act.share(1, kBeside);
    Pet raz(act.canvas, kRaz, {}, mix(0.5, 0.72, share));
    runsBetweenTheDoorAndHer(raz, share).mood(PetMood::Glad);
    if (act.frame > kBeside) raz.call();
    // At the back of the room he is behind her; come forward to her side, he is in front of her.
    if (act.frame < 16) raz.draw();
    her.draw();
    if (act.frame >= 16) raz.draw();
}

void catchesRaz(const Act& act) {
    Person her = byTheDoor(act).gasp().lean(-6 * act.arch(1, 12));
    if (act.frame < 8) {
        her.hands({0.9, -0.2}, Grip::Open).draw();
        Pet(act.canvas, kRaz, {}, 0.72)
            .leap(kPemmiByTheDoor + Point{56, -4}, inHerArms(her) + Point{14, 38}, act.share(1, 8), 8)
            .mood(PetMood::Glad)
            .draw();
        return;
    }
    // Caught, he licks her all over the chin, and the laughing soon turns to "Yuck!", her head pulled back.
    constexpr int kYuck = 10;
    if (act.frame < kYuck) her.face(faces::kJoyful);
    if (act.frame >= kYuck) her.face(faces::kDisgusted).tilt(8).lean(5 * act.ease(kYuck, kYuck + 4));
    drawRazInHerArms(act, her, Held::Licking);
}

void scoldsRaz(const Act& act) {
    Person her = byTheDoor(act).lean(3 * act.swing(16)).lookAt(inHerArms(byTheDoor(act))).face(faces::kCross);
    drawRazInHerArms(act, her.talk().shakeHead(), Held::ToldOff);
}

void holdsRaz(const Act& act, Mood mood) {
    drawRazInHerArms(act, byTheDoor(act).mood(mood), mood != Mood::Normal ? Held::Sad : Held::Glad);
}

void letsRazOut(const Act& act) {
    constexpr int kDown = 9;
    constexpr int kAtTheDoor = 18;
    constexpr int kGone = 24;
    const Point floor = kRazBesideHer;
    Person her = byTheDoor(act).lookAt(act.frame < kDown ? floor : kDoorway + Point{0, -30});
    her.face(act.frame < kAtTheDoor ? faces::kCurious : faces::kGlad);
    if (act.frame < 4) return drawRazInHerArms(act, her, Held::Glad);
    // Down on the floor he runs to the door at the back of the room, growing small on the way.
    Pet raz(act.canvas, kRaz, {}, mix(0.72, 0.5, act.share(kDown, kAtTheDoor)));
    raz.mood(PetMood::Laughing);
    if (act.frame < kDown) {
        raz.leap(inHerArms(byTheDoor(act)), floor, act.share(4, kDown), 16);
    } else {
        runsBetweenTheDoorAndHer(raz, act.share(kDown, kAtTheDoor), true);
    }
    // Once he is down he runs behind her, and he grows small going off into the garden.
    if (act.frame >= kDown && act.frame < kGone) {
        const double away = act.share(kAtTheDoor, kGone);
        const auto off =
            act.canvas.group({.at = kDoorway * away * 0.35, .scale = 1 - 0.35 * away, .alpha = 1 - away * away * away});
        raz.draw();
    }
    her.hands({0.9, -0.2}, Grip::Open);
    if (act.frame > kAtTheDoor - 4) her.wave(kLeft);
    her.draw();
    if (act.frame < kDown) raz.draw();
}

/// While the guide points at the shut garden door, somebody behind it calls to be let in, loud and often, and Pemmi
/// turns her head to listen.
void hearsRazAtTheDoor(const Act& act, const Person& her) {
    const bool calling = act.level.clip("hand").currentFrame() == 15 && act.level.clip("door").currentFrame() == 1;
    if (!calling) return her.draw();
    Person listening = her;
    listening.lookAt(kDoorArea.centre()).draw();
    if (act.frame % 24 >= 18) return;
    for (const double height : {-52.0, 10.0}) {
        const auto loud = act.canvas.group({.at = kDoorArea.centre() + Point{30, height}, .scale = 2.2});
        soundWaves(act.canvas, {}, 0);
    }
}

void holdsTheStrawberryByTheDoor(const Act& act, Mood mood) {
    Person her = byTheDoor(act).mood(mood);
    const Point held = kHoldingUpTheStrawberry + Point{0, 0.05 * act.swing(30)};
    her.hand(kLeft, mood == Mood::Normal ? takingIt(act, held) : held);
    her.hold(kLeft, "kitchen_things/strawberry", kStrawberryInHand);
    if (act.frame < kDoorSwingsShut + 4) her.lookAt(kDoor + Point{0, -100});
    her.draw();
}

}  // namespace

Person pemmiAtTheTable(Canvas& canvas) {
    return Person(canvas, kPemmi, kPemmiAtTheTable, kChildScale).sit();
}

void drawPemmiWatching(Canvas& canvas, const Clip& level, const Person& her) {
    drawAtTheTable(canvas, her);
    canvas.draw("kitchen_things/jam", kJam);
    canvas.draw(level.clip("bread").currentFrame() == 3 ? Art("kitchen_things/bread_jam") : Art("kitchen_things/bread"),
                kBread);
    canvas.draw("kitchen/table_front", kKitchenTable);
    for (const std::string_view item : {"wafer", "sieve"}) {
        const Clip& lying = level.clip(item);
        if (lying.currentFrame() == 1)
            canvas.draw(item == "wafer"       ? kWafer.item.art
                        : item == "magnifier" ? kMagnifier.item.art
                        : item == "sieve"     ? kSieve.item.art
                                              : kTeapot.item.art,
                        {.at = lying.position});
    }
}

void drawCarriedPemmi(Canvas& canvas, int frame) {
    Person her(canvas, kPemmi, {}, kChildScale);
    her.dangle().face(faces::kGlad);
    if (frame == 3)
        her.hand(kLeft, kHoldingUpTheStrawberry).hold(kLeft, "kitchen_things/strawberry", kStrawberryInHand);
    if (frame == 2) her.hand(Side::Right, {0.9, 0.2}, Grip::Open);
    her.draw();
    if (frame == 2)
        drawAnt(canvas, her.handAt(Side::Right) + Point{0, -10}, static_cast<double>(canvas.time()) / 12.0, true);
}

Acting actPemmiAtTheTable() {
    // Waiting at the table, she follows Mom with her eyes.
    return standardPoses(lookingAtMom, [](const Act& act, const Person& her) { drawAtTheTable(act, her); }) +
           Acting{
               {"applyjam", spreadsJam},
               {"smell", smells},
               {"askmom", asksWhichTea},
               {"lookmom", looksAtMom},
               {"yipee", cheers},
               {"dropsieve", putsTheSieveOn},
               {"lick", licksHerLips},
               {"trypick", reachesForTheCookies},
               {"cookietense", sobsForACookie},
               {"takecookie", takesTheCookie},
               {"thanks", thanksMom},
               {"happy", isHappy},
           };
}

Acting actPemmiByThePot() {
    return standardPoses([](const Act& act) { return byThePot(act).lookAt(kMomFaceAtTheStove); }) +
           inMoods({{"Expnormalant", Mood::Normal}, {"Exptenseant", Mood::Tense}, {"Expsobbingant", Mood::Sobbing}},
                   holdsTheAnt) +
           inMoods({{"Expnormalsberry", Mood::Normal},
                    {"Exptensesberry", Mood::Tense},
                    {"Expsobbingsberry", Mood::Sobbing}},
                   holdsTheStrawberry) +
           Acting{
               {"laugh", laughsWithMom},
               {"lookmom",
                [](const Act& act) {
                    Person her = byThePot(act).lookAt(momsFace(act)).face(faces::kGlad).tilt(5 * act.swing(30));
                    // While the strawberry she has dropped in sinks into the tea, she leans to the pot to watch it.
                    if (act.level.clip("bowl").isAt("strawberry")) {
                        her.lookAt(kPot).lean(-10).face(faces::kJoyful).hands({0.3, -0.1}, Grip::Open);
                    }
                    her.draw();
                }},
               {"dropsugar", dropsInTheSugar},
               {"eatwafer",
                [](const Act& act) {
                    // What startles her at the end of it: the ant, peeping out from behind the cube.
                    if (act.frame > 20) drawAntPeeping(act);
                    munchesHerWafer(act);
                }},
               {"shock", isStartled},
               {"lookdown",
                [](const Act& act) {
                    drawAntPeeping(act);
                    lookingDown(act).face(faces::kWorried).draw();
                }},
               {"magnifier", looksThroughTheMagnifier},
               {"anttalk", talksAboutTheAnt},
               {"askmom", showsMomTheStrawberry},
               {"dropsberry", dropsInTheStrawberry},
               {"sayyes", [](const Act& act) { saysYes(act, byThePot(act), momsFace(act), kRight); }},
           };
}

/// At Mom's table she watches Mom. Called across the kitchen for a strawberry, she sits up and leans to listen, her
/// head on one side, and follows Mom's pointing hand to the crate by the garden door, nodding.
Person watchesFromMomsTable(const Act& act) {
    Person her = atMomsTable(act).lookAt(kMomFaceAtHerTable);
    const Clip& serving = act.level.clip("mom2");
    if (!serving.isAt("askpemmi")) return her;
    if (serving.ticksOnFrame() < 11) {
        return her.lookAt(momsFace(act)).face(faces::kCurious).lean(6).lift(3).tilt(7 * act.swing(20));
    }
    return her.lookAt(kStrawberry.at).face(faces::kGlad).lean(-4).nodYes();
}

Acting actPemmiAtMomsTable() {
    const Acting own{
        {"dropant", letsTheAntGo},
        {"sayyes", saysYesToTheStrawberry},
        {"clap", clapsForTheAnt},
    };
    return standardPoses(watchesFromMomsTable) + own;
}

Acting actPemmiByTheDoor() {
    return standardPoses([](const Act& act) { return byTheDoor(act).lookAt(kDoorArea.centre()); }, hearsRazAtTheDoor) +
           inMoods({{"Expnormaldog", Mood::Normal}, {"Exptensedog", Mood::Tense}, {"Expsobbingdog", Mood::Sobbing}},
                   holdsRaz) +
           inMoods({{"Expnormalsberry", Mood::Normal},
                    {"Exptensesberry", Mood::Tense},
                    {"Expsobbingsberry", Mood::Sobbing}},
                   holdsTheStrawberryByTheDoor) +
           Acting{
               {"dogcome", letsRazIn},
               {"dogjump", catchesRaz},
               {"dogtalk", scoldsRaz},
               {"doggo", letsRazOut},
           };
}

}  // namespace zoppel::level2
