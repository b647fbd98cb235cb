// How Mom looks in the kitchen.

#include "levels/level2/acting.hpp"
#include "levels/level2/layout.hpp"
#include "runtime/clip.hpp"

namespace zoppel::level2 {
namespace {

constexpr Side kLeft = Side::Left;
constexpr Side kRight = Side::Right;

/// Whatever is brought to her comes into her hands from where the finger let it go, in these first frames: a sweet
/// from above.
constexpr int kTicksToCatch = 3;
constexpr Point kFromTheFinger{0, -44};

/// The act as it stands in somebody else's frames, to go along with what she does.
Act inStepWith(const Act& act, const Clip& other) {
    return {act.canvas, act.level, other.ticksOnFrame() + 1};
}

Point pemmisFace(const Act& act) {
    for (const auto& [name, face] :
         {std::pair{"pemmi1", kPemmiFaceAtTheTable}, std::pair{"pemmi2", kPemmiFaceByThePot},
          std::pair{"pemmi3", kPemmiFaceAtMomsTable}, std::pair{"pemmi4", kPemmiFaceByTheDoor}}) {
        if (!act.level.clip(name).isAt("blank")) return face;
    }
    return kPemmiFaceByThePot;
}

// At the stove.

Person atTheStove(const Act& act) {
    return Person(act.canvas, kMom, kMomAtTheStove, kGrownUpScale).turn(0.5, 0.2).lookAt(kPot);
}

/// The blossoms' jar comes down into her hand; she steps up to the stove's corner and tips them out into the pot, steps
/// back to her place, and crouches to put the jar back on her low table beside her, all within her arm's reach.
void dropsInTheHibiscus(const Act& act) {
    constexpr int kAtThePot = 4;
    constexpr int kTipped = 13;
    constexpr int kBack = 16;
    constexpr int kDown = 21;
    drawFlame(act.canvas, kFlame, 1);
    Person mom(act.canvas, kMom, {}, kGrownUpScale);
    if (act.frame < kAtThePot) {
        mom.walk(kMomAtTheStove, kMomCloseToTheStove, act.share(0, kAtThePot));
    } else if (act.frame < kTipped) {
        mom = Person(act.canvas, kMom, kMomCloseToTheStove, kGrownUpScale).turn(0.5, 0.2).lean(6);
    } else if (act.frame < kBack) {
        mom.walk(kMomCloseToTheStove, kMomAtTheStove, act.share(kTipped, kBack));
    } else {
        const double down = act.ease(kBack, kDown - 1);
        mom = atTheStove(act).lean(-18 * down).lift(-62 * down);
    }
    mom.face(faces::kContent).lookAt(act.frame < kTipped ? kPot : kHibiscus.at);
    const Point held = mom.bodyAt({40, -50});
    const Point overThePot = kPot + Point{-8, -30};
    const Point onTheTable = kHibiscus.at + Point{0, -6};
    Point hand = held + kFromTheFinger * (1 - act.ease(1, kTicksToCatch));
    if (act.during(kAtThePot, kTipped)) hand = mix(held, overThePot, act.arch(kAtThePot, 2 * kTipped - kAtThePot - 4));
    if (act.frame >= kBack) hand = mix(held, onTheTable, act.ease(kBack, kDown - 1));
    mom.reach(kRight, mom.reachable(kRight, hand));
    mom.hold(kRight, kHibiscus.item.art, {.at = {0, 4}, .angle = 100 * act.arch(6, 14)});
    drawPot(act.canvas, kPot, act.frame < 12 ? "water" : "leaf");
    mom.draw();
    if (act.during(9, 15)) {
        const double fall = act.share(9, 15);
        act.canvas.draw("kitchen_things/hibiscus_cup", {.at = kPot + Point{-4, -26 + 14 * fall}, .scale = 0.6});
    }
    if (act.frame >= 14) sparkles(act.canvas, kPot + Point{0, -18}, 24);
}

/// Calling Pemmi over from the table: she beckons to her, and shows her the pot.
void invitesPemmi(const Act& act) {
    Person mom = atTheStove(act).lookAt(kPemmiFaceAtTheTable).face(faces::kGlad);
    if (act.during(3, 24)) mom.talk();
    mom.pointAt(kLeft, kPot);
    mom.hand(kRight, {0.9, -0.6 - 0.25 * std::abs(act.swing(10))}, Grip::Open).draw();
}

/// She shows Pemmi the sugar on the shelf, then the pot that it goes into.
void asksForSugar(const Act& act) {
    Person mom = atTheStove(act).face(faces::kGlad).talk();
    if (act.frame < 15) {
        mom.lookAt(kSugar.at).pointAt(kLeft, kSugar.at);
    } else {
        mom.lookAt(kPemmiFaceByThePot).pointAt(kRight, kPot);
    }
    mom.draw();
}

void laughs(const Act& act) {
    atTheStove(act).lookAt(kPemmiFaceByThePot).laugh().draw();
}

/// What else for the tea? Her finger at her chin, she looks at the pot; then her eyes fall on her bowl waiting on her
/// table, and she points at it, and nods to it, glad: that is it.
void wonders(const Act& act) {
    Person mom = atTheStove(act);
    switch ((act.frame - 1) / 8 % 3) {
        case 0:
            mom.lean(-6).think().lookAt(kPot).face(faces::kCurious);
            break;
        case 1:
            mom.lean(-8).lookAt(kMixingBowl).face(faces::kAmazed).pointAt(kLeft, kMixingBowl);
            break;
        default:
            mom.lookAt(kMixingBowl).face(faces::kGlad).nodYes().explain(kLeft);
    }
    mom.draw();
}

/// Between her place by the stove and the kitchen table she walks on the floor in front of the stove, not across
/// the front of it.
void walksByTheStove(Person& mom, Point from, Point to, double share) {
    constexpr Point kBeforeTheStove = kStove + Point{20, 26};
    if (share < 0.5) {
        mom.walk(from, kBeforeTheStove, 2 * share);
    } else {
        mom.walk(kBeforeTheStove, to, 2 * share - 1);
    }
}

/// The pot of tea, brought to her from the stove, comes down into her hands; she carries it to the teapot and back
/// to set it down on the stove.
void poursTheTea(const Act& act) {
    // The walks take about as long as the pouring, so that she is seen on her way with the pot both times.
    constexpr int kThere = 12;
    constexpr int kPoured = 20;
    constexpr int kBackAtTheStove = 27;
    constexpr int kSetDown = 30;
    const Point teapotTop = kTeapotOnTheTable + Point{2, -18};
    if (act.frame >= kSetDown) {
        // The pot is back on the stove, her hands still on its handles: she has just set it down. She lets go of
        // it as she turns to walk back to the table.
        Person mom = Person(act.canvas, kMom, kMomCloseToTheStove, kGrownUpScale).turn(0.5, 0.2).lean(8).lookAt(kPot);
        mom.face(faces::kGlad).reach(Side::Left, kPot + Point{-26, 2}, Grip::Open);
        return mom.reach(Side::Right, kPot + Point{30, -2}, Grip::Open).draw();
    }

    Person mom(act.canvas, kMom, {}, kGrownUpScale);
    if (act.frame < kThere) {
        walksByTheStove(mom, kMomAtTheStove, kMomPours, act.share(0, kThere));
    } else if (act.frame > kBackAtTheStove) {
        mom = Person(act.canvas, kMom, kMomCloseToTheStove, kGrownUpScale).turn(0.5, 0.2).lean(8).lookAt(kPot);
        mom.face(faces::kIntent);
    } else if (act.frame > kPoured) {
        walksByTheStove(mom, kMomPours, kMomCloseToTheStove, act.share(kPoured, kBackAtTheStove));
    } else {
        mom = Person(act.canvas, kMom, kMomPours, kGrownUpScale).lookAt(teapotTop).face(faces::kIntent);
    }
    const double tip = act.track({{kThere, 0}, {kThere + 2, 42}, {kPoured - 2, 42}, {kPoured, 0}});
    const Point inHands = mom.bodyAt({36, -34});
    // It comes from the stove's side, below her face.
    const Point caught = inHands + Point{22, -10} * (1 - act.ease(1, kTicksToCatch));
    const Point potAt = act.frame > kBackAtTheStove ? mix(inHands, kPot, act.ease(kBackAtTheStove, kSetDown)) : caught;
    mom.reach(Side::Left, potAt + Point{-26, 2}).reach(Side::Right, potAt + Point{30, -2});
    mom.drawBody();
    drawPot(act.canvas, potAt, act.frame < kPoured - 2 ? "tea" : "empty", tip);
    if (act.during(kThere + 1, kPoured - 2)) {
        const Point spout = potAt + polar(34, tip) + Point{0, -4};
        act.canvas.curve(spout, mix(spout, teapotTop, 0.5) + Point{4, -6}, teapotTop, 6, Colour{0xd9365a});
        sparkles(act.canvas, teapotTop + Point{0, -6}, 14);
    }
    mom.drawArms();
}

// Where she serves.

/// How long her step aside takes, and her step back.
constexpr int kTicksToStepAside = 10;

/// How far she has stepped aside, from 0 beside Pemmi's place at the table to 1 clear of the chair by the pot.
double steppedAside(const Clip& level) {
    const Clip& byThePot = level.clip("pemmi2");
    const double step = std::min(1.0, byThePot.ticksOnFrame() / double(kTicksToStepAside));
    // Pemmi is set down by the pot to show her the strawberry, and Mom makes room.
    if (byThePot.isAt("askmom")) return step;
    if (!byThePot.isAt("blank")) return 1;
    // Once Pemmi is taken from that chair to go back to the table, Mom goes back to meet her there.
    if (level.clip("hint.hint").isAt("h_pemmi3")) return 1 - step;
    return 0;
}

Person serving(const Act& act) {
    const double aside = steppedAside(act.level);
    Person mom(act.canvas, kMom, momServingAt(act.level), kGrownUpScale);
    if (aside > 0 && aside < 1) {
        const bool back = act.level.clip("pemmi2").isAt("blank");
        mom = Person(act.canvas, kMom, {}, kGrownUpScale);
        mom.walk(back ? kMomSteppedAside : kMomServes, back ? kMomServes : kMomSteppedAside, back ? 1 - aside : aside);
    }
    return mom.lookAt(pemmisFace(act));
}

/// What does the tea need? She looks over at the pot, then up, tapping her chin, and shrugs at Pemmi.
void thinks(const Act& act) {
    Person mom = serving(act);
    switch ((act.frame - 1) / 8 % 3) {
        case 0:
            mom.lean(-8).lookAt(kPot).face(faces::kCurious).pointAt(kLeft, kPot);
            break;
        case 1:
            mom.lean(3 * act.swing(24)).think().lookAt(kMomFaceServing + Point{-60, -90});
            break;
        default:
            mom.shrug().face(faces::kCurious).lookAt(kPemmiFaceAtTheTable);
    }
    mom.draw();
    bob(act.canvas, "signs/question", kMomFaceServing + Point{48, -50});
}

/// The idea comes to her with a jump and a raised finger, and then she tells it, glad, with an open hand.
void remembers(const Act& act) {
    constexpr int kTelling = 12;
    Person mom = serving(act);
    if (act.frame < kTelling) {
        mom.face(faces::kAmazed).lift(6 * act.arch(1, 6)).pointAt(kRight, kMomFaceServing + Point{20, -70});
    } else {
        mom.face(faces::kGlad).talk().lookAt(kPot).explain(kLeft).nodYes();
    }
    mom.draw();
    bob(act.canvas, "signs/idea", kMomFaceServing + Point{40, -72});
}

/// She calls across to Pemmi at her table, then points at the strawberries in their crate by the garden door.
void asksForAStrawberry(const Act& act) {
    Person mom = serving(act).lookAt(kPemmiFaceAtMomsTable).face(faces::kGlad).talk();
    if (act.frame < 12) {
        mom.wave(kLeft);
    } else {
        mom.pointAt(kLeft, kStrawberry.at);
    }
    mom.draw();
}

/// With Pemmi on the chair between her and the stove, she points at things beyond her with her hand raised high
/// beside her own head, well clear of Pemmi's hair, not across it: from her shoulder, in arm lengths.
constexpr Point kPointingOverPemmi{0.5, -1.05};

/// "Lovely!": she claps at the strawberry held up to her; "Drop it into the pot.": she looks at the pot and points
/// high over towards it.
void talks(const Act& act) {
    constexpr int kPointing = 12;
    Person mom = serving(act).face(faces::kGlad).talk();
    if (act.frame < kPointing) {
        mom.face(faces::kJoyful).clap();
    } else {
        mom.nodYes().lookAt(kPot).hand(kLeft, kPointingOverPemmi, Grip::Point);
    }
    mom.draw();
}

/// "Now let's get the party food ready!": she shows the sweets waiting on the dresser, then turns to Pemmi.
void proposesThePartyFood(const Act& act) {
    Person mom = serving(act).face(faces::kJoyful).talk();
    if (act.frame < 14) {
        mom.lookAt(kCupcake.at).hand(kLeft, kPointingOverPemmi, Grip::Point);
    } else {
        mom.hands({0.7, -0.3}, Grip::Open);
    }
    mom.draw();
}

/// Is the tea ready? Up on her toes, she bends to see over to the pot and shows it, while its steam puffs up.
void looksIntoThePot(const Act& act) {
    Person mom = serving(act).lean(-16 * act.ease(1, 4)).lift(5 * act.ease(1, 3)).lookAt(kPot).face(faces::kCurious);
    // A hand over her brow, she peers across at it.
    mom.reach(kRight, mom.reachable(kRight, mom.faceAt({30, -34})), Grip::Open).pointAt(kLeft, kPot).draw();
}

void saysTheTeaIsReady(const Act& act) {
    Person mom = serving(act).lean(-12 * (1 - act.ease(1, 5))).face(faces::kJoyful).talk();
    mom.lookAt(act.frame < 5 ? kPot : kPemmiFaceAtTheTable).pointAt(kLeft, kPot);
    mom.hand(kRight, {0.55, 0.1 - 0.1 * act.swing(10)}, Grip::Open).draw();
    sparkles(act.canvas, kPot + Point{0, -18}, 26);
}

/// Back to the table takes her longer than the action there lasts: she walks on into the label after it. To the
/// stove she hurries, so as to be there, clear of the pot, by the time her thought of it has opened.
constexpr int kFramesToTheTable = 18;
constexpr int kFramesToTheStove = 9;
/// Her steps between the stove and the table begin in a short label of their own, this long, before the next.
constexpr int kFramesOfTheFirstSteps = 5;

/// How she goes: showing the way with a hand, or, back to the table, her hands empty and swinging, talking once her
/// line is up.
enum class Going { ShowingTheWay, Back, BackTalking };

/// Whether she is on her way, `framesBefore` frames into a walk of `frames` when this label began. She looks at what
/// she goes for, `goal`.
bool walks(const Act& act, Point from, Point to, int framesBefore, int frames, Point goal, Going how) {
    const int step = act.frame - 1 + framesBefore;
    const double share = double(step) / frames;
    if (share >= 1) return false;
    Person mom(act.canvas, kMom, {}, kGrownUpScale);
    mom.walk(from, to, share).face(faces::kGlad).lookAt(goal);
    if (how == Going::ShowingTheWay && step < frames / 2 + 1) {
        mom.pointAt(goal.x < mom.bodyAt({}).x ? kLeft : kRight, goal);
    }
    if (how == Going::BackTalking) mom.talk().hand(kRight, {0.6, -0.2 + 0.1 * act.swing(12)}, Grip::Open);
    mom.draw();
    return true;
}

/// Just back at the stove, asking for the pot of tea.
bool isJustBackAtTheStove(const Act& act) {
    return act.level.clip("mhint.hint").isAt("h_tpot") && act.level.clip("teapot").isAt("withsieve");
}

/// "Mmm! It smells so good.": she says it coming back, then stands tall beside Pemmi, clear of her face, and fans
/// the teapot's steam up to her own nose with a sweep of her hand, her other hand on her heart.
void enjoysTheSmell(const Act& act) {
    const Going how = act.frame >= 2 ? Going::BackTalking : Going::Back;
    if (walks(act, kMomCloseToTheStove, kMomServes, kFramesOfTheFirstSteps, kFramesToTheTable, kPemmiFaceAtTheTable,
              how)) {
        return;
    }
    constexpr int kThere = kFramesToTheTable - kFramesOfTheFirstSteps + 1;
    const double bent = act.ease(kThere, kThere + 4);
    Person mom = serving(act).lean(-5 * bent).lookAt(kTeapotOnTheTable).tilt(-10 * bent);
    mom.eyes(Eyes::Shut).mouth(Mouth::Smile).hand(kLeft, {0.25, -0.2}, Grip::Open);
    // Her hand sweeps the steam from the teapot's lid up to her face, and again.
    const double fan = 0.5 - 0.5 * std::cos((act.frame - kThere) * 3.14159 / 5);
    mom.reach(kRight, mix(kTeapotOnTheTable + Point{-10, -30}, mom.faceAt({34, 36}), fan), Grip::Open).draw();
    drawScentComing(act, kTeapotOnTheTable + Point{-4, -26}, mom.faceAt({14, 30}));
    floatUp(act.canvas, "signs/heart", kMomFaceServing + Point{-30, -40});
}

/// "Wait, Pemmi!": her finger up, wagging, her head shaking. When Pemmi bursts into tears, she is sorry for her, and
/// shows her the cookies that she will give her.
void asksPemmiToWait(const Act& act) {
    constexpr int kTears = 15;
    Person mom = serving(act).lookAt(kPemmiFaceAtTheTable);
    if (act.frame < kTears) {
        mom.face(faces::kGlad).talk().shakeHead().hand(kLeft, {0.5 + 0.12 * act.swing(8), -1.0}, Grip::Point);
    } else {
        mom.face(faces::kWorried).tilt(-6).hand(kLeft, {0.2, -0.15}, Grip::Open);
        mom.pointAt(kRight, kCookiesOnTheTray);
    }
    mom.draw();
}

/// Once she has been given the bowl of cookies from the tray she keeps it in her hand, to the end.
Person& withTheCookies(const Act& act, Person& mom) {
    const bool carried = act.level.clip("Dtraycookies").position.x > kOutOfSight;
    if (act.level.clip("traycookies").currentFrame() == 1 || carried) return mom;
    return mom.hand(kLeft, {0.55, 0.3}).hold(kLeft, "kitchen_things/cookies", {.at = {4, -8}});
}

/// She holds a cookie out to Pemmi, low before her and clear of her face, until Pemmi takes it from her hand.
void givesACookie(const Act& act) {
    constexpr int kTaken = 9;
    const bool taking = act.level.clip("pemmi1").isAt("takecookie");
    Person mom = serving(act).lookAt(kPemmiFaceAtTheTable).face(act.frame < kTaken ? faces::kContent : faces::kGlad);
    mom.hand(kRight, act.path({{1, {0.5, 0.4}}, {8, {0.9, 0.15}}, {kTaken, {0.9, 0.15}}, {16, {0.5, 0.4}}}));
    // Once Pemmi has it, her empty hand draws back to her heart, and she nods to her, glad.
    if (taking) {
        mom.face(faces::kJoyful).nodYes().tilt(5 * act.swing(18)).hand(kRight, {0.2, -0.15}, Grip::Open);
    }
    if (act.frame < kTaken && !taking) mom.hold(kRight, "kitchen_things/cookie", kCookieInHand);
    withTheCookies(act, mom).draw();
}

/// Between her own lines she watches Pemmi, and joins in with what Pemmi does.
void watchesPemmi(const Act& act) {
    Person mom = serving(act).face(faces::kGlad);
    const Clip& pemmi = act.level.clip("pemmi1");
    if (act.level.clip("pemmi3").isAt("sayyes")) {
        // "Yes, Mom!": she nods to Pemmi across the kitchen, her hands together, glad.
        mom.lookAt(kPemmiFaceAtMomsTable).face(faces::kJoyful).nodYes().clap();
    } else if (act.level.clip("pemmi2").isAt("askmom")) {
        // "Look, Mom! A strawberry!": she makes room for Pemmi with her eyes on it, amazed.
        mom.lookAt(kPemmiFaceByThePot + Point{-40, 0}).face(faces::kAmazed).hands({0.3, -0.3}, Grip::Open);
    } else if (ticksSinceTheTeapotCame(act.level) < kTicksToSetTheTeapotDown) {
        // The teapot she wished for comes down onto the table: she steadies it with her hand, and nods.
        mom.lookAt(kTeapotOnTheTable).nodYes().reach(kRight, kTeapotOnTheTable + Point{-26, 4}, Grip::Open);
    } else if (pemmi.isAt("yipee")) {
        mom.clap();
    } else if (pemmi.isAt("dropsieve")) {
        mom.lookAt(kTeapotOnTheTable).nodYes();
    } else if (pemmi.isAt("lick") && pemmi.ticksOnFrame() < 9) {
        // There: standing tall, clear of Pemmi, she shows her the party table with an open hand held out low.
        mom.lookAt(kPemmiFaceAtTheTable).hand(kRight, {0.85, 0.15}, Grip::Open);
    } else if (pemmi.isAt("lick")) {
        mom.face(faces::kContent).lookAt(kPemmiFaceAtTheTable).handsOnHips().tilt(4 * act.swing(20)).laugh();
    } else if (pemmi.isAt("trypick")) {
        // She sees the little hand going for the cookies: "Oh!", a hand to her cheek and the other out to stop it.
        const Act reaching = inStepWith(act, pemmi);
        mom.lookAt(reaching.frame < 3 ? kPemmiFaceAtTheTable : kPemmisHandAtTheCookies);
        if (reaching.frame >= 3) {
            mom.face(faces::kShocked).lean(6 * reaching.ease(3, 6)).hand(kLeft, {0.3, -0.6}, Grip::Open);
            const Point stop = mom.reachable(kRight, kPemmisHandAtTheCookies);
            mom.reach(kRight, mix(mom.handAt(kRight), stop, 0.7 * reaching.ease(3, 6)), Grip::Open);
        }
    } else if (pemmi.isAt("thanks")) {
        // Touched, she nods to Pemmi with her hand on her heart, her head clear of Pemmi's.
        mom.face(faces::kContent).nodYes().tilt(3).hand(kRight, {0.2, -0.15}, Grip::Open);
        floatUp(act.canvas, "signs/heart", kMomFaceServing + Point{-34, -40});
    }
    withTheCookies(act, mom).draw();
}

/// While she serves the rules take the stove, the teapot and the tray away, and Pemmi's place is empty: she draws
/// them as they are, and Pemmi watching, posed by `react`. Once the sweet is put down the rules show the tray again
/// with all the sweets on it, and so does she, in front of Pemmi.
void drawsTheTable(const Act& act, const std::function<void(Person&)>& react) {
    drawKnobs(act.canvas, false);
    Person pemmi = pemmiAtTheTable(act.canvas).lookAt(kTray).face(faces::kCurious);
    react(pemmi);
    drawPemmiWatching(act.canvas, act.level, pemmi);
    drawTrayOnTheTable(act.canvas, act.level, true);
}

/// Where a sweet comes down onto the table on its way to the tray, within her reach as she bends over: from there her
/// open hand pushes it along the table to its place before Pemmi.
Point onTheTableBefore(Point onTheTray) {
    return onTheTray + Point{-52, -30};
}

/// Bending her knees to set a sweet down on the table, her head kept clear of Pemmi's, `how` far from 0 to 1.
Person& bendsOver(Person& mom, double how) {
    return mom.lean(10 * how).lift(-30 * how);
}

/// Her hand on the sweet, or as far towards it as it reaches, pushing it.
Person& handOn(Person& mom, Point sweet, Point grip) {
    const Point hand = mom.reachable(kRight, sweet + grip);
    return mom.reach(kRight, hand, hand == sweet + grip ? Grip::Loose : Grip::Open);
}

/// Draws her with the sweet in her hand, in front of her arm.
void drawWith(const Act& act, const Person& mom, Art sweet, Point at, double angle = 0) {
    mom.draw();
    act.canvas.draw(sweet, {.at = at, .angle = angle});
}

/// The bowl of cookies: she catches it, bends and lowers it onto the tray on her palm, then stands back, hands on
/// hips, while Pemmi breathes in their smell.
void servesTheCookies(const Act& act) {
    constexpr int kPutBack = 7;
    drawsTheTable(act, [&](Person& pemmi) {
        if (act.frame < 3) return;
        pemmi.lean(-8 * act.ease(3, 6)).eyes(Eyes::Shut).mouth(Mouth::Smile).tilt(-6);
    });
    Person mom = serving(act).lookAt(kTray).face(faces::kContent);
    if (act.frame >= kPutBack) {
        mom.face(faces::kGlad).lookAt(kPemmiFaceAtTheTable).handsOnHips().nodYes().draw();
        return floatUp(act.canvas, "signs/heart", kPemmiFaceAtTheTable + Point{-40, -40});
    }
    const Point inHand = kMomFaceServing + Point{44, 70};
    const Point bowl = act.path({{1, inHand + kFromTheFinger},
                                 {kTicksToCatch, inHand},
                                 {kPutBack - 2, onTheTableBefore(kCookiesOnTheTray)},
                                 {kPutBack - 1, kCookiesOnTheTray}});
    bendsOver(mom, act.arch(1, 2 * kPutBack - 2));
    handOn(mom, bowl, {0, 10});
    drawWith(act, mom, "kitchen_things/cookies", bowl);
}

/// The cupcake: she catches it and holds it up high over her head for Pemmi to see, then brings it down before her
/// own chest, clear of Pemmi's face, onto the tray and claps; Pemmi, amazed, looks up at it and claps with her.
void servesTheCupcake(const Act& act) {
    constexpr int kHeldUp = 3;
    constexpr int kPutBack = 6;
    Person mom = serving(act).face(faces::kJoyful);
    // As high as her hand goes.
    const Point high = mom.reachable(kRight, kMomFaceServing + Point{16, -70}) + Point{0, -14};
    const Point cake = act.path({{1, high + kFromTheFinger * 0.6},
                                 {kHeldUp - 1, high},
                                 {kHeldUp, high},
                                 {kPutBack - 2, onTheTableBefore(kCupcakeOnTheTray)},
                                 {kPutBack - 1, kCupcakeOnTheTray}});
    drawsTheTable(act, [&](Person& pemmi) {
        pemmi.lookAt(cake).face(faces::kAmazed);
        if (act.frame >= kPutBack) pemmi.face(faces::kJoyful).clap();
    });
    if (act.frame >= kPutBack) return mom.face(faces::kGlad).lookAt(kPemmiFaceAtTheTable).clap().draw();
    // Her hand, up as high as it goes, waits there for the cupcake to come down into it.
    const Point hand = cake.y < high.y ? high : cake;
    bendsOver(mom, act.frame > kHeldUp ? act.arch(kHeldUp, 2 * kPutBack - kHeldUp) : 0);
    handOn(mom.lookAt(cake), hand, {0, 14});
    drawWith(act, mom, "kitchen_things/cupcake", cake);
}

/// The cake pops: she catches their stand and turns it this way and that before Pemmi, who points at them one by one,
/// sets it on the tray, and opens her hands: there! Pemmi cheers.
void servesTheCakePops(const Act& act) {
    constexpr int kShown = 9;
    constexpr int kPutBack = 16;
    const Point shown = mix(kMomFaceServing, kPemmiFaceAtTheTable, 0.5) + Point{-4, 50};
    drawsTheTable(act, [&](Person& pemmi) {
        if (act.frame < kShown) {
            const int pop = (act.frame - 1) / 3 % 3;
            pemmi.face(faces::kGlad).pointAt(kLeft, shown + Point{-12.0 + 12 * pop, -20.0 + 8 * (pop != 1)});
        } else if (act.frame >= kPutBack) {
            pemmi.face(faces::kJoyful).cheer();
        }
    });
    Person mom = serving(act).face(faces::kGlad);
    if (act.frame >= kPutBack) {
        mom.lookAt(kPemmiFaceAtTheTable).hands({0.6, -0.2}, Grip::Open).draw();
        return sparkles(act.canvas, kCakepopsOnTheTray + Point{0, -14}, 26);
    }
    const Point inHand = kMomFaceServing + Point{36, 70};
    const Point stand = act.path({{1, inHand + kFromTheFinger},
                                  {kTicksToCatch, inHand},
                                  {6, shown},
                                  {kShown, shown},
                                  {kPutBack - 3, onTheTableBefore(kCakepopsOnTheTray)},
                                  {kPutBack - 1, kCakepopsOnTheTray}});
    const double turning = act.frame < kShown ? 10 * act.swing(8) : 0;
    mom.lookAt(act.frame < kShown ? kPemmiFaceAtTheTable : kCakepopsOnTheTray);
    if (act.frame > kShown) bendsOver(mom, act.arch(kShown, 2 * kPutBack - kShown));
    handOn(mom, stand, {0, 18});
    drawWith(act, mom, "kitchen_things/cakepops", stand, turning);
}

/// Mom listens to Pemmi, nodding now and then; to Pemmi's "Yes, Mom!" she nods along, glad, her hand open to her.
void listens(const Act& act) {
    Person mom = serving(act).face(faces::kGlad).tilt(4 * act.swing(36));
    if (act.level.clip("pemmi2").isAt("sayyes")) {
        mom.face(faces::kJoyful).nodYes().hand(kLeft, {0.6, -0.1 - 0.1 * act.swing(12)}, Grip::Open);
    } else if (act.frame % 30 < 10) {
        mom.nodYes();
    }
    mom.draw();
}

/// At the stove she turns to Pemmi whenever Pemmi has something to show or to say.
void standsAtTheStove(const Act& act) {
    Person mom = atTheStove(act);
    const Clip& pemmi = act.level.clip("pemmi2");
    if (pemmi.isAt("shock") || pemmi.isAt("anttalk") || pemmi.isAt("magnifier")) {
        mom.lookAt(kPemmiFaceByThePot).face(faces::kCurious);
    } else if (pemmi.isAt("eatwafer")) {
        mom.lookAt(kPemmiFaceByThePot).face(faces::kGlad);
    }
    mom.draw();
}

// At her table.

Person atHerTable(const Act& act) {
    return Person(act.canvas, kMom, kMomAtHerTable, kGrownUpScale).lookAt(pemmisFace(act));
}

/// She stirs the sugar in. While Pemmi brings the ant down to the table she stops, her eyes on it, "Oh!", then follows
/// it with her eyes as it goes off with its crumb and shows it with her free hand; as it climbs down she laughs and
/// waves it goodbye.
void mixes(const Act& act) {
    const Point bowl = kMomsTable + Point{14, -28};
    const Clip& pemmi = act.level.clip("pemmi3");
    const bool dropping = pemmi.isAt("dropant");
    const bool clapping = pemmi.isAt("clap");
    // Pemmi's own frames, to follow the ant as she does.
    const Act ant = inStepWith(act, pemmi);
    const bool letGo = dropping && ant.frame >= kPemmiLetsTheAntGo;
    Person mom = atHerTable(act).lookAt(bowl).face(faces::kContent);
    if (dropping) {
        const Point down = kMomsTable + Point{-10, -6};
        if (!letGo) {
            mom.lookAt(mix(kPemmiFaceAtMomsTable + Point{-30, 30}, down, ant.ease(1, kPemmiLetsTheAntGo)));
            mom.face(faces::kCurious).lean(-5 * ant.ease(1, 8));
        } else {
            mom.lookAt(mix(down, kMomsTable + Point{-60, -6}, ant.share(kPemmiLetsTheAntGo, 55)));
            mom.face(faces::kGlad).lean(-5);
        }
    }
    if (clapping) mom.lookAt(kMomsTable + Point{-84, 10}).face(faces::kJoyful).laugh();
    const bool watching = dropping || clapping;
    if (clapping) {
        mom.wave(kLeft);
    } else if (letGo) {
        mom.pointAt(kLeft, kMomsTable + Point{-40, -6});
    } else {
        mom.reach(kLeft, mom.reachable(kLeft, bowl + Point{-22, -2}), Grip::Open);
    }
    Point stir = watching ? bowl + Point{0, -12} : bowl + Point{10 * act.swing(12), -10 + 3 * act.swing(6)};
    // The spoon just brought comes down into her hand.
    if (!watching) stir = stir + kFromTheFinger * (1 - act.ease(1, kTicksToCatch));
    mom.reach(kRight, mom.reachable(kRight, stir)).hold(kRight, kSpoon.item.art, {.at = {0, 10}, .angle = 10});
    mom.drawBody();
    act.canvas.draw("kitchen/moms_table", kMomsTable);
    act.canvas.draw("kitchen_things/mixing_bowl", bowl);
    mom.drawArms();
}

}  // namespace

Point momServingAt(const Clip& level) {
    return mix(kMomServes, kMomSteppedAside, steppedAside(level));
}

Point momsFaceServing(const Clip& level) {
    return momServingAt(level) + (kMomFaceServing - kMomServes);
}

void drawCarriedMom(Canvas& canvas) {
    // Held up, she swings a little from the finger.
    const auto swinging = canvas.group({.angle = -8 + 4 * canvas.sway(40)});
    Person(canvas, kMom, {}, kGrownUpScale).dangle().face(faces::kJoyful).handsOnHips().wave(Side::Left).draw();
}

Acting actMomAtTheStove() {
    return {
        {"normal",
         [](const Act& act) {
             if (isJustBackAtTheStove(act) && walks(act, kMomServes, kMomAtTheStove, kFramesOfTheFirstSteps,
                                                    kFramesToTheStove, kPot, Going::ShowingTheWay))
                 return;
             standsAtTheStove(act);
         }},
        {"dropleaf", dropsInTheHibiscus},
        // Asked which tea it is, she turns her head to Pemmi and leans to listen, her head on one side, a finger at
        // her chin, and nods: she knows.
        {"lookpemmi",
         [](const Act& act) {
             Person mom = atTheStove(act).lookAt(kPemmiFaceAtTheTable).face(faces::kCurious);
             mom.tilt(8 * act.ease(1, 8) + 3 * act.swing(16)).lean(-5 * act.ease(1, 10)).think();
             if (act.frame > 18) mom.nodYes();
             mom.draw();
         }},
        {"ok", invitesPemmi},
        {"talk", asksForSugar},
        {"laugh", laughs},
        {"think", wonders},
        {"droptea", poursTheTea},
    };
}

Acting actMomServing() {
    return {
        {"normal", watchesPemmi},
        {"think", thinks},
        {"remember", remembers},
        {"askpemmi", asksForAStrawberry},
        {"lookpemmi", listens},
        {"talk", talks},
        {"arrangefood", proposesThePartyFood},
        {"looktea", looksIntoThePot},
        {"ready", saysTheTeaIsReady},
        {"gogas",
         [](const Act& act) {
             walks(act, kMomServes, kMomAtTheStove, 0, kFramesToTheStove, kPot, Going::ShowingTheWay);
         }},
        {"comegas",
         [](const Act& act) {
             // The tea poured, she sets off back to it, showing the way to the teapot before Pemmi.
             walks(act, kMomCloseToTheStove, kMomServes, 0, kFramesToTheTable, kTeapotOnTheTable, Going::ShowingTheWay);
         }},
        {"smellgood", enjoysTheSmell},
        {"placecookies", servesTheCookies},
        {"placecupcake", servesTheCupcake},
        {"placecakepop", servesTheCakePops},
        {"cookiewait", asksPemmiToWait},
        {"givecookie", givesACookie},
        {"laugh",
         [](const Act& act) {
             Person mom = serving(act).lookAt(kPemmiFaceAtTheTable).laugh();
             withTheCookies(act, mom).draw();
         }},
    };
}

Acting actMomAtHerTable() {
    return {
        {"normal", [](const Act& act) { atHerTable(act).face(faces::kGlad).draw(); }},
        {"mixing", mixes},
    };
}

}  // namespace zoppel::level2
