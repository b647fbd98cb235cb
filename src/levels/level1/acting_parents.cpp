// How Mom and Dad look.

#include "levels/level1/acting.hpp"
#include "levels/level1/layout.hpp"

namespace zoppel::level1 {
namespace {

constexpr Side kLeft = Side::Left;
constexpr Side kRight = Side::Right;

/// The way from the kitchen takes longer than an entrance lasts, so she walks on into the label after it.
constexpr int kFramesAcrossTheRoom = 20;

/// Beyond the doorway the way goes by fast and then slows down, so that whoever comes in is in sight within the
/// few frames of the entrance itself.
double comingIn(double share) {
    return share >= 1 ? 1 : 1 - std::pow(1 - share, 3);
}

Person momWalkingIn(const Act& act, int framesBefore = 0) {
    Person mom(act.canvas, kMom, {}, kGrownUpScale);
    const double share = double(act.frame + framesBefore) / kFramesAcrossTheRoom;
    mom.walk(kInTheKitchen, kMomStands, comingIn(share));
    return share < 1 ? mom : mom.lookAt(kPemmiFaceOnSofa);
}

void momAsksAboutTheCards(const Act& act) {
    // She speaks once she has come to a stop, so that her words cover nobody's face.
    Person mom = momWalkingIn(act, 6);
    if (act.frame >= 14) mom.talk().explain(kLeft).hand(kRight, {0, 0.7}, Grip::Fist);
    mom.draw();
}

void momGoesOut(const Act& act) {
    if (act.frame > 30) return;
    Person(act.canvas, kMom, {}, kGrownUpScale)
        .walk(kMomStands, kInTheKitchen, act.share(1, 30))
        .face(faces::kGlad)
        .wave(kLeft)
        .draw();
}

Person momSeated(const Act& act) {
    return Person(act.canvas, kMom, kMomSeat, kGrownUpScale).sit().turn(-0.35, 0.1);
}

/// Set down on the sofa from where she was carried, a little above her seat, she sinks onto it.
Person settledDown(const Act& act, Person mom) {
    return mom.lift(16 * (1 - act.ease(1, 6)));
}

Person momFacingPemmi(const Act& act) {
    return momSeated(act).lookAt(kPemmiFaceOnSofa).tilt(-5);
}

/// Where Mom's hand rests on Pemmi beside her: on her near shoulder, well below her face.
constexpr Point kPemmisShoulder = kPemmiFaceOnSofa + Point{24, 42};

/// She leans over to Pemmi and hugs her from the side, her hand rubbing Pemmi's shoulder.
void momCuddlesPemmi(const Act& act) {
    const double closer = act.ease(1, 4);
    const Point shoulder = kPemmisShoulder + Point{0, 3 * act.swing(6) * closer};
    Person mom = momFacingPemmi(act).lean(-10 * closer).tilt(-9 * closer).face(faces::kContent);
    mom.reach(kLeft, mix(mom.handAt(kLeft), shoulder, closer), Grip::Open).draw();
    floatUp(act.canvas, "signs/heart", {376, 120});  // Over their heads, between their words.
}

/// The cat calls to her from across the room, and she looks round at her, smiling, with a little wave if her hands
/// are free.
Person& answersTheCat(const Act& act, Person& mom, bool handsFree = true) {
    if (const CatsCall call = catsCall(act.level); call.to == Callee::Mom && call.frame >= 8) {
        mom.lookAt(kCatSits + Point{0, -50}).face(faces::kJoyful);
        if (handsFree) mom.hand(kRight, {0.9, -0.35 + 0.08 * act.swing(6)}, Grip::Open);
    }
    return mom;
}

Person withTeaSet(Person mom) {
    return mom.carry("sofa_things/tea_set", 80, {.at = {0, -12}});
}

/// Stars around the tea set, below her face.
void teaSetShines(const Act& act, const Person& mom) {
    sparkles(act.canvas, mom.bodyAt({0, -14}), 40);
}

void momLiftsTheCover(const Act& act) {
    Person mom = withTeaSet(momSeated(act)).face(act.frame < 6 ? Face{.eyes = Eyes::Wink} : faces::kJoyful);
    mom.reach(kRight, act.path({{2, mom.bodyAt({0, -62})}, {8, kMomFaceOnSofa + Point{74, -8}}}));
    mom.hold(kRight, "sofa_things/cover", {.at = {0, 26}, .angle = -16 * act.ease(2, 8)}).draw();
    if (act.frame >= 6) teaSetShines(act, mom);
}

/// Let go once the tea set is shown, the cloth drops onto the sofa's arm beside her, and lies there from then on.
void drawTheCloth(const Act& act, bool fromHerHand) {
    constexpr Point kHeldUp = kMomFaceOnSofa + Point{74, 18};
    constexpr Point kOnTheArm = kMomSeat + Point{64, 4};
    const double fallen = fromHerHand ? act.ease(1, 7) : 1;
    const double drifted = fromHerHand ? 6 * act.arch(1, 7) : 0;  // Out a little, as cloth floats down.
    const Point at = mix(kHeldUp, kOnTheArm, fallen) + Point{drifted, 0};
    act.canvas.draw("sofa_things/cover", {.at = at, .angle = mix(-16.0, 8.0, fallen), .scale = mix(1.0, 0.8, fallen)});
}

/// She shows Pemmi her tea set, and laughs along with her cheers.
void momShowsTheTeaSet(const Act& act) {
    drawTheCloth(act, true);
    Person mom = momFacingPemmi(act).face(faces::kGlad);
    if (act.level.clip("pemmi1").isAt("hurray")) mom.laugh().lift(2 * std::abs(act.swing(10)));
    mom = withTeaSet(mom);
    answersTheCat(act, mom, false).draw();
    teaSetShines(act, mom);
}

/// She rocks with laughter; and when Pemmi has her tea set, she lets go of it only once it is in Pemmi's hands.
void momLaughs(const Act& act) {
    // She rocks back, away from Pemmi, so that their heads keep apart.
    Person mom = momSeated(act).laugh().lean(5 + 5 * act.swing(14)).tilt(5 * act.swing(7));
    const Clip& pemmi = act.level.clip("pemmi1");
    if (pemmi.isAt("happy")) drawTheCloth(act, false);
    if (pemmi.isAt("happy") && pemmi.ticksOnFrame() + 1 < kTeaSetOnHerLap / 2) {
        mom.lean(-6).lookAt(kTeaSetHandedOver).reach(kLeft, kTeaSetHandedOver + Point{28, 2}, Grip::Fist);
    }
    mom.draw();
}

/// What Pemmi said of the cake hurts her: she looks at it, a hand on her heart.
void momIsHurt(const Act& act) {
    const Point cake = kPemmiSeat + Point{36, -30};
    Person mom =
        momSeated(act).lookAt(cake).face(Face{.brows = Brows::Worried, .mouth = Mouth::Frown, .tears = act.frame > 20});
    mom.tilt(-8 + 2 * act.swing(40)).lift(-1.5 * std::abs(act.swing(30)));
    mom.reach(kRight, mom.bodyAt({6, -58}), Grip::Open).draw();
}

/// Sitting beside Pemmi, she shares in what Pemmi does.
void momSitsBesidePemmi(const Act& act) {
    const Clip& pemmi = act.level.clip("pemmi1");
    Person mom = momSeated(act);
    // Ta-da: she shows off her shopping with an open hand, on her side away from Pemmi.
    if (pemmi.isAt("wow")) mom.lookAt(kLowTable).face(faces::kGlad).hand(kRight, {0.8, 0.25}, Grip::Open);
    // She leans over to see into the bag with Pemmi, then turns to her as she starts.
    if (pemmi.isAt("nofound")) {
        // Then she starts back with her, a hand up at her chest.
        const bool peering = pemmi.ticksOnFrame() < 4;
        mom.lookAt(peering ? kShoppingBag : kPemmiFaceOnSofa).face(peering ? faces::kCurious : faces::kShocked);
        mom.lean(peering ? -6 : 4);
        if (!peering) mom.reach(kRight, mom.bodyAt({4, -56}), Grip::Open);
    }
    // She looks into the bag with Pemmi, and back at her: no tea set there.
    if (pemmi.isAt("herethere")) {
        const bool atTheBag = pemmi.ticksOnFrame() % 18 < 9;
        mom.lookAt(atTheBag ? kShoppingBag : kPemmiFaceOnSofa).face(faces::kCurious).lean(atTheBag ? -5 : -4);
        // Sorry for her, she lays a hand on Pemmi's near shoulder, not across her.
        if (!atTheBag) mom.face(faces::kWorried).reach(kLeft, kPemmisShoulder + Point{8, -4}, Grip::Open);
    }
    answersTheCat(act, mom).draw();
}

/// She listens to Pemmi, and nods.
void momListens(const Act& act) {
    Person mom = momFacingPemmi(act);
    const Clip& pemmi = act.level.clip("pemmi1");
    if (pemmi.isAt("saythanks")) mom.face(faces::kContent).nodYes();
    // Her tea set? Mom has an idea.
    if (pemmi.isAt("momtalk")) {
        mom.face({.brows = Brows::Raised, .mouth = Mouth::Oh}).lookAt(kPemmiFaceOnSofa);
        mom.reach(kRight, mom.faceAt({40, 34}), Grip::Open);
    }
    mom.draw();
}

/// A wink for the player, who is in on the surprise, and off she goes.
void momSlipsAway(const Act& act) {
    Person mom(act.canvas, kMom, kInTheDoorway, kGrownUpScale);
    if (act.frame >= 9) return mom.walk(kInTheDoorway, kInTheKitchen, act.share(9, 21)).draw();
    mom.face({.eyes = Eyes::Wink, .mouth = Mouth::Oh}).reach(kRight, mom.faceAt({5, 42}), Grip::Point).draw();
}

Person dadWalkingIn(const Act& act, int framesBefore = 0) {
    Person dad(act.canvas, kDad, {}, kGrownUpScale);
    const double share = (act.frame + framesBefore) / 8.0;
    dad.walk(kInTheKitchen, kInTheDoorway, comingIn(share)).face(faces::kGlad);
    return share < 1 ? dad : dad.lookAt(kPemmiFaceAtTable);
}

Person dadStanding(const Act& act) {
    return Person(act.canvas, kDad, kInTheDoorway, kGrownUpScale).lookAt(kPemmiFaceAtTable);
}

/// The bag of cards hangs from his hand, or is `raised` up to his chest, 1 being all the way.
Person withCardBag(Person dad, double raised = 0) {
    return dad.hand(kRight, {0.22 - 0.45 * raised, 0.8 - 0.5 * raised})
        .hold(kRight, "craft_things/card_bag_full", {.at = {0, 27}});
}

/// He takes the bag of cards before his chest, where it was handed to him, and peeps in at them, pleased; he lets it
/// down to his side, and blows her a kiss.
void dadBlowsAKiss(const Act& act) {
    constexpr int kLooked = 5;
    Person dad = dadStanding(act);
    if (act.frame < kLooked) {
        const double raised = 1 - act.ease(3, kLooked);
        return withCardBag(dad.turn(-0.3, 0.8 * act.ease(1, 2)).face(faces::kJoyful), raised).draw();
    }
    withCardBag(dad).blowKiss(kLeft, kPemmiFaceAtTable + Point{44, -10}, act.share(kLooked, 15)).draw();
}

/// When Pemmi's kiss flies over to him, he catches it in his free hand and lays it on his heart.
void dadCatchesHerKiss(const Act& act) {
    const Clip& pemmi = act.level.clip("pemmi2");
    Person dad = withCardBag(dadStanding(act)).face(faces::kJoyful);
    if (!pemmi.isAt("flyingkiss")) return dad.wave(kLeft).draw();
    const int frame = pemmi.ticksOnFrame() + 1;
    if (frame < kHerKissArrives) {
        // Ready for it, a hand held up open.
        return dad.face(faces::kGlad)
            .reach(kLeft, kDadCatchesAKiss + Point{0, 4 * act.arch(1, kHerKissArrives)}, Grip::Open)
            .draw();
    }
    const Point heart = dad.bodyAt({8, -52});
    dad.face({.eyes = Eyes::Happy, .brows = Brows::Raised, .mouth = Mouth::Grin})
        .tilt(-6)
        .reach(kLeft, heart, Grip::Open);
    dad.draw();
    act.canvas.draw("signs/heart", {.at = heart + Point{-4, 8}, .scale = 0.9 + 0.1 * act.swing(6)});
}

/// He sets off slowly, waving back at her over his shoulder, and then he is gone.
void dadLeaves(const Act& act) {
    const double gone = act.share(0, 9);
    withCardBag(dadStanding(act).walk(kInTheDoorway, kInTheKitchen, gone * gone)).wave(kLeft).draw();
}

}  // namespace

Person withShopping(Person mom) {
    return mom.carry("sofa_things/bag", 56, {.at = {0, 4}});
}

Person withCoveredSet(Person mom) {
    return mom.carry("sofa_things/covered_set", 80, {.at = {0, -12}});
}

Acting actMomComingAndGoing() {
    return {
        {"normal",
         [](const Act& act) {
             Person mom = momWalkingIn(act, kFramesAcrossTheRoom);
             if (act.level.clip("pemmi1").isAt("sayok")) mom.face(faces::kContent).nodYes();
             mom.draw();
         }},
        {"comein", [](const Act& act) { momWalkingIn(act).draw(); }},
        {"cardtalk", momAsksAboutTheCards},
        {"goout", momGoesOut},
        {"momcomeshop", [](const Act& act) { withShopping(momWalkingIn(act)).draw(); }},
        {"normalbag",
         [](const Act& act) {
             Person mom = withShopping(momWalkingIn(act, 7));
             if (act.level.clip("pemmi1").isAt("askmom")) mom.face(faces::kJoyful).lift(2 * std::abs(act.swing(12)));
             mom.draw();
         }},
        {"comeset", [](const Act& act) { withCoveredSet(momWalkingIn(act)).draw(); }},
        {"setnormal", [](const Act& act) { withCoveredSet(momWalkingIn(act, 9)).draw(); }},
    };
}

Acting actMomOnSofa() {
    return {
        {"normal", momSitsBesidePemmi},
        {"normalbag", [](const Act& act) { withShopping(settledDown(act, momSeated(act))).draw(); }},
        {"laugh", momLaughs},
        {"tense", momIsHurt},
        {"lookpemmi", momListens},
        {"pamper", momCuddlesPemmi},
        // She knows what is under the cover, and Pemmi does not yet.
        {"setnormalcover",
         [](const Act& act) {
             const bool winking = act.frame % 48 >= 4 && act.frame % 48 < 11;
             Person mom = withCoveredSet(
                 settledDown(act, momFacingPemmi(act)).face(winking ? Face{.eyes = Eyes::Wink} : faces::kGlad));
             answersTheCat(act, mom, false).draw();
         }},
        {"surprise", momLiftsTheCover},
        {"setnormal", momShowsTheTeaSet},
    };
}

Acting actMomLeaving() {
    return {{"gokitchen", momSlipsAway}};
}

Acting actDad() {
    return {
        {"normal",
         [](const Act& act) {
             Person dad = dadStanding(act).hand(kLeft, {0.55, 0.75}, Grip::Open);
             // Hearing her yes, he nods with a smile and holds out his hand for the cards.
             if (act.level.clip("pemmi2").isAt("sayok")) {
                 dad.face(faces::kJoyful).nodYes().hand(kLeft, {0.75, 0.3 + 0.2 * act.arch(1, 8)}, Grip::Open);
             }
             dad.draw();
         }},
        {"dadcome", [](const Act& act) { dadWalkingIn(act).draw(); }},
        {"askcard", [](const Act& act) { dadWalkingIn(act, 5).explain(kLeft).draw(); }},
        {"flyingkiss", dadBlowsAKiss},
        {"bagnormal", dadCatchesHerKiss},
        {"dadgo", dadLeaves},
    };
}

}  // namespace zoppel::level1
