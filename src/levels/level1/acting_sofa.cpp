// How Pemmi looks on the sofa.

#include "levels/level1/acting.hpp"
#include "levels/level1/layout.hpp"

namespace zoppel::level1 {
namespace {

constexpr Side kLeft = Side::Left;
constexpr Side kRight = Side::Right;
constexpr Point kBesideHerHead = kPemmiFaceOnSofa + Point{-50, -44};

Person pemmi(const Act& act) {
    return Person(act.canvas, kPemmi, kPemmiSeat, kChildScale).sit();
}

/// At Mom, whether she stands or sits.
Person facingMom(const Act& act) {
    return pemmi(act).lookAt(act.level.clip("mom2").isAt("blank") ? kMomFaceStanding : kMomFaceOnSofa);
}

void waitsWithTheComb(const Act& act, Mood mood) {
    pemmi(act)
        .mood(mood)
        .hand(kRight, {0.75, 0.35})
        .hold(kRight, kComb.item.art, {.at = {8, -14}, .angle = -65, .scale = 0.85})
        .draw();
}

void combs(const Act& act) {
    // Long strokes, from the top of her bun down to her shoulder, with her head bent to the comb.
    const double stroke = 0.5 + 0.5 * act.swing(10);
    Person her = pemmi(act).turn(-0.7).tilt(-2 - 6 * stroke).face(faces::kGlad);
    her.hand(kLeft, {1.35, 0.1}).hold(kLeft, kMirror.item.art, {.at = {-3, -21}, .angle = -8});
    // From as high up her bun as her hand goes.
    her.reach(kRight, her.reachable(kRight, her.headAt(mix(Point{34, -46}, Point{60, 12}, stroke))));
    her.hold(kRight, kComb.item.art, {.at = {-12, -10}, .angle = 35 + 30 * stroke, .scale = 0.9}).draw();
    sparkles(act.canvas, her.headAt({0, -30}), 70);  // Round her head, clear of her face.
}

/// Mom comes in and asks her something: she turns to her, all ears, and at the question sits up, eyes wide, and
/// bounces, her hands clasped: oh yes!
void listensToMom(const Act& act) {
    const Clip& mom = act.level.clip("mom1");
    Person her = facingMom(act).face(faces::kGlad).tilt(4 * act.swing(36));
    if (mom.isAt("cardtalk")) {
        const int asked = mom.ticksOnFrame() + 1 - 14;  // Mom's question comes at her 14th frame.
        her.lean(4 * act.ease(1, 6));
        if (asked >= 0 && asked < 8) her.face({.eyes = Eyes::Wide, .brows = Brows::Raised, .mouth = Mouth::Oh}).lift(3);
        if (asked >= 8) {
            her.face(faces::kJoyful).lift(4 * std::abs(act.swing(8))).hands({0.05, 0.3}, Grip::Fist);
        }
    }
    her.draw();
}

/// Mom is off to fetch her tea set. Pemmi waves after her, wonders what to do meanwhile, finger at her chin, and has
/// it: up goes her finger, and then she points over at the craft table, bouncing.
void plansHerCards(const Act& act) {
    constexpr int kWonders = 18;
    constexpr int kHasIt = 34;
    constexpr int kPoints = 46;
    if (act.frame < kWonders) {
        return pemmi(act).lookAt(kInTheDoorway + Point{0, -170}).face(faces::kGlad).talk().wave(kRight).draw();
    }
    if (act.frame < kHasIt) return pemmi(act).think().turn(0.5, -0.7).tilt(-4 * act.ease(kWonders, kHasIt)).draw();
    Person her = pemmi(act).talk();
    if (act.frame < kPoints) {
        her.face(faces::kAmazed).lift(6 * act.arch(kHasIt, kHasIt + 6)).hand(kRight, {0.7, -0.75}, Grip::Point);
    } else {
        her.lookAt(kCardPlace).face(faces::kJoyful).lean(6).lift(4 * std::abs(act.swing(12)));
        her.pointAt(kRight, kCardPlace);
    }
    her.draw();
    bob(act.canvas, "signs/idea", kPemmiFaceOnSofa + Point{78, -40});
}

/// She aims the remote at the television, and the click reaches it. Then she looks round at the low table, swings
/// the remote back and lobs it over onto the table, her hand following it open.
void switchesTheTvOn(const Act& act) {
    constexpr int kSwungBack = 14;
    constexpr int kTossed = 16;
    Person her = pemmi(act).lookAt(act.frame < 13 ? kTvScreen : kRemote.at);
    her.face(act.frame < 8 ? faces::kIntent : faces::kAmazed);
    if (act.frame >= 13) her.face(faces::kGlad).lean(3 * act.ease(kSwungBack, kTossed));
    her.hand(kLeft,
             act.path({{1, {0.4, 0.6}},
                       {4, {1.15, 0.1}},
                       {12, {1.15, 0.1}},
                       {kSwungBack, {0.55, -0.35}},
                       {kTossed, {0.95, 0.55}},
                       {20, {0.5, 0.75}}}),
             act.frame < kTossed ? Grip::Loose : Grip::Open);
    if (act.frame < kTossed) her.hold(kLeft, kRemote.item.art, {.at = {-11, -3}, .angle = -82, .scale = 0.85});
    const Point hand = her.handAt(kLeft);
    her.draw();
    if (act.during(5, 12)) {
        const Point aim = hand + Point{-26, -5};
        soundWaves(act.canvas, aim, 188);
        soundWaves(act.canvas, mix(aim, kTvScreen + Point{40, 6}, act.share(5, 9)), 188);
    }
    if (act.during(8, 15)) sparkles(act.canvas, kTvScreen, 44);
    if (act.frame >= kTossed && act.frame < 22) {
        const double flown = act.share(kTossed, 21);
        const Point at = mix(hand, kRemote.at, flown) - Point{0, 24 * act.arch(kTossed, 21)};
        act.canvas.draw(kRemote.item.art, {.at = at, .angle = mix(0.0, kRemote.item.how.angle, flown)});
    }
}

/// The cartoon on the television makes her laugh: she points at it, rocks and bounces, and claps along with it.
void laughsAtTheTv(const Act& act) {
    Person her = pemmi(act).turn(-0.9).lean(-4 * act.swing(10)).lift(4 * std::abs(act.swing(7)));
    if (act.frame % 24 < 12) {
        her.laugh().pointAt(kLeft, kTvScreen).hand(kRight, {-0.2, 0.55 + 0.08 * act.swing(5)}, Grip::Open);
    } else {
        her.clap().lookAt(kTvScreen).turn(-0.9);
    }
    her.draw();
    floatUp(act.canvas, "signs/note", kTvScreen + Point{60, -4});  // From the side of the set, below the window.
}

void eatsHerSnack(const Act& act) {
    Art left = kKabab.item.art;
    if (act.frame >= 14) left = "sofa_things/kabab_bitten";
    if (act.frame >= 34) left = "sofa_things/kabab_stick";
    const double raised = act.track({{1, 0}, {8, 1}, {14, 1}, {20, 0.2}, {24, 0.2}, {29, 1}, {34, 1}, {38, 0.3}});
    Person her = pemmi(act).eat(kRight, left, raised, {.at = {-9, -13}, .angle = -125, .scale = 0.8});
    if (act.during(15, 24) || act.during(34, 37)) her.chew();
    // The bare stick goes into the basket beside the table; and there is the cat, at her comb and mirror.
    if (act.frame >= 38) her.hand(kRight, {0.9, 0.5 - 0.3 * act.arch(38, 42)}, Grip::Open).lookAt(kDustbin);
    if (act.frame >= 42) her.lookAt(kComb.at).face(faces::kCurious);
    her.draw();
    if (act.during(38, 44)) {
        const double flown = act.share(38, 44);
        const Point at = mix(her.handAt(kRight), kDustbin + Point{0, -14}, flown) - Point{0, 50 * act.arch(38, 44)};
        act.canvas.draw("sofa_things/kabab_stick", {.at = at, .angle = mix(-125.0, 160.0, flown)});
    }
}

void marvels(const Act& act) {
    Person her = pemmi(act).lift(6 * act.arch(6, 14)).lookAt(kLowTable);
    (act.frame < 14 ? her.gasp() : her.face(faces::kAmazed).hands({1.1, -0.1}, Grip::Open)).draw();
    sparkles(act.canvas, kLowTable + Point{-30, -18}, 44);
    sparkles(act.canvas, kLowTable + Point{64, -18}, 44);
}

void drawCream(const Act& act, const Person& her) {
    act.canvas.draw("sofa_things/cream", {.at = her.mouthAt(), .scale = kChildScale});
}

void triesTheCake(const Act& act) {
    const Art cake = act.frame < 9 ? kCake.item.art : Art("sofa_things/cake_bitten");
    const double raised = act.track({{1, 0}, {5, 1}, {11, 1}, {16, 0}});
    Person her = pemmi(act).eat(kRight, cake, raised, {.at = {-9, -10}, .scale = 0.75});
    if (act.during(11, 18)) her.chew();
    if (act.frame >= 19) her.face(faces::kDisgusted).shakeHead().hand(kRight, {0.75, 0.45});
    her.drawBody();
    if (act.frame >= 9) drawCream(act, her);
    her.drawArms();
}

/// Sorry for what she said, she peeps at Mom, and down at the cake.
void feelsSorry(const Act& act) {
    Person her = pemmi(act).face(faces::kWorried);
    if (act.frame <= 10) {
        her.lookAt(kMomFaceOnSofa).tilt(-6).reach(kRight, her.faceAt({14, 40}), Grip::Fist);
    } else {
        her.think().face(faces::kWorried).turn(0.4, 0.7);
    }
    her.draw();
}

/// She asks what is in Mom's bag, bouncing and pointing at it, and then holds out her open hands: what is it?
void asksWhatMomBrought(const Act& act) {
    Person her = facingMom(act).face(faces::kCurious).talk().lean(5).lift(3 * std::abs(act.swing(9)));
    (act.frame % 24 < 14 ? her.pointAt(kRight, kMomFaceStanding + Point{0, 80}) : her.shrug()).draw();
}

/// She thanks Mom with a hand on her heart and a nod, and leans over to her.
void thanksMom(const Act& act) {
    Person her = facingMom(act).lean(7 * act.ease(50, 58)).face(faces::kContent).hands({-0.35, 0.35});
    if (act.frame < 55) {
        her.eyes(Eyes::Open).talk().nodYes();
        her.reach(kRight, her.bodyAt({-2, -38}), Grip::Open);
    } else {
        her.tilt(9);
    }
    her.draw();
}

/// Cakes, but no tea: she looks down at the party things on the table, and wonders, finger at her chin.
void missesTheTeaSet(const Act& act) {
    if (act.frame % 28 < 12) return pemmi(act).lookAt(kLowTable).face(faces::kCurious).lean(5).draw();
    pemmi(act).think().tilt(-6 + 8 * act.swing(14)).turn(-0.6, -0.8).draw();
}

/// She peers at the bag, and starts back: there is no tea set in it.
void findsNothing(const Act& act) {
    Person her = pemmi(act).lookAt(kShoppingBag);
    if (act.frame < 4) return her.lean(8).face(faces::kCurious).draw();
    her.lean(-6 - 3 * act.arch(4, 9)).gasp().draw();
    bob(act.canvas, "signs/alarm", kPemmiFaceOnSofa + Point{-46, -56});  // Over her head, on her side away from Mom.
}

void looksAllOver(const Act& act) {
    const double way = -act.swing(18);
    pemmi(act).lean(9 * way).shrug().turn(1.4 * way, 0.8).draw();
    bob(act.canvas, "signs/question", kBesideHerHead);
}

void feelsForgotten(const Act& act) {
    if (act.frame >= 21) return pemmi(act).mood(Mood::Sobbing).draw();
    pemmi(act).lookAt(kDadFace).face(faces::kWorried).talk().hand(kRight, {1.1, 0.1}, Grip::Open).draw();
}

/// She sobs; but once Mom is back with something under a cloth, she looks round at her, wide-eyed through her tears.
void sobs(const Act& act) {
    const bool momIsBack = act.level.clip("mom1").isAt("comeset") || act.level.clip("mom1").isAt("setnormal") ||
                           act.level.clip("mom2").isAt("setnormalcover");
    if (!momIsBack) return pemmi(act).mood(Mood::Sobbing).draw();
    facingMom(act).mood(Mood::Sobbing).face({Eyes::Wide, Brows::Raised, Mouth::Oh, true}).lean(4).draw();
}

/// Between her tasks she is in on what happens beside her: she stares after the cat, who runs off with her comb and
/// mirror, and giggles along when Mom laughs.
void sitsOnTheSofa(const Act& act) {
    Person her = pemmi(act);
    const Clip& snack = act.level.clip("kabab");
    if (snack.currentFrame() == 3 && snack.ticksOnFrame() < 30) {
        const Point cat{mix(180.0, 1010.0, snack.ticksOnFrame() / 39.0), 440};
        her.lookAt(cat).face(faces::kShocked).pointAt(kRight, cat);
    }
    if (act.level.clip("mom2").isAt("laugh")) {
        her.lookAt(kMomFaceOnSofa).laugh().lean(4 + 4 * act.swing(12)).lift(3 * std::abs(act.swing(6)));
    }
    // The cat calls to her from across the room: she looks round and waves back.
    if (const CatsCall call = catsCall(act.level); call.to == Callee::Pemmi && call.frame >= 8) {
        her.lookAt(kCatSits + Point{0, -50}).face(faces::kJoyful).wave(kRight);
    }
    her.draw();
}

/// Fretting, she watches Mom; until the cover comes off, and she stares at her tea set.
void watchesMomsSurprise(const Act& act) {
    const Clip& mom = act.level.clip("mom2");
    Person her = pemmi(act).mood(Mood::Tense).lookAt(kMomFaceOnSofa);
    // Mom walks off without a word: she stares after her, and then sulks, her arms crossed, her head turned away.
    if (const Clip& leaving = act.level.clip("mom3"); leaving.isAt("gokitchen")) {
        const int gone = leaving.ticksOnFrame() + 1;
        if (gone < 18) {
            // Mom's face, as she goes out through the doorway.
            const Point momsFace =
                mix(kInTheDoorway, kInTheKitchen, std::clamp((gone - 9) / 12.0, 0.0, 1.0)) - Point{0, 170};
            her.lookAt(momsFace).lean(4).tilt(-3).hand(kRight, {0.7, 0.05}, Grip::Open);
        } else {
            her.turn(-0.6, 0.4).tilt(-6 + 3 * act.swing(16)).hands({-0.35, 0.3}, Grip::Fist);
        }
    }
    if (mom.isAt("surprise") && mom.ticksOnFrame() >= 6) {
        her.lookAt(kMomSeat + Point{0, -30}).face(faces::kAmazed).hands({0.6, -0.1}, Grip::Open).lift(3);
    }
    her.draw();
}

/// Her tea set after all: she wipes her tears away with her fists, smiling through them, then cheers, bouncing, arms
/// up, and claps at the tea set.
void cheers(const Act& act) {
    constexpr int kWiped = 7;
    constexpr int kClaps = 14;
    Person her = pemmi(act);
    if (act.frame < kWiped) {
        const double rub = 3 * act.swing(4);
        her.lookAt(kMomSeat + Point{0, -30}).face({Eyes::Squeezed, Brows::Raised, Mouth::Grin, act.frame < 4});
        her.reach(kLeft, her.faceAt({-11, 17 + rub}), Grip::Fist).reach(kRight, her.faceAt({11, 17 - rub}), Grip::Fist);
    } else if (act.frame < kClaps) {
        her.cheer().lift(9 * std::abs(act.swing(10)));
    } else {
        her.clap().lookAt(kMomSeat + Point{0, -30}).face(faces::kJoyful).lift(4 * std::abs(act.swing(6)));
    }
    her.draw();
}

/// She takes her tea set from Mom's hands over onto her lap, and hugs it, laughing.
void hugsHerTeaSet(const Act& act) {
    // She leans over to Mom for it, and sits back with it.
    Person her = pemmi(act).laugh();
    const Point lap = her.bodyAt({0, kChild.shoulder.y + 0.62 * kChild.armLength - 6});
    her.lean(10 * (1 - act.ease(1, kTeaSetOnHerLap)));
    const Point set = mix(kTeaSetHandedOver, lap, act.ease(1, kTeaSetOnHerLap));
    her.carry("sofa_things/tea_set", 66, {.at = Point{0, -6} + (set - lap) * (1 / kChildScale), .scale = 0.9});
    if (act.frame < kTeaSetOnHerLap) {
        her.lookAt(set).reach(kLeft, set + Point{-28, 2}, Grip::Fist).reach(kRight, set + Point{2, 6}, Grip::Fist);
    }
    her.draw();
    if (act.frame >= kTeaSetOnHerLap) floatUp(act.canvas, "signs/heart", kPemmiFaceOnSofa + Point{0, -52});
}

}  // namespace

Acting actPemmiOnSofa() {
    return standardPoses(pemmi) + Acting{{"normal", sitsOnTheSofa}} +
           inMoods({{"Expnormalcomb", Mood::Normal}, {"Exptensecomb", Mood::Tense}, {"Expsobbingcomb", Mood::Sobbing}},
                   waitsWithTheComb) +
           Acting{
               {"combing", combs},
               {"lookmom", listensToMom},
               {"sayok",
                [](const Act& act) {
                    facingMom(act)
                        .face(faces::kJoyful)
                        .nodYes()
                        .explain(kRight)
                        .lift(3 * std::abs(act.swing(10)))
                        .draw();
                }},
               {"think", plansHerCards},
               {"remote", switchesTheTvOn},
               {"tvlaugh", laughsAtTheTv},
               {"eatkabab", eatsHerSnack},
               {"askmom", asksWhatMomBrought},
               {"wow", marvels},
               {"eatcake", triesTheCake},
               {"thinkcake", feelsSorry},
               {"saythanks", thanksMom},
               {"think1", missesTheTeaSet},
               {"nofound", findsNothing},
               {"herethere", looksAllOver},
               {"momtalk",
                [](const Act& act) {
                    Person her = facingMom(act).shrug().talk();
                    if (act.frame % 24 < 12) her.pointAt(kLeft, kShoppingBag);
                    her.draw();
                }},
               {"tensemom", watchesMomsSurprise},
               {"ignore", feelsForgotten},
               {"sobbing", sobs},
               {"hurray", cheers},
               {"happy", hugsHerTeaSet},
           };
}

}  // namespace zoppel::level1
