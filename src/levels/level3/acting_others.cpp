// How Mom, Raz, the cat and the make-up box look.

#include "levels/common/level.hpp"
#include "levels/level3/acting.hpp"
#include "levels/level3/layout.hpp"

namespace zoppel::level3 {
namespace {

constexpr Side kLeft = Side::Left;
constexpr Side kRight = Side::Right;
constexpr Art kNewDress = "dressing_things/new_dress";

/// From the door to her place takes longer than an entrance lasts, so she walks on into the label after it.
constexpr double kFramesFromTheDoor = 22;
/// Of her way in, the stretch in which she pushes the door shut behind her.
constexpr double kShutsFrom = 0.25;
constexpr double kShutsBy = 0.55;

Person momComingIn(const Act& act, int framesBefore = 0) {
    const double share = (act.frame + framesBefore) / kFramesFromTheDoor;
    const double shut = std::clamp((share - kShutsFrom) / (kShutsBy - kShutsFrom), 0.0, 1.0);
    const Point edge = drawDoor(act.canvas, 1 - shut * shut * (3 - 2 * shut));
    Person mom = momWalking(act.canvas, kInTheDoorway, kMomStands, share);
    if (share > kShutsFrom - 0.1 && share < kShutsBy) mom.reach(kRight, edge, Grip::Open);
    return share < 1 ? mom : mom.lookAt(kPemmiFaceStanding);
}

// What she brings, she carries in her far hand, where Pemmi's head does not hide it; the other one talks.

/// `raised` from 0, at her side, to 1, held up high for Pemmi to see.
Person withTheDress(Person mom, double raised = 0) {
    return mom.hand(kLeft, {0.45 + 0.15 * raised, 0.5 - 0.85 * raised})
        .hold(kLeft, kNewDress, {.at = {2, 34}, .scale = 1.25});
}

Person withTheWand(Person mom) {
    return mom.hand(kLeft, {0.5, 0.4}).hold(kLeft, "pemmi/wand", {.at = {0, -6}, .angle = -20});
}

Person momStanding(const Act& act) {
    return Person(act.canvas, kMom, kMomStands, kGrownUpScale).lookAt(kPemmiFaceStanding);
}

void momCalmsPemmi(const Act& act) {
    Person mom = withTheDress(momComingIn(act, 5), 1 - act.ease(1, 8));
    if (act.frame >= 8) mom.face(faces::kContent).talk().hand(kRight, {0.55, 0.3 + 0.1 * act.swing(14)}, Grip::Open);
    mom.draw();
}

void momOffersTheDress(const Act& act) {
    Person mom = momStanding(act).face(faces::kGlad);
    mom.hand(kLeft, {0.6, 0.3 + 0.03 * act.swing(30)}).hold(kLeft, kNewDress, {.at = {2, 34}, .scale = 1.25}).draw();
}

void momGetsThePartyReady(const Act& act) {
    momStanding(act).face(faces::kGlad).explain(kRight).hand(kLeft, {0.1, 0.85}).draw();
}

void momGoesOut(const Act& act) {
    drawMomGoingOut(act.canvas, act.frame / 30.0);
}

void momAdmiresHer(const Act& act) {
    Person mom = withTheWand(momComingIn(act, 5));
    if (act.frame >= 10) mom.face(faces::kJoyful).talk().hand(kRight, {0.5, -0.1 + 0.1 * act.swing(16)}, Grip::Open);
    mom.draw();
    if (act.frame >= 10) floatUp(act.canvas, "signs/heart", kMomFace + Point{30, -30});
}

void momOffersTheWand(const Act& act) {
    Person mom = momStanding(act).face(faces::kGlad);
    mom.hand(kLeft, {0.7, 0.15 + 0.04 * act.swing(30)}).hold(kLeft, "pemmi/wand", {.angle = -20}).draw();
    sparkles(act.canvas, mom.handAt(kLeft) + Point{-10, -34}, 18);
}

// Raz.

/// Up onto the bed in a leap, and a bark at the dress.
void jumpsOnTheBed(const Act& act) {
    Pet dog = raz(act.canvas, kDogOnTheBed);
    if (act.frame < 11) dog.leap(kDogByTheBed, kDogOnTheBed, act.share(2, 10), 50);
    dog.mood(PetMood::Glad).turn(0.6);
    if (act.frame >= 12) dog.call();
    dog.draw();
}

/// He takes the dress in his teeth, tugs it to the edge, jumps down with it, drops it, and bounds away.
void pullsTheDressDown(const Act& act) {
    const Art dress = "dressing_things/bed_dress";
    if (act.frame < 4) {
        act.canvas.draw(dress, kBedDress);
        raz(act.canvas, kDogOnTheBed).turn(0.8).crane({6 * act.share(1, 3), 8 * act.share(1, 3)}).draw();
        return;
    }
    if (act.frame < 23) {
        const double tug = act.ease(4, 16);
        Pet dog = raz(act.canvas, mix(kDogOnTheBed, kDogOnTheBed + Point{-44, 0}, tug)).turn(0.8);
        if (act.frame < 17)
            dog.crane({4 * act.swing(4), 4}).mood(PetMood::Cross);
        else
            dog.leap(kDogOnTheBed + Point{-44, 0}, kDressOnTheFloor + Point{10, 4}, act.share(17, 22), 30);
        dog.bite(dress, {.at = {10, 8}, .angle = 20 * act.swing(4), .scale = 0.8}).draw();
        return;
    }
    act.canvas.draw("dressing_things/fallen_dress", {.at = kDressOnTheFloor + Point{0, 4 * (1 - act.share(23, 25))}});
    Pet dog = raz(act.canvas, kDogJumpsAbout).mood(PetMood::Laughing);
    dog.leap(kDressOnTheFloor + Point{10, 4}, kDogJumpsAbout, act.share(25, 34), 40).draw();
}

/// Off he runs with his bow, to his place by the bed, and there he stays.
void runsAway(const Act& act) {
    Pet dog = raz(act.canvas, kDogByTheBed);
    if (act.frame < 26) dog.run(kDogByPemmi, kDogByTheBed, act.share(1, 25));
    withBow(dog.mood(PetMood::Glad)).draw();
}

// The cat.

Pet catOnTheBed(const Act& act) {
    return theCat(act.canvas, kCatOnTheBed).turn(-0.5);
}

Pet& inTheTiara(Pet& cat) {
    return cat.wear("pemmi/tiara", {.at = {0, -22}, .scale = 0.62});
}

Pet& inHerOwnTiara(Pet& cat) {
    return cat.wear("dressing_things/cat_tiara", {.at = {0, -22}, .scale = 0.8});
}

/// She comes over from the nightstand, picks the tiara up, and jumps onto the bed with it.
void takesTheTiara(const Act& act) {
    if (act.frame < 7) {
        Pet cat = theCat(act.canvas, mix(kCatOnTheNightstand, kTiara.at + Point{18, 8}, act.ease(1, 5)));
        cat.turn(-0.8).crane({-8 * act.arch(3, 7), 6 * act.arch(3, 7)}).draw();
        return;
    }
    Pet cat = theCat(act.canvas, kCatOnTheBed);
    cat.leap(kTiara.at + Point{18, 8}, kCatOnTheBed, act.share(7, 14), 40).mood(PetMood::Glad);
    if (act.frame < 14) {
        cat.bite("pemmi/tiara", {.scale = 0.55});
    } else {
        // Landed, she puts it on with both paws.
        inTheTiara(cat);
        if (act.frame < 17) cat.reach(kLeft, cat.headAt({-12, -18})).reach(kRight, cat.headAt({12, -18}));
    }
    cat.draw();
}

/// A meow, and each time a little differently: with a tilt of the head; with a stretch, and a paw over the ear after;
/// or short, and a lick of the paw after.
void meows(const Act& act, Pet cat) {
    const int way = dynamic_cast<const Level&>(act.level).gameScore() / 100 % 3;
    const bool calling = act.during(6, way == 0 ? 30 : 20);
    if (way == 1) cat.lean(-12 * act.arch(1, 24)).lift(6 * act.arch(1, 24));
    if (calling) cat.tilt((way == 1 ? -10 : 10) * act.arch(6, way == 0 ? 30 : 20)).call();
    if (way == 1 && act.frame > 24) cat.mood(PetMood::Dozing).reach(kLeft, cat.headAt({-16, -8 + 3 * act.swing(6)}));
    if (way == 2 && act.frame > 21) cat.mood(PetMood::Dozing).chew().reach(kRight, cat.mouthAt() + Point{4, 8});
    cat.draw();
    if (calling) soundWaves(act.canvas, cat.mouthAt() + Point{-20, -6}, 200);
}

/// No: she turns her nose up at Pemmi, this way and that, and a paw holds the tiara on.
void saysNo(const Act& act) {
    Pet cat = catOnTheBed(act).mood(PetMood::Cross).turn(act.frame % 13 < 7 ? 0.9 : -0.2).tilt(-8);
    cat.reach(kRight, cat.headAt({10, -16}));
    inTheTiara(cat).draw();
    bob(act.canvas, "signs/cross", kCatOnTheBed + Point{40, -64});
}

void eatsTheCookie(const Act& act) {
    Pet cat = catOnTheBed(act).mood(PetMood::Glad);
    const bool bitten = act.frame % 27 > 6;
    cat.reach(kLeft, cat.mouthAt() + Point{-2, 12}).reach(kRight, cat.mouthAt() + Point{6, 12});
    if (act.frame % 27 > 6 && act.frame % 27 < 26) cat.chew();
    inTheTiara(cat).draw();
    act.canvas.draw(bitten ? "dressing_things/cookie_bitten" : "dressing_things/cookie",
                    {.at = cat.mouthAt() + Point{2, 13}, .scale = 0.95});
}

}  // namespace

Person momWalking(Canvas& canvas, Point from, Point to, double share) {
    const double along = std::clamp(share, 0.0, 1.0);
    const bool inward = to.y > from.y;
    const double far = inward ? 1 - along : along;  // At the door she is further away, and smaller.
    const double scale = kGrownUpScale * mix(1.0, kDoorwayScale, far);
    Person mom(canvas, kMom, {}, scale);
    mom.walk(from, to, along);
    return along < 1 ? mom.turn(inward ? -0.3 : 0.3) : mom;
}

Point drawDoor(Canvas& canvas, double open, const std::function<void()>& inTheDoorway) {
    if (open <= 0) {
        if (inTheDoorway) inTheDoorway();
        return kDoor + Point{42, -60};
    }
    canvas.draw("bedroom/doorway", kDoor);
    if (inTheDoorway) inTheDoorway();
    // The free edge swings from the far side of the frame to the wall, and comes nearer on the way.
    const double reach = mix(82.0, -18.0, open);
    const double nearer = 8 * std::sin(std::numbers::pi / 2 * open);
    const Point hingeTop = kDoor + Point{-40, -188};
    const Point hingeFoot = kDoor + Point{-40, 0};
    const Point edgeTop = kDoor + Point{-40 + reach, -188 - nearer};
    const Point edgeFoot = kDoor + Point{-40 + reach, nearer};
    canvas.polygon({hingeTop, edgeTop, edgeFoot, hingeFoot}, {0xa9dcc9});
    for (const auto& [from, to] : {std::pair{hingeTop, edgeTop}, {edgeTop, edgeFoot}, {edgeFoot, hingeFoot}})
        canvas.line(from, to, 2, {0x8ec4b0});
    const Point knob = mix(edgeTop, edgeFoot, 0.5) + Point{reach > 0 ? -9.0 : 6.0, 0};
    canvas.ellipse(knob, 3.4, 3.4, {0xffd95e});
    return mix(edgeTop, edgeFoot, 0.68);  // Where a grown-up's hand, held low, pushes it.
}

void drawMomGoingOut(Canvas& canvas, double share) {
    // To the door, which she pushes open as she comes near it; through it; and shut behind her.
    constexpr double kOpensFrom = 0.4;
    constexpr double kOpensBy = 0.65;
    constexpr double kThrough = 0.8;
    const double opening = std::clamp((share - kOpensFrom) / (kOpensBy - kOpensFrom), 0.0, 1.0);
    const double shutting = std::clamp((share - kThrough) / (1 - kThrough), 0.0, 1.0);
    const double open = share < kThrough ? opening * opening * (3 - 2 * opening) : 1 - shutting;
    Person mom = momWalking(canvas, kMomStands, kInTheDoorway, share / kThrough);
    if (share > kOpensFrom - 0.05 && share < kOpensBy) {
        mom.reach(kRight, kDoor + Point{-40 + mix(82.0, -18.0, open), -60}, Grip::Open);
    } else {
        mom.wave(kLeft);
    }
    // Until she is through, she is in front of the door; then behind it, as it shuts on her.
    const bool through = share >= kThrough;
    drawDoor(canvas, open, [&] {
        if (through && share < 1) mom.draw();
    });
    if (!through) mom.draw();
}

Pet raz(Canvas& canvas, Point at) {
    return Pet(canvas, kRaz, at, kDogScale);
}

Pet theCat(Canvas& canvas, Point at) {
    return Pet(canvas, kCat, at, kCatScale);
}

Pet& withBow(Pet& dog) {
    return dog.wear("dressing_things/bow", {.at = {12, -26}, .angle = 12, .scale = 0.9});
}

Acting actMom() {
    return {
        {"normal",
         [](const Act& act) {
             // While Pemmi answers her, she listens and nods.
             Person mom = momStanding(act);
             if (act.level.clip("pemmi2").isAt("sayok")) mom.face(faces::kGlad).nodYes();
             mom.draw();
         }},
        // "Look what I have!": in she comes, the new dress held up high.
        {"comedress", [](const Act& act) { withTheDress(momComingIn(act), act.ease(1, 5)).draw(); }},
        {"dresstalk", momCalmsPemmi},
        {"normaldress", momOffersTheDress},
        {"teatalk", momGetsThePartyReady},
        {"goout", momGoesOut},
        {"comestick", [](const Act& act) { withTheWand(momComingIn(act)).draw(); }},
        {"sticktalk", momAdmiresHer},
        {"sticknormal", momOffersTheWand},
        {"laugh", [](const Act& act) { momStanding(act).laugh().draw(); }},
    };
}

Acting actDogAtTheBed() {
    return {
        {"normal", [](const Act& act) { raz(act.canvas, kDogByTheBed).turn(-0.3).draw(); }},
        {"stand", jumpsOnTheBed},
        {"pulldress", pullsTheDressDown},
        {"runaway", runsAway},
    };
}

Acting actDogJumpingAbout() {
    return {
        {"normal", [](const Act& act) { raz(act.canvas, kDogJumpsAbout).mood(PetMood::Glad).draw(); }},
        {"jump",
         [](const Act& act) {
             // A bound one way, and on the next pass a bound back.
             const int into = (act.frame - 1) % 17;
             const bool back = (act.frame - 1) / 17 % 2 == 1;
             const Point there = kDogJumpsAbout + Point{-40, 0};
             Pet dog = raz(act.canvas, kDogJumpsAbout).mood(PetMood::Laughing);
             dog.leap(back ? there : kDogJumpsAbout, back ? kDogJumpsAbout : there, into / 12.0, 46).draw();
         }},
        {"tense", [](const Act& act) { raz(act.canvas, kDogJumpsAbout).mood(PetMood::Sad).turn(-0.4).draw(); }},
    };
}

Acting actDogByPemmi() {
    return {
        {"tense", [](const Act& act) { raz(act.canvas, kDogByPemmi).mood(PetMood::Sad).turn(-0.5).draw(); }},
        {"tense1",
         [](const Act& act) {
             raz(act.canvas, kDogByPemmi).mood(PetMood::Sad).turn(-0.7).tilt(-10 + 4 * act.swing(10)).draw();
         }},
    };
}

Acting actCatOnTheNightstand() {
    const auto sits = [](const Act& act) { return theCat(act.canvas, kCatOnTheNightstand).turn(-0.4); };
    return {
        {"normal", [=](const Act& act) { sits(act).draw(); }},
        {"meow", [=](const Act& act) { meows(act, sits(act)); }},
        {"laugh", [=](const Act& act) { sits(act).mood(PetMood::Laughing).turn(-0.7).draw(); }},
    };
}

Acting actCatOnTheBed() {
    return {
        {"wearcrown", takesTheTiara},
        {"normalcrown",
         [](const Act& act) {
             Pet cat = catOnTheBed(act);
             inTheTiara(cat).draw();
         }},
        {"meowcrown",
         [](const Act& act) {
             Pet cat = catOnTheBed(act);
             meows(act, inTheTiara(cat));
         }},
        {"sayno", saysNo},
        {"cookie", eatsTheCookie},
        {"normal", [](const Act& act) { catOnTheBed(act).mood(PetMood::Startled).draw(); }},
        {"angry", [](const Act& act) { catOnTheBed(act).mood(PetMood::Cross).call().draw(); }},
        {"tierahappy",
         [](const Act& act) {
             Pet cat = catOnTheBed(act).mood(PetMood::Laughing);
             inHerOwnTiara(cat).draw();
             sparkles(act.canvas, kCatOnTheBed + Point{0, -56}, 26);
         }},
        {"tiera",
         [](const Act& act) {
             Pet cat = catOnTheBed(act).mood(PetMood::Glad);
             inHerOwnTiara(cat).draw();
         }},
    };
}

void drawMakeUpBox(Canvas& canvas, const Clip& box) {
    const int frame = box.currentFrame();
    shadow(canvas, {0, 12}, 26);
    if (frame == 1) return canvas.draw("dressing_things/makeup_box");
    canvas.draw("dressing_things/makeup_box_open");
    if (frame != 3) return;
    // The brush dips into the powder, twice, and comes up loaded.
    const int tick = box.ticksOnFrame();
    const double down = std::abs(std::sin(std::numbers::pi * tick / 20.0));
    canvas.draw(tick > 12 ? "dressing_things/brush_loaded" : "dressing_things/brush",
                {.at = {12, -30 + 20 * down}, .angle = 110});
    if (tick > 10) canvas.draw("dressing_things/puff", {.at = {-4, -12 - 4 * down}, .scale = 0.6 + 0.3 * down});
}

}  // namespace zoppel::level3
