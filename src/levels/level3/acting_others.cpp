// How Mom, Raz, the cat and the make-up box look.

#include <optional>

#include "levels/common/level.hpp"
#include "levels/level3/acting.hpp"
#include "levels/level3/layout.hpp"
#include "runtime/stage.hpp"

namespace zoppel::level3 {
namespace {

constexpr Side kLeft = Side::Left;
constexpr Side kRight = Side::Right;
constexpr Art kNewDress = "dressing_things/new_dress";
/// One pass of Raz's jumping about the dress on the floor; on every other pass he tugs at it between those frames.
constexpr int kRazBoundsFor = 17;
constexpr int kTugsFrom = 3;
constexpr int kTugsTill = 13;

/// The dress lies on the bed on its side, its neck towards the pillow's far end, as a dress laid down does: held up,
/// it hangs.
constexpr Place kLaidOnTheBed{.at = {0, 5}, .angle = 90};

/// How far the door's free edge swings, from shut (0) to against the wall (1), and how much nearer it comes.
double doorReach(double open) {
    return mix(82.0, -18.0, open);
}
double doorNearer(double open) {
    return 8 * std::sin(std::numbers::pi / 2 * open);
}

/// Where a grown-up's hand, held low, pushes the door.
Point doorEdge(double open) {
    const double nearer = doorNearer(open);
    return kDoor + Point{-40 + doorReach(open), -188 - nearer + 0.68 * (188 + 2 * nearer)};
}

/// With whichever hand is on the edge's side, rather than reaching across herself; in the left one, what she carries
/// stays in it.
void pushTheDoor(Person& mom, Point edge) {
    const Side near = edge.x < mom.bodyAt({}).x ? kLeft : kRight;
    mom.reach(near, edge, near == kLeft ? Grip::Loose : Grip::Open);
}

// What she brings, she carries in her far hand, where Pemmi's head does not hide it; the other one talks. `raised`
// runs from 0, held out for Pemmi to take, to 1, held up high for her to see.

Person withTheDress(Person mom, double raised) {
    return mom.hand(kLeft, mix(Point{0.6, 0.3}, Point{0.55, -0.85}, raised))
        .hold(kLeft, kNewDress, {.at = {2, 34}, .scale = 1.25});
}

Person withTheWand(Person mom, double raised) {
    return mom.hand(kLeft, mix(Point{0.7, 0.15}, Point{0.55, -0.9}, raised)).hold(kLeft, "pemmi/wand", {.angle = -20});
}

using Carrying = Person (*)(Person, double);

/// Mom somewhere between the doorway and the front of the room: the further back, the smaller.
Person momAt(Canvas& canvas, Point at, std::optional<Side> walking = std::nullopt) {
    const double far = std::clamp((kMomStands.y - at.y) / (kMomStands.y - kInTheDoorway.y), 0.0, 1.0);
    Person mom(canvas, kMom, at, kGrownUpScale * mix(1.0, kDoorwayScale, far));
    if (walking) mom.walk(*walking).turn(0.3 * sign(*walking));
    return mom;
}

/// On her way from one place to another, `share` of the way there.
Person momWalking(Canvas& canvas, Point from, Point to, double share) {
    const double along = std::clamp(share, 0.0, 1.0);
    return momAt(canvas, mix(from, to, along),
                 along < 1 ? std::optional(to.x < from.x ? kLeft : kRight) : std::nullopt);
}

/// Her way in, by the frames since she reached the door; the label after her entrance counts on from there. She pushes
/// the door open with her far hand, what she brings still in it; through she comes with it held up high, a stride into
/// the room, and on to her place. The door stays open while she is in the room. By the frame `holdsItOutBy` of the
/// label, if given, she holds it out for Pemmi to take; `then` poses her further on the way.
Person momComingIn(const Act& act, Carrying carrying, int framesBefore = 0, int holdsItOutBy = 0,
                   const std::function<void(Person&)>& then = {}) {
    const Act way{act.canvas, act.level, act.frame + framesBefore};
    const double open = way.track({{1, 0.55}, {2, 1}});  // Past the moment it is edge on, which would read as gone.
    const Point at = way.path({{1, kInTheDoorway + Point{16, 0}},
                               {2, kInTheDoorway + Point{4, 10}},
                               {4, kInTheDoorway + Point{-2, 36}},
                               {14, kMomStands}});
    const double shown = way.track({{1, 0.3}, {3, 1}, {7, 1}, {12, 0.55}});
    const double raised = holdsItOutBy > 0 ? shown * (1 - act.ease(holdsItOutBy - 6, holdsItOutBy)) : shown;
    Person mom = carrying(momAt(act.canvas, at, way.frame < 14 ? std::optional(kLeft) : std::nullopt), raised);
    if (way.frame <= 1) pushTheDoor(mom, doorEdge(open));
    if (way.frame <= 7) mom.face(faces::kJoyful).lookAt(kPemmiFaceStanding);  // "Look!"
    if (way.frame >= 14) mom.lookAt(kPemmiFaceStanding);
    if (then) then(mom);
    drawDoor(act.canvas, open);
    mom.draw();
    return mom;
}

/// At her place, with the door that she came in by open behind her.
Person momStanding(const Act& act) {
    drawDoor(act.canvas, 1);
    return Person(act.canvas, kMom, kMomStands, kGrownUpScale).lookAt(kPemmiFaceStanding);
}

void momCalmsPemmi(const Act& act) {
    momComingIn(act, withTheDress, kAtTheDoor, 28, [&](Person& mom) {
        if (act.frame >= 8)
            mom.face(faces::kContent).talk().hand(kRight, {0.55, 0.3 + 0.1 * act.swing(14)}, Grip::Open);
    });
}

/// She holds the dress out for Pemmi, and laughs with her as she jumps for joy at it.
void momOffersTheDress(const Act& act) {
    Person mom = momStanding(act).face(faces::kGlad);
    if (act.level.clip("pemmi2").isAt("jump")) mom.laugh().hand(kRight, {0.5, 0.2 + 0.1 * act.swing(7)}, Grip::Open);
    withTheDress(mom, 0.03 * act.swing(30)).draw();
    sparkles(act.canvas, kDressInMomsHand + Point{-6, -6}, 30);  // Pink on the pink table behind: it twinkles.
}

void momGetsThePartyReady(const Act& act) {
    momStanding(act).face(faces::kGlad).explain(kRight).hand(kLeft, {0.1, 0.85}).draw();
}

void momGoesOut(const Act& act) {
    drawMomGoingOut(act.canvas, act.frame / 30.0);
}

/// The wand comes in the way the dress did, but swishing to and fro, in a trail of sparkles, until she speaks.
constexpr int kSwishes = 12;

void swishing(Person& mom, const Act& way) {
    if (way.frame < kSwishes) mom.hold(kLeft, "pemmi/wand", {.angle = -20 + 30 * way.swing(4)});
}

void wandSparkles(const Act& way, const Person& mom) {
    if (way.frame > 1 && way.frame < kSwishes) sparkles(way.canvas, mom.handAt(kLeft) + Point{-6, -30}, 20);
}

void momBringsTheWand(const Act& act) {
    wandSparkles(act, momComingIn(act, withTheWand, 0, 0, [&](Person& mom) { swishing(mom, act); }));
}

void momAdmiresHer(const Act& act) {
    const Act way{act.canvas, act.level, act.frame + kAtTheDoor};
    const Person mom = momComingIn(act, withTheWand, kAtTheDoor, 45, [&](Person& her) {
        swishing(her, way);
        if (act.frame >= 10)
            her.face(faces::kJoyful).talk().hand(kRight, {0.5, -0.1 + 0.1 * act.swing(16)}, Grip::Open);
    });
    wandSparkles(way, mom);
    // Between her and Pemmi, from below her face, so that they rise clear of it.
    if (act.frame >= 10) floatUp(act.canvas, "signs/heart", kMomFace + Point{56, 48});
}

void momOffersTheWand(const Act& act) {
    Person mom = withTheWand(momStanding(act).face(faces::kGlad), 0.04 * act.swing(30));
    mom.draw();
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

/// He takes the dress in his teeth, tugs it to the edge, jumps down with it, shakes it, drops it, and bounds away.
void pullsTheDressDown(const Act& act) {
    const Art dress = "dressing_things/bed_dress";
    if (act.frame < 4) {
        act.canvas.draw(dress, {.at = kBedDress + kLaidOnTheBed.at, .angle = kLaidOnTheBed.angle});
        raz(act.canvas, kDogOnTheBed).turn(0.8).crane({6 * act.share(1, 3), 8 * act.share(1, 3)}).draw();
        return;
    }
    constexpr int kLetsGo = 28;
    const Point landed = kDressOnTheFloor + Point{10, 4};
    if (act.frame < kLetsGo) {
        const double tug = act.ease(4, 16);
        Pet dog = raz(act.canvas, mix(kDogOnTheBed, kDogOnTheBed + Point{-26, 0}, tug)).turn(0.8);
        if (act.frame < 17) {
            dog.crane({4 * act.swing(4), 4}).mood(PetMood::Cross);
        } else if (act.frame < 23) {
            dog.leap(kDogOnTheBed + Point{-26, 0}, landed, act.share(17, 22), 30);
        } else {
            // Down on the floor, he shakes it this way and that before he lets it go.
            dog = raz(act.canvas, landed).turn(0.6 * act.swing(4)).mood(PetMood::Glad).crane({6 * act.swing(4), 6});
        }
        // By its shoulders, the whole dress hanging from his mouth, so that it is seen to be the dress.
        dog.bite(dress, {.at = {12, 22}, .angle = 16 * act.swing(4), .scale = 1.05}).draw();
        return;
    }
    // It drops from his mouth to the floor as he bounds back, and he looks round at it.
    const double drop = act.ease(kLetsGo, kLetsGo + 3);
    if (drop < 1) {
        act.canvas.draw(dress,
                        {.at = mix(landed + Point{6, -24}, kDressOnTheFloor + Point{0, -6}, drop), .angle = 30 * drop});
    } else {
        act.canvas.draw("dressing_things/fallen_dress", kDressOnTheFloor);
    }
    Pet dog = raz(act.canvas, kDogJumpsAbout).mood(PetMood::Laughing);
    dog.leap(landed, kDogJumpsAbout, act.share(kLetsGo + 1, 34), 30);
    if (act.frame >= 32) dog.turn(0.8);
    dog.draw();
}

/// Once Pemmi has thought of a cookie for the cat, the cat on the bed begs for it.
bool begsForTheCookie(const Clip& level) {
    return level.clip("pemmi2").isAt("idea") || dynamic_cast<const Level&>(level).hint.demand() == "h_cookie";
}

/// In his bow he prances round and round before her, then off he runs to his place by the bed, and there he stays.
void runsAway(const Act& act) {
    Pet dog = raz(act.canvas, razRunningOff(act.frame)).mood(PetMood::Laughing);
    if (act.frame < kRazPrancesFor) {
        dog.stand((act.frame - 1) / 5 % 2 == 0 ? kRight : kLeft).lift(10 * std::abs(act.swing(10)));
    } else if (act.frame < kRazPrancesFor + kRazRunsFor) {
        dog.run(kRight).mood(PetMood::Glad);
    } else {
        dog.mood(PetMood::Glad);
        // When the cat up on the bed meows down at him in her tiara, he jumps up at the bed's edge after it,
        // barking back, or, as she begs for a cookie, looks up at her; when she hisses no at Pemmi, he hops back
        // from the bed, ears down.
        const Clip& cat = act.level.clip("cat2");
        const double hop = std::abs(std::sin(std::numbers::pi * static_cast<double>(act.canvas.time()) / 14));
        if (cat.isAt("meowcrown") && begsForTheCookie(act.level)) {
            dog.turn(-0.6).crane({-4, -8}).tilt(-12);
        } else if (cat.isAt("meowcrown")) {
            dog.turn(-0.6).crane({-4, -8}).tilt(-12).lift(34 * hop).lean(-10 * hop);
            if (act.canvas.time() % 24 < 8) dog.call();
        } else if (cat.isAt("sayno")) {
            dog.mood(PetMood::Sad).turn(0.5).crane({4, -4}).lift(18 * hop);
        }
    }
    withBow(dog).draw();
}

// The cat.

Pet catOnTheBed(const Act& act) {
    return theCat(act.canvas, kCatOnTheBed).turn(-0.5);
}

Pet& inTheTiara(Pet& cat) {
    return cat.wear("pemmi/tiara", {.at = {0, -22}, .scale = 0.62});
}

Pet& inHerOwnTiara(Pet& cat) {
    return cat.wear("dressing_things/cat_tiara", {.at = {0, -24}, .scale = 0.95});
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
        cat.bite("pemmi/tiara", {.at = {0, 8}, .scale = 1.0});  // By its band, hanging from her mouth.
    } else {
        // Landed, she lifts it from her mouth up onto her head with both paws.
        const double up = act.ease(14, 17);
        const Point at{0, mix(14.0, -22.0, up)};
        cat.wear("pemmi/tiara", {.at = at, .scale = mix(0.8, 0.62, up)});
        if (act.frame < 18)
            cat.reach(kLeft, cat.headAt(at + Point{-12, 4})).reach(kRight, cat.headAt(at + Point{12, 4}));
    }
    cat.draw();
}

/// She meows 150 ticks after the last meow ended, and a meow takes 36: by when it began, one meow and the next go
/// different ways.
bool theOtherMeow(Ticks now, int frame) {
    constexpr Ticks kMeowsEvery = 150 + 36;
    return (now - frame) / kMeowsEvery % 2 == 1;
}

/// While the cat on the nightstand pats the tiara, it wobbles under her paw.
constexpr int kPatsFrom = 4;
constexpr int kPatsTill = 30;

/// A meow, and one way after the other. On the nightstand: patting Pemmi's tiara beside her; or up on all fours,
/// leaning over to Pemmi with a meow, and a lick of the paw after. In the tiara, on the bed: leaning over the edge to
/// show it to Raz below, a paw up to it; or showing it off, a paw up to it and her nose in the air, this way and that;
/// or, once Pemmi has thought of a cookie for her, begging for it.
void meows(const Act& act, Pet cat, bool crowned) {
    const bool other = theOtherMeow(act.canvas.time(), act.frame);
    std::optional<Point> inMind;
    const bool calling = act.during(6, 24);
    if (!crowned && !other) {
        // She eyes the tiara beside her, and pats it with a paw, meowing: she would like it for herself.
        cat.turn(-0.9).tilt(-10 * act.arch(4, 30)).mood(PetMood::Glad).crane({-4 * act.arch(4, 30), 4});
        if (act.during(kPatsFrom, kPatsTill)) cat.reach(kLeft, kTiara.at + Point{8, -12 + 4 * std::abs(act.swing(8))});
    } else if (!crowned) {
        if (act.frame <= 24) {
            cat.stand(kLeft).lean(10 * act.arch(2, 24)).crane({-6 * act.arch(4, 24), -8 * act.arch(4, 24)});
        } else {
            cat.mood(PetMood::Dozing).chew().reach(kRight, cat.mouthAt() + Point{4, 8});
        }
    } else if (begsForTheCookie(act.level)) {
        // A cookie for her, Pemmi says: she sits up and begs for it, both paws up, and licks her lips.
        const double up = act.arch(1, 34);
        cat.mood(PetMood::Glad).turn(-0.7).lift(12 * up).lean(-6 * up);
        for (const Side side : {kLeft, kRight}) cat.reach(side, cat.headAt({sign(side) * 10.0, 30 - 4 * act.swing(6)}));
        if (act.frame > 24) cat.chew();
        inMind = cat.headAt({-48, -60});  // Close by her head, so that it is seen to be hers.
    } else if (other) {
        // Over the edge of the bed at Raz below, to show him whose tiara it is now, a paw up to it.
        const double over = act.arch(1, 34);
        cat.mood(PetMood::Glad).turn(0.8).tilt(16 * over).crane({14 * over, 16 * over});
        if (act.during(4, 30)) cat.reach(kLeft, cat.headAt({-12, -18}));
    } else {
        cat.mood(PetMood::Glad).tilt(-8).turn(act.frame < 18 ? -0.7 : 0.7).crane({0, -5});
        if (act.during(2, 34)) cat.reach(kRight, cat.headAt({14, -20}));
        if (act.frame >= 24) sparkles(act.canvas, cat.headAt({0, -26}), 16);
    }
    if (calling) cat.call();
    cat.draw();
    if (calling) soundWaves(act.canvas, cat.mouthAt() + Point{-20, -6}, 200);
    if (!inMind) return;
    // The cookie she has in mind, faint over her head, with the puffs of a thought: a thought, not a thing.
    thoughtPuffs(act.canvas, cat.headAt({-26, -34}), *inMind);
    const auto faint = act.canvas.group({.alpha = 0.7});
    bob(act.canvas, "dressing_things/cookie", *inMind);
}

/// No! Cross, a paw clutching the tiara on her head, she shakes her head at Pemmi, to one side and to the other,
/// leaning back from her.
void saysNo(const Act& act) {
    const int into = (act.frame - 1) % 13;
    const double away = into < 6 ? act.arch(1, 6) : -std::sin(std::numbers::pi * (into - 6) / 7.0);
    Pet cat = catOnTheBed(act).mood(PetMood::Cross).call().turn(0.9 * away).tilt(12 * away);
    cat.lean(-8 * std::abs(away)).crane({8 * away, -6 * std::abs(away)}).reach(kRight, cat.headAt({14, -18}));
    inTheTiara(cat).draw();
    bob(act.canvas, "signs/cross", kCatOnTheBed + Point{-40, -64});  // On Pemmi's side, away from the teddy.
}

/// The cookie drops before her on the bed from where the finger let it go: she bends to it, takes it up in both paws,
/// and nibbles on and on.
void eatsTheCookie(const Act& act) {
    Pet cat = catOnTheBed(act).mood(PetMood::Glad);
    const double up = act.ease(3, 8);
    if (act.frame < 8) cat.crane({-8 * (1 - up), 12 * (1 - up)}).tilt(-10 * (1 - up));
    // Let go, it drops straight down onto the bed, just before her.
    const Point from = letGoNear(act.level, kCatOnTheBed + Point{0, -20}, 50);
    const Point before{std::clamp(from.x, kCatOnTheBed.x - 28, kCatOnTheBed.x + 20), kCatOnTheBed.y + 6};
    const Point lying = mix(Point{before.x, std::min(from.y, before.y)}, before, act.share(1, 3));
    const Point cookie = mix(lying, cat.mouthAt() + Point{2, 13}, up);
    const bool bitten = act.frame > 7 && act.frame % 27 > 6;
    cat.reach(kLeft, cookie + Point{-4, -1}).reach(kRight, cookie + Point{4, -1});
    if (act.frame > 7 && act.frame % 27 > 6 && act.frame % 27 < 26) cat.chew();
    inTheTiara(cat).draw();
    act.canvas.draw(bitten ? "dressing_things/cookie_bitten" : "dressing_things/cookie", {.at = cookie, .scale = 0.95});
}

}  // namespace

void thoughtPuffs(Canvas& canvas, Point from, Point to) {
    for (const auto& [along, radius] : {std::pair{0.3, 3.2}, {0.64, 5.0}}) {
        const Point at = mix(from, to, along);
        canvas.ellipse(at, radius + 1.6, radius + 1.6, {0xcbb9e4});  // A rim that shows on the pale wall.
        canvas.ellipse(at, radius, radius, {0xffffff});
    }
}

Point letGoNear(const Clip& level, Point rest, double reach) {
    const Point off = level.stage.pointer() - rest;
    const double far = off.length();
    return far <= reach ? rest + off : rest + off * (reach / far);
}

/// Brought back from the floor, the dress is laid over the foot of the bed: from the finger that carried it, down it
/// comes, flaps and settles, while Mom comes in at the door.
void drawDressOnTheBed(Canvas& canvas, const Clip& dress) {
    constexpr int kLaidDown = 9;
    const Clip& level = *dress.ancestor<Level>();
    const Clip& mom = level.clip("mom1");
    const int since = mom.isAt("comedress")   ? mom.ticksOnFrame()
                      : mom.isAt("dresstalk") ? kAtTheDoor + mom.ticksOnFrame()
                                              : kLaidDown;
    constexpr Art kDress = "dressing_things/bed_dress";
    if (since >= kLaidDown) return canvas.draw(kDress, kLaidOnTheBed);
    const double down = std::clamp(since / (kLaidDown - 2.0), 0.0, 1.0);
    const double settled = down * down * (3 - 2 * down);
    const Point from = letGoNear(level, kBedDress, 40) - kBedDress;
    const double bounce = since >= kLaidDown - 2 ? 2 : 0;
    canvas.draw(kDress, {.at = mix(from, kLaidOnTheBed.at + Point{0, -bounce}, settled),
                         .angle = kLaidOnTheBed.angle * settled + 10 * (1 - settled) * std::sin(since * 1.3),
                         .scale = mix(1.3, 1.0, settled),
                         .stretch = 1 + 0.08 * std::sin(std::numbers::pi * down)});
    sparkles(canvas, {0, -6}, 30);
}

void drawTiaraOnTheNightstand(Canvas& canvas, const Clip& tiara) {
    const Clip& cat = tiara.ancestor<Level>()->clip("cat1");
    const int frame = cat.ticksOnFrame() + 1;
    double tipped = 0;
    if (cat.isAt("meow") && !theOtherMeow(canvas.time(), frame) && frame >= kPatsFrom && frame <= kPatsTill)
        tipped = std::abs(std::sin(2 * std::numbers::pi * (frame - 1) / 8.0));  // With each pat of her paw.
    const auto wobbling = canvas.group({.at = {0, -2 * tipped}, .angle = 10 * tipped});
    kTiara.item.draw(canvas);
}

void drawDressOnTheFloor(Canvas& canvas, const Clip& dress) {
    // As Raz bounds onto it, its skirt flips up; as he plays with it, down on his front paws, he tugs it to and fro.
    const Clip& dog = dress.ancestor<Level>()->clip("dog2");
    Place how;
    if (dog.isAt("jump")) {
        const int frame = dog.ticksOnFrame() + 1;
        const int into = (frame - 1) % kRazBoundsFor;
        if ((frame - 1) / kRazBoundsFor % 2 == 1) {
            const double tug =
                into >= kTugsFrom && into < kTugsTill ? std::sin(std::numbers::pi * (into - kTugsFrom) / 4.5) : 0;
            how.at.x = 10 * tug;  // Well to and fro, so that the tug is seen.
            how.angle = 9 * tug;
        } else if (into >= 6 && into <= 11) {
            const double flip = std::sin(std::numbers::pi * (into - 6) / 5.0);
            how.angle = -10 * flip;
            how.stretch = 1 + 0.18 * flip;
        }
    }
    canvas.draw("dressing_things/fallen_dress", how);
}

Point drawDoor(Canvas& canvas, double open, const std::function<void()>& inTheDoorway) {
    if (open <= 0) {
        if (inTheDoorway) inTheDoorway();
        return doorEdge(0);
    }
    canvas.draw("bedroom/doorway", kDoor);
    if (inTheDoorway) inTheDoorway();
    // The free edge swings from the far side of the frame to the wall, and comes nearer on the way.
    const double reach = doorReach(open);
    const double nearer = doorNearer(open);
    const Point hingeTop = kDoor + Point{-40, -188};
    const Point hingeFoot = kDoor + Point{-40, 0};
    const Point edgeTop = kDoor + Point{-40 + reach, -188 - nearer};
    const Point edgeFoot = kDoor + Point{-40 + reach, nearer};
    canvas.polygon({hingeTop, edgeTop, edgeFoot, hingeFoot}, {0xa9dcc9});
    for (const auto& [from, to] : {std::pair{hingeTop, edgeTop}, {edgeTop, edgeFoot}, {edgeFoot, hingeFoot}})
        canvas.line(from, to, 2, {0x8ec4b0});
    const Point knob = mix(edgeTop, edgeFoot, 0.5) + Point{reach > 0 ? -9.0 : 6.0, 0};
    canvas.ellipse(knob, 3.4, 3.4, {0xffd95e});
    return doorEdge(open);
}

void drawMomGoingOut(Canvas& canvas, double share) {
    // Off to the open door with a brisk first stride, a wave over her shoulder; through it; and she pulls it shut
    // behind her.
    constexpr double kThrough = 0.75;
    const double shutting = std::clamp((share - kThrough) / (1 - kThrough), 0.0, 1.0);
    const double open = 1 - shutting * shutting * (3 - 2 * shutting);
    const double away = std::clamp(share / kThrough, 0.0, 1.0);
    Person mom = momWalking(canvas, kMomStands, kInTheDoorway, 1 - (1 - away) * (1 - away));
    const bool through = share >= kThrough;
    if (through) {
        mom.lookAt(kPemmiFaceStanding);
        pushTheDoor(mom, doorEdge(open));
    } else {
        mom.wave(kLeft).lookAt(kPemmiFaceStanding);
    }
    // Until she is through, she is in front of the door; then behind it, as it shuts on her.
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

Point razRunningOff(int frame) {
    const double share = std::clamp(static_cast<double>(frame - kRazPrancesFor) / kRazRunsFor, 0.0, 1.0);
    return mix(kDogByPemmi + Point{18, 0}, kDogByTheBed, share);
}

Pet& withBow(Pet& dog) {
    return dog.wear("dressing_things/bow", {.at = kBowOnRaz, .angle = 24, .scale = 1.1});
}

Acting actMom() {
    return {
        {"normal",
         [](const Act& act) {
             // While Pemmi answers her, she listens and nods; when Pemmi has the wand, she claps for her. As the
             // finger takes the dress or the wand from her, she lets it go with an open hand and waves it on to
             // Pemmi with the other.
             Person mom = momStanding(act);
             const Clip& pemmi = act.level.clip("pemmi2");
             const auto& level = dynamic_cast<const Level&>(act.level);
             if (level.carries("Ddress") || level.carries("Dstick")) {
                 mom.face(faces::kGlad).hand(kLeft, {0.6, 0.3}, Grip::Open);
                 mom.hand(kRight, {0.6, 0.05 + 0.08 * act.swing(16)}, Grip::Open);
             }
             if (pemmi.isAt("sayok")) mom.face(faces::kGlad).nodYes();
             if (pemmi.isAt("windAnim")) mom.face(faces::kJoyful).lean(-4).clap();
             mom.draw();
         }},
        // "Look what I have!": in she comes, the new dress held up high.
        {"comedress", [](const Act& act) { momComingIn(act, withTheDress); }},
        {"dresstalk", momCalmsPemmi},
        {"normaldress", momOffersTheDress},
        {"teatalk", momGetsThePartyReady},
        {"goout", momGoesOut},
        {"comestick", momBringsTheWand},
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
             // A bound over to the dress and back; on the next pass, a hop to it, a tug at its hem to and fro with
             // his head down, and a hop back.
             const int into = (act.frame - 1) % kRazBoundsFor;
             const bool playing = (act.frame - 1) / kRazBoundsFor % 2 == 1;
             const Point there = kDressOnTheFloor + Point{-34, 4};
             Pet dog = raz(act.canvas, kDogJumpsAbout).mood(PetMood::Laughing);
             if (!playing) {
                 dog.leap(into < 8 ? kDogJumpsAbout : there, into < 8 ? there : kDogJumpsAbout,
                          (into < 8 ? into : into - 8) / 8.0, 34);
             } else if (into < kTugsFrom) {
                 dog.leap(kDogJumpsAbout, there, into / static_cast<double>(kTugsFrom), 14);
             } else if (into < kTugsTill) {
                 dog = raz(act.canvas, there).mood(PetMood::Glad).stand(kRight);
                 dog.lean(10).crane({8 + 8 * std::sin(std::numbers::pi * (into - kTugsFrom) / 4.5), 8});
             } else {
                 dog.leap(there, kDogJumpsAbout, (into - kTugsTill) / 4.0, 14).call();
             }
             dog.draw();
         }},
        {"tense",
         [](const Act& act) {
             // Scolded, he hangs his head, and looks from Pemmi to the dress he pulled down and back again.
             Pet dog = raz(act.canvas, kDogJumpsAbout).mood(PetMood::Sad);
             const bool atTheDress = act.frame % 40 >= 24;
             dog.turn(atTheDress ? 0.7 : -0.5).crane({atTheDress ? 4.0 : -4.0, 6}).tilt(6 * act.swing(20));
             dog.draw();
         }},
    };
}

Acting actDogByPemmi() {
    return {
        {"tense",
         [](const Act& act) {
             // Sorry for what he did, he peeps up at Pemmi now and then; as she jumps for joy at the new dress, and
             // twirls in it, he cheers up.
             Pet dog = raz(act.canvas, kDogByPemmi).turn(-0.5);
             const Clip& pemmi = act.level.clip("pemmi2");
             const bool glad = pemmi.isAt("jump") || pemmi.isAt("dance");
             dog.mood(glad ? PetMood::Glad : PetMood::Sad).tilt((glad ? 12 : 6) * act.swing(glad ? 13 : 40));
             if (act.frame % 50 > 30 || glad) dog.turn(-0.8).crane({-4, -6});
             // As Mom comes in with something held up high, talks and goes, he looks round at her, and up.
             const Clip& mom = act.level.clip("mom1");
             const bool momTalks = mom.isAt("comedress") || mom.isAt("dresstalk") || mom.isAt("teatalk");
             if (!glad && (momTalks || mom.isAt("goout")))
                 dog.mood(PetMood::Calm).turn(-0.9).crane({-6, -10}).tilt(-10 + 4 * act.swing(20));
             // Up on all fours at the sound of the door.
             if (mom.isAt("comedress")) dog.stand(kLeft).mood(PetMood::Startled);
             if (glad) dog.lift(8 * std::abs(act.swing(12)));  // Little hops along with her.
             dog.draw();
         }},
        {"tense1",
         [](const Act& act) {
             // Called, he looks up from his sorrow at her, perks up, and hops on the spot, eager to be brought to
             // her.
             Pet dog = raz(act.canvas, kDogByPemmi).turn(-0.7);
             if (act.frame < 10)
                 dog.mood(PetMood::Sad).tilt(-10 + 4 * act.swing(10));
             else
                 dog.mood(PetMood::Glad).crane({-4, -6}).tilt(12 * act.swing(24)).lift(7 * std::abs(act.swing(12)));
             dog.draw();
         }},
    };
}

Acting actCatOnTheNightstand() {
    const auto sits = [](const Act& act) { return theCat(act.canvas, kCatOnTheNightstand).turn(-0.4); };
    return {
        {"normal",
         [=](const Act& act) {
             // She watches Raz at his mischief with the dress: startled back as he leaps onto the bed, and then
             // amused as he pulls it down.
             Pet cat = sits(act);
             // While Mom is in the room with the new dress, she watches her and Pemmi, and a jump for joy pleases her.
             const Clip& mom = act.level.clip("mom1");
             if (mom.isAt("comedress") || mom.isAt("dresstalk") || mom.isAt("normaldress") || mom.isAt("teatalk"))
                 cat.turn(-0.9).tilt(-6 * act.swing(60));
             // But first she peers down at the dress as it is laid back on the bed beside her.
             if (mom.isAt("comedress") || (mom.isAt("dresstalk") && mom.ticksOnFrame() < 8))
                 cat.turn(0.9).crane({10, 8}).tilt(14).mood(PetMood::Glad);
             const Clip& pemmi = act.level.clip("pemmi2");
             if (pemmi.isAt("jump")) cat.mood(PetMood::Glad).lift(4 * std::abs(act.swing(14)));
             // Raz jumps down from Pemmi in his bow: she starts, and then looks after him, amused.
             if (pemmi.isAt("dogjump"))
                 cat.turn(-0.8).mood(pemmi.ticksOnFrame() < 8 ? PetMood::Startled : PetMood::Laughing).tilt(-8);
             // Raz's mischief, frame by frame: she starts back from his leap, peers over at him on the bed, leans
             // out to see him tug at the dress, starts again as he jumps down with it, and laughs as he drops it.
             const Clip& dog = act.level.clip("dog1");
             const int his = dog.ticksOnFrame() + 1;
             if (dog.isAt("stand")) {
                 cat.turn(0.8);
                 const double start = std::sin(std::numbers::pi * std::min(his, 10) / 10);
                 if (his < 11)
                     cat.mood(PetMood::Startled).lean(-10 * start).lift(6 * start);
                 else
                     cat.mood(PetMood::Calm).crane({8, 4}).tilt(12);
             }
             if (dog.isAt("pulldress")) {
                 cat.turn(0.9);
                 if (his < 17)
                     cat.mood(PetMood::Glad).crane({10 + 3 * act.swing(8), 6}).tilt(10 * act.swing(16));
                 else if (his < 28)
                     cat.mood(PetMood::Startled).lean(-8).crane({0, -6});
                 else
                     cat.mood(PetMood::Laughing).tilt(-8 * act.swing(10));
             }
             cat.draw();
         }},
        {"meow", [=](const Act& act) { meows(act, sits(act), false); }},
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
             meows(act, inTheTiara(cat), true);
         }},
        {"sayno", saysNo},
        {"cookie", eatsTheCookie},
        {"normal", [](const Act& act) { catOnTheBed(act).mood(PetMood::Startled).draw(); }},
        {"angry",
         [](const Act& act) {
             // A hiss at Pemmi, her tail lashing, and a swipe of the paw now and then.
             Pet cat = catOnTheBed(act).mood(PetMood::Cross).call().turn(-0.6).lean(-5 * act.swing(9));
             if (act.frame % 30 > 18) cat.reach(kLeft, cat.headAt({-30, 14 - 10 * act.swing(6)}));
             cat.draw();
             bob(act.canvas, "signs/cross", kCatOnTheBed + Point{-36, -64});
         }},
        {"tierahappy",
         [](const Act& act) {
             // Her own tiara comes down onto her head from where it was held up; she puts her paws up to it, and
             // laughs.
             // Slowly enough to be seen on its way.
             const double down = act.ease(1, 10);
             Pet cat = catOnTheBed(act).mood(act.frame < 10 ? PetMood::Startled : PetMood::Laughing);
             cat.wear("dressing_things/cat_tiara", {.at = {0, -24 - 40 * (1 - down)}, .scale = 0.95});
             if (act.frame < 14) {
                 const double up = 22 * (1 - down);
                 cat.reach(kLeft, cat.headAt({-12, -18 - up})).reach(kRight, cat.headAt({12, -18 - up}));
             }
             cat.draw();
             sparkles(act.canvas, kCatOnTheBed + Point{0, -84}, 26);  // Over her tiara, clear of her face.
         }},
        {"tiera",
         [](const Act& act) {
             // While Pemmi waves her wand, she sways to it, a paw up to her own tiara.
             Pet cat = catOnTheBed(act).mood(PetMood::Glad);
             if (act.level.clip("pemmi2").isAt("windAnim")) {
                 cat.mood(PetMood::Laughing).tilt(12 * act.swing(14)).turn(-0.7);
                 cat.reach(kRight, cat.headAt({14, -18}));
             }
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
