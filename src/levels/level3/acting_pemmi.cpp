// How Pemmi looks: on her stool, and dressing up in the middle of the room.

#include <array>
#include <cmath>
#include <optional>

#include "cast/palette.hpp"
#include "levels/common/level.hpp"
#include "levels/level3/acting.hpp"
#include "levels/level3/layout.hpp"
#include "levels/level3/step3.hpp"

namespace zoppel::level3 {
namespace {

constexpr Side kLeft = Side::Left;
constexpr Side kRight = Side::Right;
// Close by her bun, where a sign is seen to be hers, under her words and clear of her bubble.
constexpr Point kBesideHerHead = kPemmiFaceStanding + Point{-68, -50};
constexpr Art kNewDress = "dressing_things/new_dress";
constexpr double kRazInHerArms = 0.72;

// How many wishes have come true when she is given her gloves, and her earrings.
constexpr int kGlovesGiven = 9;
constexpr int kEarringsGiven = 10;

int tasksDone(const Clip& level) {
    return dynamic_cast<const Level&>(level).gameScore() / 100;
}

// On the stool.

Person onStool(const Act& act) {
    return Person(act.canvas, kPemmi, kPemmiOnStool, kChildScale).sit().wear({.nails = tasksDone(act.level) >= 1});
}

/// The open bottle on her lap, her left hand up before her with its fingers spread, and the little brush in her
/// right: a dip in the bottle, a dab on each fingertip in turn, which turns pink, and then she holds her hand up and
/// blows on the wet nails.
void paintsHerNails(const Act& act) {
    constexpr int kRound = 30;
    constexpr int kDabsFrom = 6;
    constexpr int kBlowsFrom = 18;
    const bool painted = act.frame > kDabsFrom + 8;
    const int into = (act.frame - 1) % kRound;
    const bool blowing = into >= kBlowsFrom;
    Person her = onStool(act).wear({.nails = painted}).face(faces::kIntent);
    // Held up to blow on; before her, in reach of the brush, to paint.
    her.hand(kLeft, blowing ? Point{0.9, -0.1} : Point{0.45, 0.45}, Grip::Open);
    const Point fingertips = her.handAt(kLeft) + Point{-4, -10};
    her.lookAt(fingertips).tilt(-8);
    if (blowing) her.face({.eyes = Eyes::Happy, .mouth = Mouth::Kiss}).turn(-0.5, 0.2);
    const Point bottle = her.bodyAt({4, -4});
    const double dip = into < kDabsFrom ? std::sin(std::numbers::pi * into / kDabsFrom) : 0;
    const int finger = std::clamp((into - kDabsFrom) / 3, 0, 3);
    const Point dab = fingertips + Point{-6 + 4.0 * finger, 2.0 * (into % 2)};
    // Into the bottle for more paint, and back in it, capped, while she blows.
    const Point inTheBottle = bottle + Point{0, -2};
    const Point tip = blowing ? inTheBottle : mix(dab, inTheBottle, dip);
    const bool inside = blowing || dip > 0.6;
    // The brush on the bottle's cap leans to the right, from its tip to her hand; upright in the bottle, its cap
    // held above it, so that her hand stays by the bottle's neck.
    constexpr double kBrushScale = 1.15;
    const double angle = inside ? 12 * (1 - dip) : 100;
    her.reach(kRight, tip + polar(26, angle - 90), Grip::Fist);
    const auto brush = [&] {
        act.canvas.draw("dressing_things/nail_brush",
                        {.at = tip - polar(5 * kBrushScale, angle + 90), .angle = angle, .scale = kBrushScale});
    };
    her.drawBody();
    shadow(act.canvas, bottle + Point{0, 12}, 13);  // Stood on her lap.
    if (inside) brush();
    act.canvas.draw("dressing_things/nail_paint_open", {.at = bottle, .scale = 1.15});
    her.drawArms();
    if (!inside) brush();
    if (!blowing) return;
    // Her breath, in little streaks from her pursed lips to the wet nails.
    const Point lips = her.mouthAt();
    for (int streak = 0; streak < 3; ++streak) {
        const double along = std::fmod(0.2 + 0.3 * streak + act.frame / 6.0, 1.0);
        const Point at = mix(lips, fingertips, 0.25 + 0.5 * along) + Point{0, 5.0 * (streak - 1)};
        const Point way = (fingertips - lips) * (5 / (fingertips - lips).length());
        act.canvas.line(at - way, at + way, 2.2, palette::kWhite.faded(0.8));
    }
    if (painted) sparkles(act.canvas, fingertips + Point{-6, -12}, 12);
}

// In the middle of the room.

Person pemmi(const Act& act) {
    return Person(act.canvas, kPemmi, kPemmiStands, kChildScale).wear(dressedFor(act.level));
}

bool momAtTheDoor(const Act& act) {
    const Clip& mom = act.level.clip("mom1");
    return mom.isAt("comedress") || mom.isAt("comestick");
}

/// As she stands, she turns round to the door when Mom comes in at it: up on her toes, leaning over for a look, her
/// hands up in surprise.
Person& turningToTheDoor(const Act& act, Person& her) {
    if (!momAtTheDoor(act)) return her;
    const Point door = kInTheDoorway + Point{0, -100};
    // Cross as she still is about the dress, she is curious; dressed up, she is delighted.
    her.face(act.level.clip("mom1").isAt("comestick") ? faces::kAmazed : faces::kCurious);
    her.lean(-6).lift(4).lookAt(door).tilt(-8);
    her.hand(kLeft, {0.55, -0.15}, Grip::Open).hand(kRight, {0.3, 0.45}, Grip::Open);
    return her;
}

Person turnsToTheDoor(const Act& act) {
    Person her = pemmi(act);
    return turningToTheDoor(act, her);
}

/// Standing about, at ease: still cross with Raz, hands on her hips, until he is brought to her; curious at the door
/// as Mom comes in.
void standsAbout(const Act& act, const Person& posed) {
    Person her = posed;
    if (act.level.clip("pemmi2").isAt("normal")) {
        if (momAtTheDoor(act))
            her.face(faces::kCurious);  // Her mood at ease has put on a face of its own.
        else if (dynamic_cast<const Level&>(act.level).hint.demand() == "h_dog1")
            her.lookAt(kDogByPemmi + Point{0, -40}).face({.brows = Brows::Cross, .mouth = Mouth::Frown}).handsOnHips();
    }
    her.draw();
}

/// Held up high by its hanger, to the side, so that its hem swings clear of the floor.
Person& withTheDress(Person& her) {
    return her.hand(kRight, {0.7, -0.95}, Grip::Fist).hold(kRight, kNewDress, {.at = {2, 38}, .scale = 1.0});
}

Person holdingTheDress(const Act& act) {
    Person her = pemmi(act);
    return withTheDress(her);
}

/// Raz as he lies in her arms.
Pet razInHerArms(const Act& act, const Person& her) {
    // Up against her tummy, where her short arms go round him, and low enough that his head is clear of her chin.
    Pet dog(act.canvas, kRaz, her.bodyAt({6, 16}), kRazInHerArms);
    dog.dangle().turn(0.3).mood(PetMood::Glad);
    return dog;
}

/// Raz in her arms: her body, then Raz, then her arms round him. He has his bow on once it has been tied.
void drawWithRaz(const Act& act, const Person& her, const std::function<void(Pet&)>& pose = {},
                 std::optional<bool> inHisBow = std::nullopt) {
    her.drawBody();
    Pet dog = razInHerArms(act, her);
    if (inHisBow.value_or(tasksDone(act.level) >= 8)) withBow(dog);
    if (pose) pose(dog);
    dog.draw();
    her.drawArms();
}

Person huggingRaz(const Act& act) {
    return pemmi(act).hands({0.3, 0.72}, Grip::Open);
}

/// She leans towards him and wags her finger at him; then, hands on her hips, she stamps her foot.
void scoldsRaz(const Act& act) {
    Person her = pemmi(act).lookAt(kDogJumpsAbout + Point{0, -40}).face(faces::kCross).talk();
    if (act.frame < 9) {
        // First at the dress he pulled down, there on the floor.
        her.lean(7).pointAt(kRight, kDressOnTheFloor + Point{0, -10});
        her.hand(kLeft, {0.2, 0.7}, Grip::Fist);
    } else if (act.frame % 30 < 16) {
        her.lean(7).pointAt(kRight, kDogJumpsAbout + Point{0, -30 + 14 * act.swing(6)});
        her.hand(kLeft, {0.2, 0.7}, Grip::Fist);
    } else {
        const double stamp = std::max(0.0, act.swing(7));
        her.handsOnHips().tilt(-6).kick(kRight, {4, -9 * stamp}).lift(-3 * (1 - stamp));
    }
    her.draw();
}

/// So many frames after the finger has let a thing go on her, she has it in her hands.
constexpr int kCaught = 4;

/// Where a thing just let go on her by the finger is on its way into her hands: from wherever the finger was, but
/// never over her face.
Point arriving(const Act& act, const Person& her) {
    const Point held = her.bodyAt({0, -10});
    Point from = letGoNear(act.level, held, 90);
    from.y = std::max(from.y, held.y - 10);
    return mix(from, held, act.ease(1, kCaught));
}

/// She reaches out for it with both hands, eyes on it.
void reachesFor(Person& her, Point thing) {
    her.face(faces::kAmazed).lookAt(thing);
    // As far out as her arms go, until it is in her hands.
    for (const Side side : {kLeft, kRight})
        her.reach(side, her.reachable(side, thing + Point{sign(side) * 12.0, 8}), Grip::Open);
}

/// The thing itself as it comes, sparkling.
void comesIntoHerHands(const Act& act, const Person& her, Art art, Place how) {
    how.at = arriving(act, her);
    act.canvas.draw(art, how);
    sparkles(act.canvas, how.at, 24);
}

/// Just let go on her by the finger, the thing comes on into her hands. Whether she is still catching it.
bool catches(const Act& act, Person& her, Art art, const Place& how) {
    if (act.frame >= kCaught) return false;
    reachesFor(her, arriving(act, her));
    her.draw();
    comesIntoHerHands(act, her, art, how);
    return true;
}

/// Lipstick on, then the slip that smudges it over her cheek, a startled hop, and the sight of it.
void putsOnLipstick(const Act& act) {
    // The cat looks on from the nightstand: starts at the slip, and is sorry for her.
    Pet cat = theCat(act.canvas, kCatOnTheNightstand).turn(-0.7);
    if (act.during(26, 40)) cat.mood(PetMood::Startled).lean(-6).turn(-0.9);
    if (act.frame > 40) cat.mood(PetMood::Sad).turn(-0.9).tilt(-10);
    cat.draw();
    Outfit outfit = dressedFor(act.level);
    // On by the middle of the dabbing, and the slip half way across her cheek by the middle of the take.
    outfit.lipstick = act.frame >= 13;
    outfit.smear = act.share(20, 28);
    Person her = pemmi(act).wear(outfit);
    if (catches(act, her, "dressing_things/lipstick", {.angle = -70})) return;
    if (act.frame < 20) {
        her.face({.brows = Brows::Raised, .mouth = Mouth::Oh}).turn(0, -0.3);
        her.reach(kRight, her.faceAt({30 + 6 * act.swing(8), 42}), Grip::Fist);  // From the side, clear of her face.
    } else if (act.frame < 30) {
        her.face({.eyes = Eyes::Wide, .mouth = Mouth::Oh}).tilt(-8 * act.arch(20, 30));
        her.reach(kRight, her.faceAt(mix(Point{30, 42}, Point{40, 30}, act.share(20, 27))), Grip::Fist);
    } else if (act.frame < 50) {
        her.face(faces::kShocked).lift(16 * act.arch(30, 44)).hand(kRight, {0.9, 0.1}, Grip::Fist);
        her.hand(kLeft, {0.9, 0.1}, Grip::Open);
    } else {
        her.face(faces::kWorried).reach(kLeft, her.faceAt({-30, 18}), Grip::Open).hand(kRight, {0.5, 0.6}, Grip::Fist);
    }
    her.hold(kRight, "dressing_things/lipstick_open", {.at = {-2, -12}, .angle = -70, .scale = 1.05}).draw();
}

/// She sobs with her face in view, so that the smudge shows; each rub of the tissue fades it a little.
void sobsWithSmearedLips(const Act& act) {
    Outfit outfit = dressedFor(act.level);
    const auto& level = dynamic_cast<const Step3_Zoppel&>(act.level);
    const Node* dirt = level.find("pemmi2.lipbaby.dirt");
    const double left = dirt ? dirt->alpha : 0;
    outfit.smear = std::clamp(left * (1 - level.moveTimer / 8.0), 0.0, 1.0);
    pemmi(act).wear(outfit).mood(Mood::Crying).draw();
}

void brushesHerCheeks(const Act& act) {
    Outfit outfit = dressedFor(act.level);
    outfit.cheeks = act.frame > 7;
    Person her = pemmi(act).wear(outfit);
    if (catches(act, her, "dressing_things/brush_loaded", {.angle = -120, .scale = 0.8})) return;
    her.face(faces::kContent).turn(-0.3);
    // Round and round on the near cheek, so that the brush never crosses her face.
    const Point cheek = her.faceAt({25 + 4 * act.swing(5), 14 + 4 * std::cos(2 * std::numbers::pi * act.frame / 5)});
    her.reach(kRight, cheek + Point{15, 25}, Grip::Fist);  // The brush's tuft, held up and in, on the cheek.
    her.hold(kRight, "dressing_things/brush_loaded", {.at = {-6, -10}, .angle = -120, .scale = 0.8}).draw();
    if (act.frame > 7) sparkles(act.canvas, her.faceAt({0, 6}), 56);  // Round her face, not on it.
}

/// She holds the necklace up for a look, brings it down to her neck in both hands, and it is on; then she pats her
/// head for the tiara that should be there, and there is nothing: she shrugs.
void thinksOfHerTiara(const Act& act) {
    constexpr int kDown = kCaught + 2;
    constexpr int kOn = kDown + 5;
    constexpr int kPats = kOn + 3;
    constexpr int kShrugs = 22;
    Outfit outfit = dressedFor(act.level);
    outfit.necklace = act.frame >= kOn;
    Person her = pemmi(act).wear(outfit);
    if (catches(act, her, kNecklace.item.art, {.scale = 1.3})) return;
    if (act.frame < kDown) {
        her.face(faces::kAmazed).turn(0.4, 0.1).hand(kRight, {0.9, -0.25}, Grip::Fist);
        her.hold(kRight, kNecklace.item.art, {.at = {0, 16}, .scale = 1.5}).draw();
        return;
    }
    if (act.frame < kOn) {
        // Held by its clasp at each end, in it comes under her chin, to her collar.
        const Point at = mix(her.faceAt({24, 64}), her.faceAt({0, 50}), act.ease(kDown, kOn - 1));
        her.face(faces::kGlad).turn(0, 0.3);
        for (const Side side : {kLeft, kRight}) her.reach(side, at + Point{sign(side) * 20.0, -8}, Grip::Fist);
        her.draw();
        act.canvas.draw(kNecklace.item.art, {.at = at, .scale = 1.3});
        return;
    }
    if (act.frame < kPats) {
        // Fastened at the back of her neck.
        her.face(faces::kGlad).turn(0, 0.4);
        for (const Side side : {kLeft, kRight}) her.reach(side, her.faceAt({sign(side) * 30.0, 44}), Grip::Fist);
        her.draw();
        sparkles(act.canvas, her.faceAt({0, 62}), 30);
        return;
    }
    // The tiara she has in mind, faint, up beside her head, with the puffs of a thought: a thought, not a thing.
    const auto missing = [&] {
        thoughtPuffs(act.canvas, her.headAt({-24, -56}), her.headAt({-62, -96}));
        const auto faint = act.canvas.group({.alpha = 0.7});  // Faint, yet seen against the door behind.
        act.canvas.draw("pemmi/tiara", {.at = her.headAt({-62, -96}), .scale = 0.9});
    };
    if (act.frame < kShrugs) {
        // Her hands fly up, as high as they go, beside her head: nothing there.
        const double pat = std::abs(act.swing(6));
        her.face({.brows = Brows::Raised, .mouth = Mouth::Oh}).turn(0, -0.5);
        // Wide of her face, so that her arms frame her face and do not cross it.
        for (const Side side : {kLeft, kRight}) her.hand(side, {0.85, -0.5 - 0.1 * pat}, Grip::Open);
        her.draw();
        return missing();
    }
    her.face({.brows = Brows::Worried, .mouth = Mouth::Oh}).turn(0.3 * act.swing(22), -0.6).shrug();
    her.draw();
    missing();
    bob(act.canvas, "signs/question", kBesideHerHead);
}

/// Her tiara back from the cat, she holds it before her for a look, puts it on with a hand at each side, and then
/// sees how cross the cat is.
void putsOnHerTiara(const Act& act) {
    constexpr int kOn = 6;
    Outfit outfit = dressedFor(act.level);
    outfit.tiara = act.frame >= kOn;
    Person her = pemmi(act).wear(outfit);
    if (catches(act, her, "pemmi/tiara", {.scale = 1.25})) return;
    if (act.frame < kOn) {
        her.face(faces::kGlad).turn(0, 0.4).carry("pemmi/tiara", 56, {.at = {0, 2}, .scale = 1.25}).draw();
    } else if (act.frame < kOn + 6) {
        her.face(faces::kGlad).turn(0, -0.2).hands({1.0, -0.4}, Grip::Fist).draw();
        sparkles(act.canvas, her.headAt({0, -60}), 24);
    } else {
        her.lookAt(kCatOnTheBed).face({.brows = Brows::Worried, .mouth = Mouth::Oh}).draw();
    }
}

/// She sees it on the cat.
void remembers(const Act& act) {
    const Point tiara = kCatOnTheBed + Point{0, -48};
    pemmi(act).face(faces::kAmazed).lookAt(tiara).talk().pointAt(kRight, tiara).draw();
    bob(act.canvas, "signs/idea", kBesideHerHead);
}

/// "Please!": turned to the cat and leaning over to her, she holds out her open hand for it; then both hands
/// together before her, pleading, and out again for it.
void asksForHerTiara(const Act& act) {
    Person her = pemmi(act).lean(6 * act.ease(1, 6)).turn(0.8, -0.3);
    if (act.frame < 29) her.face(faces::kWorried).talk();
    if (act.during(14, 24)) {
        her.hands({0.1, 0.35 + 0.05 * act.swing(6)}, Grip::Open).tilt(8);
    } else {
        her.hand(kRight, {0.95, 0.05 + 0.1 * act.swing(12)}, Grip::Open).hand(kLeft, {0.4, 0.6}, Grip::Open);
    }
    her.draw();
}

/// She thinks, a finger at her chin; the idea comes, and she points at the cookie where it lies, which twinkles.
void hasAnIdea(const Act& act) {
    Person her = pemmi(act).face(faces::kGlad);
    if (act.frame < 10)
        her.think();
    else
        her.lookAt(kCookie.at).pointAt(kLeft, kCookie.at + Point{0, -10});
    her.draw();
    if (act.frame >= 10) {
        bob(act.canvas, "signs/idea", kBesideHerHead);
        sparkles(act.canvas, kCookie.at + Point{0, -4}, 22);
    }
}

/// Mom's "calm down" works: from cross to curious, with a nod, and then, at the sight of the new dress, delight.
void listensToMom(const Act& act) {
    Person her = pemmi(act).lookAt(kMomFace);
    if (act.frame < 12) {
        her.face({.brows = Brows::Worried, .mouth = Mouth::Frown}).handsOnHips();
    } else if (act.frame < 24) {
        her.face(faces::kCurious).nodYes();
    } else {
        her.lookAt(kDressInMomsHand + Point{0, -40}).face(faces::kAmazed).lift(3 * std::abs(act.swing(8)));
        her.hands({0.12, 0.35}, Grip::Open);
    }
    her.draw();
}

/// One jump a pass of her scene, by its own frames so that each shows a pose: up off the floor from a crouch, her
/// arms flung wide, and down again onto bent knees, with a clap (the clap that sounds is hers).
void jumpsForJoy(const Act& act) {
    constexpr int kPass = 7;
    struct Pose {
        double lift;
        double lean;
        Point hands;
    };
    constexpr std::array<Pose, kPass> kPoses{{
        {-18, 10, {0.08, 0.5}},  // Crouched, a clap before her tummy.
        {14, -2, {0.75, 0.05}},  // Off the floor, arms swinging out.
        {30, -4, {1.05, -0.5}},  // High, arms flung wide.
        {36, -4, {1.15, -0.7}},  // At the top.
        {28, -2, {1.05, -0.45}},
        {12, 0, {0.8, -0.05}},   // Coming down.
        {-12, 8, {0.12, 0.45}},  // Landed on bent knees, and a clap.
    }};
    const Pose& pose = kPoses[(act.frame - 1) % kPass];
    Person her = pemmi(act).face(faces::kJoyful).lift(pose.lift).lean(pose.lean).hands(pose.hands, Grip::Open);
    if (pose.lift > 0) {
        for (const Side side : {kLeft, kRight}) her.kick(side, Point{5, -0.3 * pose.lift});
    } else {
        her.turn(0, 0.35).eyes(Eyes::Happy);
    }
    her.draw();
}

/// The new dress goes on in a twirl: held up against her, round she goes, and there she stands in it.
void dancesInHerNewDress(const Act& act) {
    constexpr int kOn = kCaught + 6;
    if (act.frame < kOn) {
        Outfit before = dressedFor(act.level);
        before.gown = false;
        Person her = pemmi(act).wear(before);
        if (catches(act, her, kNewDress, {.scale = 0.8})) return;
        her.face(faces::kJoyful).turn(mix(-0.8, 0.8, act.share(kCaught, kOn)));
        her.carry(kNewDress, 30, {.at = {0, 30}, .scale = 0.95}).draw();
        return;
    }
    pemmi(act).dance().draw();
    if (act.frame < kOn + 10) sparkles(act.canvas, kPemmiStands + Point{0, -24}, 34);
}

/// One arm round Raz, she strokes him from behind his ear down his back, over and over, and he looks up at her,
/// happy.
void cuddlesRaz(const Act& act) {
    const double stroke = ((act.frame - 1) % 7) / 6.0;
    Person her = huggingRaz(act).face(faces::kContent).tilt(8 * act.swing(14)).lean(3 * act.swing(14));
    const Pet held = razInHerArms(act, her);
    her.reach(kRight, mix(held.headAt({24, -20}), held.headAt({28, -2}), stroke), Grip::Open);
    her.reach(kLeft, held.headAt({-28, 2}), Grip::Open);  // The other arm round him, holding him to her.
    her.lookAt(held.headAt({}));
    drawWithRaz(act, her, [&](Pet& dog) { dog.mood(PetMood::Laughing).turn(-0.3).tilt(-8 * act.swing(14)); });
    floatUp(act.canvas, "signs/heart", kPemmiFaceStanding + Point{66, 24});
}

/// Raz, in his bow, wriggles in her arms and jumps down off to her side; she lets go, and waves after him.
void letsRazGo(const Act& act) {
    constexpr int kJumps = 3;
    if (act.frame < kJumps) {
        Person her = huggingRaz(act).face(faces::kAmazed).lean(-3 * act.swing(4));
        return drawWithRaz(act, her, [&](Pet& dog) { dog.mood(PetMood::Glad).tilt(10 * act.swing(4)); });
    }
    Person her = pemmi(act).lookAt(kDogByPemmi + Point{30, -30});
    if (act.frame < 7)
        her.face(faces::kAmazed).hands({0.9, 0.35}, Grip::Open);
    else
        her.face(faces::kJoyful).wave(kRight).hand(kLeft, {0.35, 0.7}, Grip::Open);
    her.draw();
    if (act.frame < 12) {
        Pet dog = raz(act.canvas, kDogByPemmi);
        dog.leap(her.bodyAt({34, 14}), kDogByPemmi + Point{18, 0}, act.share(kJumps, 10), 16).mood(PetMood::Glad);
        withBow(dog).draw();
    }
}

/// Raz prances in his bow and runs off, and she laughs at him: she points, doubles up, and wipes a tear.
void laughsAtRazRunningOff(const Act& act) {
    // He jumped down five frames before she began to laugh.
    const Point raz = razRunningOff(act.frame + 5) + Point{0, -34};
    const double bounce = std::abs(act.swing(7));
    Person her = pemmi(act).laugh().lookAt(raz);
    if (act.frame < 12) {
        her.lean(-5 * bounce).pointAt(kRight, raz).hand(kLeft, {0.35, 0.7}, Grip::Open);
    } else if (act.frame < 22) {
        her.lean(16 + 6 * bounce).lift(-8 - 3 * bounce).turn(0, 0.6).hands({0.15, 0.85}, Grip::Open);
    } else {
        her.lean(-4 * bounce).reach(kRight, her.faceAt({20, 20}), Grip::Loose).hand(kLeft, {0.35, 0.72}, Grip::Open);
    }
    her.draw();
}

/// Raz in her arms, the bow in her hand: up it goes to his head, and she ties it there.
void tiesTheBowOnRaz(const Act& act) {
    constexpr int kTied = 6;
    Person her = huggingRaz(act).face(faces::kIntent).turn(0.2, 0.4);
    const Point onHisHead = razInHerArms(act, her).headAt(kBowOnRaz);
    // Taken from the finger that brought it, at her side but never over her face, and held out first, for him to
    // see.
    const Point aside = her.bodyAt({40, -30});
    Point start = letGoNear(act.level, aside, 60);
    start.y = std::max(start.y, aside.y);
    start = her.reachable(kRight, start);
    if (act.frame < kTied) {
        her.reach(kRight, mix(start, onHisHead + Point{4, 4}, act.ease(1, kTied)), Grip::Fist);
        her.hold(kRight, "dressing_things/bow", {.at = {0, -6}, .scale = 1.0});
    } else {
        // A last tug at one loop, from beside it, so that the bow is in sight.
        her.face(faces::kGlad).reach(kRight, onHisHead + Point{18 + 3 * act.swing(4), 10}, Grip::Fist);
    }
    // He looks up at the bow as it comes, and wriggles for joy once it is on.
    drawWithRaz(
        act, her,
        [&](Pet& dog) {
            if (act.frame < kTied)
                dog.mood(PetMood::Glad).turn(0.5).tilt(-12 * act.share(1, kTied));
            else
                dog.mood(PetMood::Laughing).tilt(10 * act.swing(4));
        },
        act.frame >= kTied);
}

/// The last of the smudge dabbed off, the tissue tucked away in her sash, and a laugh.
void laughsWithCleanLips(const Act& act) {
    constexpr int kTucked = 14;
    Person her = pemmi(act).laugh();
    if (act.frame < 8) {
        her.face({.eyes = Eyes::Shut, .mouth = Mouth::Flat}).reach(kRight, her.mouthAt() + Point{8, 2}, Grip::Fist);
        her.hold(kRight, "dressing_things/tissue_dirty", {.at = {-4, -2}, .scale = 0.55});
    } else if (act.frame < kTucked) {
        her.reach(kRight, her.bodyAt({12, -2}), Grip::Fist);
        her.hold(kRight, "dressing_things/tissue_dirty", {.scale = 0.55 * (1 - act.share(8, kTucked))});
    }
    her.draw();
}

/// Bent down to her feet, then a kick to show them off.
void putsOnHerShoes(const Act& act) {
    Outfit outfit = dressedFor(act.level);
    outfit.shoes = act.frame > 22;
    Person her = pemmi(act).wear(outfit);
    if (catches(act, her, kShoes.item.art, {.scale = 1.1})) return;
    if (act.frame <= 8) {
        // A look at them first, held up high beside her.
        her.face(faces::kAmazed).turn(0.4, 0).hand(kRight, {0.85, -0.3}, Grip::Fist);
        her.hold(kRight, kShoes.item.art, {.at = {0, 8}, .scale = 1.3});
    } else if (act.frame <= 24) {
        const double down = act.arch(8, 24);
        her.lean(-14 * down).lift(-10 * down).kick(kRight, {6, -8 * down}).turn(0, 1).face(faces::kIntent);
        her.hands({0.3, 0.95 + 0.25 * down}, Grip::Fist);
        if (act.frame < 22) her.hold(kRight, kShoes.item.art, {.at = {0, 6}, .scale = 0.85});
    } else {
        her.face(faces::kJoyful)
            .turn(0, 0.6)
            .kick(act.frame % 16 < 8 ? kRight : kLeft, {8, -9})
            .hands({0.9, 0.2}, Grip::Open);
        sparkles(act.canvas, kPemmiStands + Point{0, -6}, 30);
    }
    her.draw();
}

/// The wand just taken from Mom, held before her in both hands for a look; then up in her raised hand, swishing to
/// and fro.
void wavesTheWand(const Act& act) {
    constexpr int kUp = 8;
    if (act.frame < kUp) {
        Outfit outfit = dressedFor(act.level);
        outfit.wand = false;
        Person her = pemmi(act).wear(outfit);
        if (catches(act, her, "pemmi/wand", {.angle = 60})) return;
        her.face(faces::kAmazed).turn(0.5, 0.5).hand(kRight, {-0.3, 0.55}, Grip::Fist);  // Before her tummy.
        her.hold(kRight, "pemmi/wand", {.at = {0, -4}, .angle = 60});
        her.reach(kLeft, her.handAt(kRight) + Point{-12, 6}, Grip::Fist).draw();
        return sparkles(act.canvas, her.handAt(kRight) + Point{30, -22}, 18);
    }
    Person her = pemmi(act).face(faces::kJoyful).hand(kRight, {0.55 + 0.3 * act.swing(7), -0.95 + 0.1 * act.swing(7)});
    her.draw();
    sparkles(act.canvas, her.handAt(kRight) + Point{30, -50}, 26);  // Off the star, away from her face.
}

void isHappy(const Act& act) {
    pemmi(act).mood(Mood::Happy).draw();
    sparkles(act.canvas, kPemmiFaceStanding + Point{0, -10}, 70);
    floatUp(act.canvas, "signs/heart", kPemmiFaceStanding + Point{0, -60});
}

/// So many frames after a thing has come to her, she has it on, and shows it off with sparkles for a while.
constexpr int kPutOn = 18;
constexpr int kShownOff = kPutOn + 12;

/// Whether she has just been given that thing, and is at ease: neither tense nor sobbing since.
bool justGiven(const Act& act, int given, std::string_view atEase) {
    return tasksDone(act.level) == given && act.level.clip("pemmi2").isAt(atEase);
}

/// Just given her gloves, she takes them from the finger, holds them up for a look and pulls them on, one hand and
/// then the other; then she holds her hands up to admire them.
void putsOnHerGloves(const Act& act, Person& her) {
    if (!justGiven(act, kGlovesGiven, "Expnormalgloves") || act.frame >= kPutOn) {
        her.face(faces::kGlad).turn(0, 0.6).hands({0.55, 0.15 + 0.05 * act.swing(20)}, Grip::Open);
        return;
    }
    Outfit bare = dressedFor(act.level);
    bare.gloves = false;
    her.wear(bare);
    if (act.frame < kCaught) return reachesFor(her, arriving(act, her));
    if (act.frame < 9) {
        her.face(faces::kAmazed).turn(0.3, 0.3).hand(kRight, {0.8, -0.05}, Grip::Fist);
        her.hold(kRight, kGloves.item.art, {.at = {0, -12}, .scale = 1.3});
        return;
    }
    // A tug over one hand, and then over the other.
    const Side pulled = act.frame < 14 ? kLeft : kRight;
    const Side pulling = pulled == kLeft ? kRight : kLeft;
    // The hands meet before her tummy, where both arms reach.
    her.face(faces::kIntent).turn(0.4 * sign(pulled), 0.6).hand(pulled, {-0.25, 0.62}, Grip::Open);
    const Point wrist = her.handAt(pulled) + Point{sign(pulled) * -6.0, 2 + 3 * act.swing(3)};
    her.reach(pulling, wrist, Grip::Fist).hold(pulling, "dressing_things/gloves", {.at = {0, -6}, .scale = 1.05});
}

/// Just given her earrings, she takes them from the finger and puts them on, a hand at each ear, and then turns her
/// head this way and that to show them off.
void putsOnHerEarrings(const Act& act, Person& her) {
    if (!justGiven(act, kEarringsGiven, "Expnormalearring") || act.frame >= kPutOn) {
        her.face(faces::kGlad).turn(0.6 * act.swing(60)).tilt(-8 * act.swing(60));
        her.reach(kLeft, her.faceAt({-36, 36}), Grip::Open);  // Held up under the earring, showing it off.
        return;
    }
    Outfit bare = dressedFor(act.level);
    bare.earrings = act.frame >= 9;
    her.wear(bare);
    if (act.frame < kCaught) return reachesFor(her, arriving(act, her));
    her.face(act.frame < 9 ? faces::kIntent : faces::kGlad).turn(0, -0.2);
    for (const Side side : {kLeft, kRight}) {
        her.reach(side, her.faceAt({sign(side) * 38.0, 28}), Grip::Fist);
        if (act.frame < 9) her.hold(side, "dressing_things/earring", {.at = {0, 14}, .scale = 1.3});
    }
}

/// What she has just been given comes into her hands, and sparkles round it as it goes on.
void glovesSparkle(const Act& act, const Person& her) {
    her.draw();
    if (!justGiven(act, kGlovesGiven, "Expnormalgloves")) return;
    if (act.frame < kCaught) comesIntoHerHands(act, her, kGloves.item.art, {.scale = 1.3});
    if (act.during(kPutOn, kShownOff))
        for (const Side side : {kLeft, kRight}) sparkles(act.canvas, her.handAt(side), 16);
}

void earringsSparkle(const Act& act, const Person& her) {
    her.draw();
    if (!justGiven(act, kEarringsGiven, "Expnormalearring")) return;
    if (act.frame < kCaught) comesIntoHerHands(act, her, kEarring.item.art, {.scale = 1.4});
    if (act.during(9, kShownOff - 8))
        for (const Side side : {kLeft, kRight}) sparkles(act.canvas, her.faceAt({sign(side) * 52.0, 30}), 14);
}

/// How she waits in what she has just put on; tense and sobbing look the same in every outfit.
Acting waitsIn(std::initializer_list<std::string_view> labels, const std::function<void(const Act&, Person&)>& showsOff,
               const std::function<void(const Act&, const Person&)>& draw = {}) {
    const std::string_view* label = labels.begin();
    const auto finish = draw ? draw : [](const Act&, const Person& her) { her.draw(); };
    return inMoods({{label[0], Mood::Normal}, {label[1], Mood::Tense}, {label[2], Mood::Sobbing}},
                   [showsOff, finish](const Act& act, Mood mood) {
                       Person her = pemmi(act).mood(mood);
                       if (mood == Mood::Normal && showsOff) showsOff(act, her);
                       finish(act, her);
                   });
}

/// The last of Mom's steps out of the room: her own clip is gone on its fifth frame.
void drawMomLeaving(const Act& act) {
    if (act.frame > 26) return;
    drawMomGoingOut(act.canvas, (act.frame + 4) / 30.0);
}

}  // namespace

Acting actPemmiOnStool() {
    return standardPoses(onStool) +
           Acting{
               {"nailpaint", paintsHerNails},
               {"lookatdog", [](const Act& act) { onStool(act).lookAt(kDogJumpsAbout).face(faces::kCurious).draw(); }},
           };
}

Acting actPemmiByTheDog() {
    const auto carriesTheDress = [](const Act& act, Mood mood) {
        if (mood == Mood::Normal) drawMomLeaving(act);
        Person her = pemmi(act).mood(mood);
        if (mood == Mood::Normal) her.face(faces::kGlad).lookAt(her.bodyAt({40, -10}));
        withTheDress(her).draw();
    };
    const auto holdsRaz = [](const Act& act, Mood mood) {
        Person her = huggingRaz(act).mood(mood).hands({0.3, 0.72}, Grip::Open);
        if (mood == Mood::Normal) her.face(faces::kContent).tilt(6 * act.swing(40));
        drawWithRaz(act, her);
    };
    return standardPoses(turnsToTheDoor, standsAbout) +
           inMoods(
               {{"Expnormaldress", Mood::Normal}, {"Exptensedress", Mood::Tense}, {"Expsobbingdress", Mood::Sobbing}},
               carriesTheDress) +
           inMoods({{"Expnormaldog", Mood::Normal}, {"Exptensedog", Mood::Tense}, {"Expsobbingdog", Mood::Sobbing}},
                   holdsRaz) +
           waitsIn({"Expnormalnewdress", "Exptensenewdress", "Expsobbingnewdress"},
                   [](const Act& act, Person& her) {
                       her.face(faces::kContent).lean(4 * act.swing(50)).hands({0.45, 0.78 + 0.04 * act.swing(25)});
                   }) +
           waitsIn({"Expnormalgloves", "Exptensegloves", "Expsobbinggloves"}, putsOnHerGloves, glovesSparkle) +
           waitsIn({"Expnormalearring", "Exptenseearring", "Expsobbingearring"}, putsOnHerEarrings, earringsSparkle) +
           waitsIn({"Expnormalnecklase", "Exptensenecklase", "Expsobbingnecklase"},
                   [](const Act&, Person& her) {
                       her.face(faces::kContent).reach(kRight, her.faceAt({4, 54}), Grip::Open);
                   }) +
           waitsIn({"Expnormalcrown", "Exptensecrown", "Expsobbingcrown"},
                   [](const Act& act, Person& her) {
                       her.face(faces::kContent).tilt(7 * act.swing(40)).hands({-0.2, 0.55}, Grip::Open);
                   }) +
           waitsIn({"Expnormalshoes", "Exptenseshoes", "Expsobbingshoes"},
                   [](const Act& act, Person& her) {
                       her.face(faces::kGlad).turn(0, 0.7);
                       if (act.frame % 40 < 12) her.kick(kRight, {6, -6});
                   }) +
           Acting{
               {"angry", scoldsRaz},
               {"lookmom", listensToMom},
               {"jump", jumpsForJoy},
               {"lookmomdress",
                [](const Act& act) {
                    // Mom tells her what to do with it: she takes it, holds it up against herself for a look, and
                    // nods along.
                    if (Person her = pemmi(act); catches(act, her, kNewDress, {.scale = 0.8})) return;
                    if (act.frame < 14) {
                        pemmi(act)
                            .face(faces::kAmazed)
                            .turn(0, 0.5)
                            .carry(kNewDress, 30, {.at = {0, 30}, .scale = 0.95})
                            .draw();
                        return;
                    }
                    Person her = holdingTheDress(act).lookAt(kMomFace).face(faces::kGlad);
                    if (act.during(14, 34)) her.nodYes();
                    her.draw();
                }},
               {"sayok",
                [](const Act& act) {
                    Person her = holdingTheDress(act).lookAt(kMomFace).face(faces::kGlad);
                    if (act.during(5, 20)) her.nodYes().talk();
                    her.draw();
                }},
               {"dance", dancesInHerNewDress},
               {"dogtalk",
                [](const Act& act) {
                    // "Come here!": she waves him over with her arm up high, then bends low and pats her knees.
                    Person her = pemmi(act).lookAt(kDogByPemmi + Point{0, -30}).face(faces::kGlad).talk();
                    if (act.frame % 24 < 12) {
                        her.lean(4).hand(kRight, {1.0, -0.35 + 0.3 * act.swing(6)}, Grip::Open).hand(kLeft, {0.3, 0.7});
                    } else {
                        her.lean(14).lift(-10).turn(0.4, 0.4).hands({0.3, 1.05 + 0.1 * act.swing(5)}, Grip::Open);
                    }
                    her.draw();
                }},
               {"pamperdog", cuddlesRaz},
               {"dropbow", tiesTheBowOnRaz},
               {"dogjump", letsRazGo},
               {"dresslaugh", laughsAtRazRunningOff},
               {"applylipstick", putsOnLipstick},
               {"sobbinglipstick", sobsWithSmearedLips},
               {"liplaugh", laughsWithCleanLips},
               {"brusher", brushesHerCheeks},
               {"think", thinksOfHerTiara},
               {"remember", remembers},
               {"asktiera", asksForHerTiara},
               {"lookcat",
                [](const Act& act) {
                    // Please? Hands together, she waits for the cat's answer.
                    pemmi(act)
                        .lookAt(kCatOnTheBed)
                        .face(faces::kWorried)
                        .tilt(5 * act.swing(16))
                        .hands({0.05, 0.45 + 0.04 * act.swing(8)}, Grip::Open)
                        .draw();
                }},
               {"idea", hasAnIdea},
               {"lookcat1", putsOnHerTiara},
               {"crownlaugh",
                [](const Act& act) {
                    // Each in her own tiara: she looks up at hers, hands together, points at the cat's and laughs,
                    // claps, and shows off her own.
                    Person her = pemmi(act).laugh();
                    if (act.frame < 6) {
                        her.face(faces::kAmazed).turn(0, -0.7).hands({0.12, 0.4}, Grip::Open);
                    } else if (act.frame < 12) {
                        her.lookAt(kCatOnTheBed).pointAt(kRight, kCatOnTheBed + Point{0, -40});
                    } else if (act.frame < 19) {
                        her.clap();
                    } else {
                        her.hands({1.0, -0.4 + 0.05 * act.swing(6)}, Grip::Open).tilt(8 * act.swing(12));
                    }
                    her.draw();
                    sparkles(act.canvas, kPemmiFaceStanding + Point{0, -72}, 30);  // Over the tiara.
                }},
               {"wearshoes", putsOnHerShoes},
               {"lookmom1",
                [](const Act& act) {
                    // Mom comes in, and admires her; she shows off her dress to her, holding out its skirt and
                    // swaying this way and that, all smiles, with a bob of a curtsy.
                    Person her = pemmi(act).lookAt(kMomFace).face(act.frame < 14 ? faces::kAmazed : faces::kJoyful);
                    turningToTheDoor(act, her);
                    if (act.frame >= 14) {
                        her.tilt(8 * act.swing(24)).lean(4 * act.swing(24)).lift(-4 * std::abs(act.swing(12)));
                        her.hands({0.5, 0.85}, Grip::Fist);
                    }
                    her.draw();
                }},
               {"windAnim", wavesTheWand},
               {"happy", isHappy},
           };
}

Outfit dressedFor(const Clip& level) {
    return outfitAfter(tasksDone(level));
}

Outfit outfitAfter(int done) {
    return {.nails = done >= 1,
            .gown = done >= 6,
            .gloves = done >= kGlovesGiven,
            .earrings = done >= kEarringsGiven,
            .lipstick = done >= 11,
            .cheeks = done >= 15,
            .necklace = done >= 16,
            .tiara = done >= 18,
            .shoes = done >= 20,
            .wand = done >= 21};
}

}  // namespace zoppel::level3
