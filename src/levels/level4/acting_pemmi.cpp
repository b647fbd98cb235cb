// How Pemmi looks at her party: at the table, and at the front door.

#include "levels/level4/acting_children.hpp"

namespace zoppel::level4 {
namespace {

constexpr Side kLeft = Side::Left;
constexpr Side kRight = Side::Right;
const Guest& kHost = kPemmiAsHost;

// The pets, up on the table beside her for the photo.
constexpr Point kDogOnTable{300, 392};
constexpr Point kCatBesidePemmi{404, 384};

Person pemmi(const Act& act) {
    return seated(act, kHost);
}

void drawPemmi(const Act& act, const Person& her, const std::function<void()>& onTable = {}) {
    drawAtTable(act, her, kHost, onTable);
}

Performance pose(std::function<void(const Act&, Person&)> posing) {
    return [posing = std::move(posing)](const Act& act) {
        Person her = pemmi(act);
        posing(act, her);
        drawPemmi(act, her);
    };
}

Performance talksTo(Point whom, Face face = faces::kGlad, Side hand = kRight) {
    return pose([whom, face, hand](const Act&, Person& her) { her.lookAt(whom).face(face).talk().explain(hand); });
}

Person& withTeddy(Person& her) {
    return her.carry("party_things/teddy", 40, {.at = {0, -8}, .scale = 1.05});
}

/// The photo with the pets: she holds her teddy, the cat sits on her right and Raz, with her balloon, on her left.
/// Each pet is so far of the way between the floor and the table.
void drawPhotoWithPets(const Act& act, const Person& her, double dogUp, double catUp, bool balloonWithRaz) {
    drawTableAndChairs(act.canvas, false);
    drawPemmi(act, her);
    Pet dog(act.canvas, kRaz, mix(kDogSits, kDogOnTable, dogUp), kPetScale);
    Pet cat(act.canvas, kCat, mix(kCatSits, kCatBesidePemmi, catUp), kPetScale);
    if (dogUp > 0 && dogUp < 1) dog.leap(kDogSits, kDogOnTable, dogUp, 70);
    if (catUp > 0 && catUp < 1) cat.leap(kCatSits, kCatBesidePemmi, catUp, 60);
    if (balloonWithRaz) dog.bite(kHost.balloon, {.at = {0, 4}, .angle = -12, .scale = 0.7});
    dog.turn(0.5).mood(PetMood::Glad).draw();
    cat.turn(-0.5).mood(PetMood::Glad).draw();
}

void scoldsTheCat(const Act& act) {
    Person her = pemmi(act).lookAt(kCatOnTable).face(faces::kCross).talk();
    her.hand(kRight, {1.05 + 0.1 * act.swing(6), -0.35}, Grip::Point);
    drawPemmi(act, her);
}

void posesAlone(const Act& act) {
    Person her = pemmi(act).face({.eyes = Eyes::Happy, .mouth = Mouth::Grin}).tilt(8).lookAt(kMomFace);
    her.reach(kRight, her.faceAt({34, 20}), Grip::Point).hand(kLeft, {0.6, 0.2});
    drawPemmi(act, her);
}

void getsHerTeddy(const Act& act) {
    // She hugs it, rocking it from side to side, and shows it to Mom.
    Person her =
        pemmi(act).face(act.frame % 24 < 12 ? faces::kJoyful : Face{.eyes = Eyes::Happy, .mouth = Mouth::Grin});
    her.tilt(9 * act.swing(24)).lean(3 * act.swing(24)).lookAt(kMomFace);
    drawPemmi(act, withTeddy(her));
}

void thePetsJumpUp(const Act& act) {
    // Up they come beside her: she jumps, her teddy in her arms and her mouth wide, and then laughs at them.
    Person her = pemmi(act).lookAt(mix(kDogSits, kDogOnTable, act.share(1, 6)));
    if (act.frame < 5) {
        her.face(faces::kAmazed).mouth(Mouth::Oh).lean(-8 * act.arch(1, 8)).lift(10 * act.arch(1, 8));
    } else {
        her.laugh().tilt(8 * act.swing(12)).lift(4 * std::abs(act.swing(8)));
        her.lookAt(act.frame % 24 < 12 ? kDogOnTable : kCatBesidePemmi);
    }
    drawPhotoWithPets(act, withTeddy(her), act.ease(1, 7), act.ease(2, 7), false);
}

void posesWithThePets(const Act& act) {
    Person her = pemmi(act).face(faces::kJoyful).tilt(-6).lookAt(kMomFace);
    // Once the photo is taken she tosses her teddy back to its place on the floor, where it lands as the photo ends
    // and it is seen there again.
    const Clip& mom = act.level.clip("mom");
    const int photo = mom.isAt("clickpic1") ? mom.ticksOnFrame() + 1 : 0;
    constexpr int kTossed = 14;
    constexpr int kLands = 19;
    if (photo < kTossed) return drawPhotoWithPets(act, withTeddy(her), 1, 1, true);
    const double flown = std::min(1.0, double(photo - kTossed) / (kLands - 1 - kTossed));
    const Point from = kPemmiSeat + Point{0, -30};
    her.lookAt(kTeddy).hand(kLeft, {0.9, 0.1 - 0.5 * (1 - flown)}, Grip::Open).hand(kRight, {0.5, 0.3}, Grip::Open);
    drawPhotoWithPets(act, her, 1, 1, true);
    // Out over the end of the table and round Raz, not across his face.
    constexpr Point kOverTheEnd{200, 260};
    const Point teddy = mix(mix(from, kOverTheEnd, flown), mix(kOverTheEnd, kTeddy, flown), flown);
    act.canvas.draw("party_things/teddy",
                    {.at = teddy, .angle = -200 * flown + 200 * flown * flown, .scale = 0.85 + 0.15 * flown});
}

void thePetsJumpDown(const Act& act) {
    // "Down you get!": she points them off the table to the floor, the cat first; Raz follows when she lands, and
    // Pemmi waves them off with a laugh and bounces as Raz lands.
    Person her = pemmi(act).lookAt(mix(kCatBesidePemmi, kDogSits, act.share(12, 24)));
    if (act.frame < 14) {
        her.face({.brows = Brows::Raised, .mouth = Mouth::Grin}).lookAt(kCatBesidePemmi).tilt(5 * act.swing(8));
        her.pointAt(kRight, kCatSits + Point{0, -10 + 6 * act.swing(6)}).hand(kLeft, {0.6, 0.1}, Grip::Open);
    } else {
        her.face(faces::kGlad).hand(kLeft, {0.6, 0.1}, Grip::Open).wave(kRight);
    }
    if (act.frame >= 22) her.face(faces::kJoyful).lift(4 * std::abs(act.swing(8)));
    drawPhotoWithPets(act, her, 1 - act.share(17, 24), 1 - act.share(12, 18), act.frame < 12);
}

void cheers(const Act& act) {
    Person her = standing(act, kHost).cheer().lift(9 * std::abs(act.swing(10)));
    drawPemmi(act, her);
    sparkles(act.canvas, kPemmiFace, 56);
}

void tellsDuvNo(const Act& act) {
    Person her = pemmi(act).lookAt(kDuvFace).face({.brows = Brows::Raised, .mouth = Mouth::Grin}).talk();
    her.shakeHead().hand(kRight, {1.1, -0.3 + 0.05 * act.swing(6)}, Grip::Point);
    drawPemmi(act, her);
}

void callsThemToDance(const Act& act) {
    Person her = pemmi(act).face(faces::kJoyful).talk().lookAt(kVuvuzFace);
    her.hand(kRight, {0.8 + 0.15 * act.swing(10), -0.9}, Grip::Open).hand(kLeft, {0.8, -0.7}, Grip::Open);
    drawPemmi(act, her);
    floatUp(act.canvas, "signs/note", kPemmiFace + Point{-40, -30});
}

void holdsUpHerBalloon(const Act& act, bool laughing) {
    Person her = standing(act, kHost).lookAt(kMomFace);
    her.face(laughing ? faces::kJoyful : Face{.eyes = Eyes::Happy, .mouth = Mouth::Grin});
    if (laughing) her.laugh().lift(7 * std::abs(act.swing(12)));
    her.hand(kRight, {0.9, -0.8}, Grip::Fist).hold(kRight, kHost.balloon, {.at = {0, 6}, .angle = -8, .scale = 0.8});
    her.hand(kLeft, {0.9, -0.2 - 0.2 * act.swing(16)}, Grip::Open);
    drawPemmi(act, her);
    if (laughing) floatUp(act.canvas, "signs/heart", kPemmiFace + Point{0, -56});
}

Person atTheDoor(const Act& act) {
    // As the door opens she steps back from it, out of her friends' way, so that all three are seen; once they have
    // gone in to the table she follows them a few steps, out from behind Daz's chair, and looks at her own place there.
    // Her steps are timed by her friends, who stay on their last label from then on.
    constexpr int kSteps = 6;
    const Clip& friends = act.level.clip("allfrnd");
    const double stepped = std::min(1.0, friends.ticksOnFrame() / double(kSteps));
    Person her(act.canvas, kPemmi, {}, kAtTheDoorScale);
    her.wear(kPartyOutfit);
    if (const Clip& daz = act.level.clip("daz2"); daz.visible && !daz.isAt("blank")) {
        return her.walk(kPemmiBackFromTheDoor, kPemmiAsideAtDoor, stepped).lookAt(kPemmiFace);
    }
    if (friends.isAt("hii")) return her.walk(kPemmiAtDoor, kPemmiBackFromTheDoor, stepped).lookAt({kDoor.x, 210});
    const Point at = friends.isAt("normal") ? kPemmiBackFromTheDoor : kPemmiAtDoor;
    return her.walk(at, at, 1).lookAt({kDoor.x, 210});
}

}  // namespace

Acting actPemmiAtTable() {
    const auto listening = [](const Act& act) {
        Person her = pemmi(act);
        listens(act, her, kHost.face(), kHost.rhythm);
        // Her friends say they must go: oh no, not yet! Her hands go to her cheeks, and her head droops.
        if (act.level.clip("duv2").isAt("gohome")) {
            her.lookAt(kDuvFace).face(faces::kWorried).tilt(-6 + 3 * act.swing(20)).lean(3);
            her.reach(kLeft, her.faceAt({-30, 22}), Grip::Open).reach(kRight, her.faceAt({30, 22}), Grip::Open);
        }
        // The doorbell! She looks up at it, a hand raised towards her ear.
        if (act.level.clip("bell").currentFrame() > 1) {
            her.lookAt(kBell)
                .face(faces::kCurious)
                .reach(kRight, her.reachable(kRight, her.faceAt({44, -4})), Grip::Open);
        }
        // Thanked for the cups, she beams, her hands clasped at her chest, and sways, shy and pleased.
        if (act.level.clip("duv2").isAt("thanks")) {
            her.face(act.frame % 30 < 18 ? faces::kJoyful : Face{.eyes = Eyes::Happy, .mouth = Mouth::Grin});
            her.tilt(8 * act.swing(30)).lean(2 * act.swing(30));
            her.reach(kLeft, her.bodyAt({-4, -30}), Grip::Open).reach(kRight, her.bodyAt({4, -30}), Grip::Open);
        }
        // Mom is back with her camera: Pemmi beams and waves to her.
        if (act.level.clip("mom").isAt("askpose")) {
            her.lookAt(momsFaceOnHerWay(act.level).value_or(kMomFace)).face(faces::kJoyful).wave(kLeft);
        }
        // Mom goes out behind her: she looks up at her all the way to the door, and waves her wand as she passes.
        if (const auto mom = momsFaceOnHerWay(act.level); mom && act.level.clip("mom").isAt("blank")) {
            her.lookAt(*mom);
            if (std::abs(mom->x - kHost.seat.x) < 90) her.wave(kRight);
        }
        return her;
    };
    return standardPoses(listening, [](const Act& act, const Person& her) { drawPemmi(act, her); }) +
           Acting{
               {"angry", scoldsTheCat},
               // She hears Mom out, and nods; still cross with the cat at first, she cheers up as Mom talks.
               {"lookmom", pose([](const Act& act, Person& her) {
                    listens(act, her.lookAt(kMomFace), kHost.face(), kHost.rhythm);
                    if (act.frame < 22) her.face({.brows = Brows::Cross, .mouth = Mouth::Frown});
                })},
               {"singlepose", posesAlone},
               {"withteddy", getsHerTeddy},
               {"withdogcat", thePetsJumpUp},
               {"givepose", posesWithThePets},
               {"dogjump", thePetsJumpDown},
               {"cometalk", talksTo(kMomFace, faces::kCurious, kLeft)},
               {"eatcakepop", [](const Act& act) { eats(act, kHost, "party_things/cake_pop", 24); }},
               {"desserttalk", talksTo(kDuvFace, faces::kJoyful)},
               {"eatcookie", [](const Act& act) { eats(act, kHost, "party_things/cookie", 21); }},
               {"forgottalk", pose([](const Act& act, Person& her) {
                    // "Oh!": a finger goes up out beside her head, her arm well clear of her face, and she looks off
                    // to the trolley, where what she forgot is waiting.
                    her.face(faces::kCurious).talk().lookAt(kJuiceTrayWaits).tilt(-5);
                    her.hand(kLeft, {0.95, -0.75 + 0.05 * act.swing(10)}, Grip::Point);
                })},
               // "Let's play a guessing game!": she tells them, then shows it: her hands over her eyes, and then a
               // finger to the drinks; then she looks to Duv for her answer.
               {"playtalk", pose([](const Act& act, Person& her) {
                    her.face(faces::kJoyful);
                    if (act.frame < 12) {
                        her.lookAt(kVuvuzFace).talk().explain(kRight);
                    } else if (act.frame < 26) {
                        const Place eyes = overHerEyes(her);
                        const Point across = polar(12, eyes.angle);
                        her.face({.eyes = Eyes::Shut, .mouth = Mouth::Grin}).tilt(6 * act.swing(14));
                        her.reach(kLeft, eyes.at - across + Point{0, 4}, Grip::Open);
                        her.reach(kRight, eyes.at + across + Point{0, 4}, Grip::Open);
                    } else if (act.frame < 40) {
                        const Point drinks = kFirstGlass + Point{kGlassSpacing, -30};
                        her.lookAt(drinks).talk().pointAt(kRight, drinks + Point{0, 4 * act.swing(8)});
                    } else {
                        her.lookAt(kDuvFace).lift(3 * std::abs(act.swing(10)));
                        her.reach(kLeft, her.bodyAt({-4, -32}), Grip::Open)
                            .reach(kRight, her.bodyAt({4, -32}), Grip::Open);
                    }
                })},
               {"startbella", pose([](const Act&, Person& her) {
                    her.lookAt(kDuvFace).face(faces::kGlad).talk().pointAt(kRight, kDuvFace + Point{0, 20});
                })},
               {"nomilk", tellsDuvNo},
               {"onemore", pose([](const Act& act, Person& her) {
                    her.lookAt(kVuvuzFace).face(faces::kGlad).talk();
                    her.hand(kRight, {0.9, -0.9 + 0.08 * act.swing(8)}, Grip::Point);
                })},
               {"saywrong", [](const Act& act) { teasesNo(act, kHost, kVuvuzFace); }},
               {"thumbdown", [](const Act& act) { teasesNo(act, kHost, kDazFace); }},
               {"withfold", [](const Act& act) { waitsBlindfolded(act, kHost); }},
               {"drink", [](const Act& act) { tastes(act, kHost, kDrinks[4], 13); }},
               {"saycranberry", [](const Act& act) { guesses(act, kHost, kDrinks[4]); }},
               {"drink1", [](const Act& act) { tastes(act, kHost, kDrinks[5], 20); }},
               {"saypine", [](const Act& act) { guesses(act, kHost, kDrinks[5]); }},
               {"removefold", [](const Act& act) { takesOffTheBlindfold(act, kHost, Unmasking::FlungUp, 5); }},
               {"sayyes", cheers},
               {"music", callsThemToDance},
               {"dance", [](const Act& act) { dances(act, kHost); }},
               // "Now let's have tea!": she points to the teapot on the trolley, looking from it to her friends.
               {"asktea", pose([](const Act& act, Person& her) {
                    her.lookAt(act.frame % 40 < 20 ? kTeaSet : kDuvFace).face(faces::kJoyful).talk();
                    her.pointAt(kLeft, kTeaSet + Point{0, -150 + 6 * act.swing(12)});
                })},
               {"drinktea", [](const Act& act) { drinksTea(act, kHost); }},
               {"surprise", pose([](const Act& act, Person& her) {
                    her.face(faces::kAmazed).talk().lift(4 * std::abs(act.swing(12))).hands({0.9, -0.5}, Grip::Open);
                })},
               {"finalpose", [](const Act& act) { holdsUpHerBalloon(act, false); }},
               {"happy", [](const Act& act) { holdsUpHerBalloon(act, true); }},
           };
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the analyser loses track of a copied std::function

Acting actPemmiAtDoor() {
    return standardPoses(atTheDoor) +
           Acting{{"sayhi", [](const Act& act) { atTheDoor(act).face(faces::kJoyful).wave(kLeft).draw(); }}};
}

}  // namespace zoppel::level4
