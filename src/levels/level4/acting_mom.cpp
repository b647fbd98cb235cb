// How Mom, the cat and Raz look at the party.

#include "levels/level4/acting_children.hpp"

namespace zoppel::level4 {
namespace {

constexpr Side kLeft = Side::Left;
constexpr Side kRight = Side::Right;
/// Out at her own pace; back in a hurry, for she must be at her place to ask for the last photo.
constexpr int kFramesToTheDoor = 46;
constexpr double kFramesInFromTheDoor = 29;

Person momStanding(const Act& act) {
    return Person(act.canvas, kMom, kMomStands, kGrownUpScale).lookAt(kPemmiFace);
}

/// Standing by, she turns to whoever speaks.
Person momListening(const Act& act, const Face& face = {}) {
    Person mom = momStanding(act).face(face);
    listens(act, mom, kMomFace, 7);
    return mom;
}

Person& withCamera(Person& mom) {
    return mom.hand(kRight, {0.35, 0.55}).hold(kRight, "party_things/camera", {.at = {-2, 4}, .scale = 0.8});
}

/// Each photo is taken another way.
enum class Shot {
    ThroughTheViewfinder,  ///< Standing, the camera at her eye.
    Crouching,             ///< Down at the height of the children and the pets, the camera at her eye.
    ArmOut,                ///< A wave, "Smile!", then the camera held out before her face in both hands.
};

/// `raised` runs from 0, the camera held low, to 1, ready. The flash goes off on `flashAt`, on the side of the camera
/// away from her face.
void takesAPhoto(const Act& act, Shot shot, double raised, int flashAt) {
    Person mom = momStanding(act);
    const Point low = mom.bodyAt({22, -40});
    Point ready = mom.faceAt({14, 2}) + Point{12, 6};
    if (shot == Shot::Crouching) {
        mom.lift(-28 * raised).lean(6 * raised).face(faces::kJoyful);
        ready = mom.faceAt({14, 2}) + Point{14, 8};
    }
    if (shot == Shot::ArmOut) {
        mom.face(faces::kJoyful).lean(-3 * raised);
        ready = mom.faceAt({0, 4}) + Point{44, 2};
    }
    const Point camera = mix(low, ready, raised);
    mom.reach(kRight, camera + Point{6, 6}, Grip::Fist);
    if (shot == Shot::ArmOut && raised < 0.7) {
        mom.hand(kLeft, {0.5 + 0.1 * act.swing(8), -0.6}, Grip::Open);
    } else {
        mom.reach(kLeft, camera + Point{-12, 8}, Grip::Fist);
    }
    if (shot == Shot::ThroughTheViewfinder && raised > 0.8) mom.eyes(Eyes::Wink);
    mom.drawBody();
    mom.drawArms();
    act.canvas.draw("party_things/camera", {.at = camera, .scale = 0.8});
    if (act.during(flashAt, flashAt + 3)) {
        const double burst = 1 - act.share(flashAt, flashAt + 3);
        const Point lamp = camera + Point{24, -12};
        act.canvas.ellipse(lamp, 16 * burst + 4, 16 * burst + 4, palette::kWhite.faded(0.8 * burst));
        act.canvas.draw("party_things/flash", {.at = lamp, .scale = 0.5 + 0.5 * burst});
    }
    // The flash lights Pemmi up, whom she takes, in a ring of sparkles around her and clear of her face, for a moment
    // after it goes off.
    if (act.during(flashAt, flashAt + 6)) {
        const double gone = act.share(flashAt, flashAt + 6);
        const Point pemmi = kPemmiFace + Point{0, -10};
        act.canvas.ellipse(pemmi + Point{0, 30}, 64, 96, palette::kWhite.faded(0.4 * (1 - gone)));
        for (int ray = 0; ray < 8; ++ray) {
            act.canvas.draw("signs/sparkle", {.at = pemmi + polar(66 + 14 * gone, 45 * ray + 20),
                                              .scale = (1.1 - 0.5 * gone) * (ray % 2 == 0 ? 1 : 0.7)});
        }
    }
}

void momTalks(const Act& act, Face face, bool camera) {
    Person mom = momStanding(act).face(face).talk().explain(kLeft);
    if (camera) withCamera(mom);
    mom.draw();
}

/// Mom's way between her place and the front door: forward and back behind the trolley, then along the back wall,
/// behind the table, where the children and their chairs hide her feet.
/// Beyond the doorway the garden path goes off uphill, and on it she is further off still.
constexpr Point kMomByTheWall{262, 306};
constexpr Point kMomInTheDoorway{kDoor.x, 306};
constexpr Point kMomUpTheGardenPath{kDoor.x + 2, 262};
/// In the doorway she is further off than at her place; behind the table, where only her top half shows over the
/// children, she is drawn nearly as large as at her place, so that it is seen who walks there, and how.
constexpr double kMomInTheDoorwayScale = 0.74;
constexpr double kMomBehindTheTableScale = 0.86;
constexpr double kMomUpThePathScale = 0.42;
/// The share of her way that lies indoors; the rest is the garden path.
constexpr double kIndoors = 0.9;

/// Where she is on her way, and how large she is seen there.
struct OnHerWay {
    Point from;
    Point to;
    double leg;
    double scale;
    [[nodiscard]] Point at() const { return mix(from, to, leg); }
};

/// `share` runs from 0, standing at her place and facing Pemmi, to 1, up the garden path.
OnHerWay onHerWay(double share, bool goingOut) {
    const double indoors = std::min(share / kIndoors, 1.0);
    const double outside = std::clamp((share - kIndoors) / (1 - kIndoors), 0.0, 1.0);
    const double forward = (kMomByTheWall - kMomStands).length();
    const double along = (kMomInTheDoorway - kMomByTheWall).length();
    const double split = forward / (forward + along);
    OnHerWay way{.from = kMomStands, .to = kMomByTheWall, .leg = indoors / split, .scale = 1};
    if (outside > 0) {
        way = {.from = kMomInTheDoorway, .to = kMomUpTheGardenPath, .leg = outside};
    } else if (indoors > split) {
        way = {.from = kMomByTheWall, .to = kMomInTheDoorway, .leg = (indoors - split) / (1 - split)};
    }
    if (!goingOut) {
        std::swap(way.from, way.to);
        way.leg = 1 - way.leg;
    }
    const Point at = way.at();
    const double towardsTheWall =
        std::clamp((kMomInTheDoorway.x - at.x) / (kMomInTheDoorway.x - kMomByTheWall.x), 0.0, 1.0);
    const double byTheWall = mix(kMomInTheDoorwayScale, kMomBehindTheTableScale, towardsTheWall);
    const double farOff = std::min((kMomStands.y - at.y) / (kMomStands.y - kMomByTheWall.y), 1.0);
    way.scale = mix(kGrownUpScale, byTheWall, farOff) * mix(1.0, kMomUpThePathScale / kMomInTheDoorwayScale, outside);
    return way;
}

/// How far she still has to go, back in with the camera, on the frame of her label.
double stillToGo(const Clip& mom) {
    const int frame = mom.ticksOnFrame() + 1;
    if (mom.isAt("comecamera")) return 1 - frame / kFramesInFromTheDoor;
    if (mom.isAt("askpose")) return std::max(0.0, 1 - (frame + 5.0) / kFramesInFromTheDoor);
    return 0;
}

/// On her way she faces the way she goes. The door stands open while she is near it.
void momOnHerWay(const Act& act, double share, bool goingOut, const std::function<void(Person&)>& pose = {}) {
    if (share > 0.86) act.canvas.draw("party_room/door_open", kDoor);
    const OnHerWay way = onHerWay(share, goingOut);
    Person mom(act.canvas, kMom, {}, way.scale);
    mom.walk(way.from, way.to, share > 0 ? way.leg : 1);
    if (share <= 0) mom.lookAt(kPemmiFace);
    if (pose) pose(mom);
    withCamera(mom);
    mom.draw();
}

/// Pemmi's balloon stands on the table, so it comes again over a table that an action draws.
void drawPemmisBalloon(const Act& act) {
    const Guest& pemmi = kPemmiAsHost;
    if (act.level.clip(pemmi.stick).visible) {
        drawBalloon(act.canvas, pemmi.balloon, pemmi.balloonPlace(), pemmi.rhythm);
    }
}

/// While the rules hide the table and the chairs, the action draws them.
void drawTheTable(const Act& act) {
    drawTableAndChairs(act.canvas);
    drawPemmisBalloon(act);
}

Pet catOnTheTable(const Act& act) {
    return Pet(act.canvas, kCat, kCatOnTable, kPetScale).turn(-0.3);
}

void catSitsOnTheTable(const Act& act) {
    Pet cat = catOnTheTable(act);
    // Scolded, she looks up at Pemmi with her ears down, and now and then mews back; else she is pleased with her
    // place.
    if (act.level.clip("pemmi1").isAt("angry")) {
        cat.turn(-0.8).crane({-2, -5}).mood(PetMood::Sad).tilt(6 * act.swing(24));
        if (act.frame % 36 > 24) cat.call();
        return cat.draw();
    }
    cat.mood(PetMood::Glad).tilt(8 * act.swing(40)).draw();
}

/// She jumps from the floor to the table.
void catJumpsUp(const Act& act) {
    drawTheTable(act);
    Pet cat(act.canvas, kCat, kCatSits, kPetScale);
    if (act.frame < 7) return cat.crane({0, 6 * act.arch(1, 7)}).mood(PetMood::Glad).draw();
    cat.leap(kCatSits, kCatOnTable, act.share(7, 20), 90).mood(PetMood::Glad).draw();
}

/// Pemmi goes round to the cat, who comes to her across the table, lifts her up and lets her hop down in front of it.
void pemmiPutsTheCatDown(const Act& act) {
    drawTheTable(act);
    constexpr Point kByTheCat{kCatOnTable.x - 24, kPemmiSeat.y + 16};
    const Point pemmiAt = act.frame < 20 ? mix(kPemmiSeat + Point{0, 16}, kByTheCat, act.ease(1, 9))
                                         : mix(kByTheCat, kPemmiSeat + Point{0, 16}, act.ease(24, 34));
    Person her(act.canvas, kPemmi, pemmiAt, kAtTableScale);
    her.wear(kPartyOutfit).face(act.frame < 20 ? faces::kCross : faces::kGlad);
    if (act.during(2, 8) || act.frame > 24) her.walk(act.frame < 20 ? kRight : kLeft);

    // A child's arms are short and the table is deep: the cat, called, pads back across it to its far edge before
    // her, where she bends, takes her under the front legs, lifts her against her tummy below her chin, holds her
    // there a moment in both hands and lets her jump down.
    constexpr Point kAtTheEdge{kByTheCat.x + 4, kTableTop + 10};
    constexpr Point kInHerArms{kByTheCat.x + 2, kTableTop + 2};
    Point cat = act.frame < 9 ? mix(kCatOnTable, kAtTheEdge, act.ease(3, 9)) : kAtTheEdge;
    // Held, she is placed by her middle.
    if (act.frame >= 10) cat = mix(kAtTheEdge + Point{0, -18}, kInHerArms, act.ease(10, 15));
    const bool held = act.frame >= 10 && act.frame < 20;
    if (act.during(8, 14)) her.lift(-4 * act.arch(8, 14));
    if (held) {
        her.reach(kLeft, her.reachable(kLeft, cat + Point{-12, -10}), Grip::Open)
            .reach(kRight, her.reachable(kRight, cat + Point{12, -10}), Grip::Open);
    }
    her.lookAt(act.frame < 26 ? cat + Point{0, -30} : kMomFace);
    her.drawBody();
    act.canvas.draw("party_room/table", kTable);
    drawPemmisBalloon(act);
    Pet pet(act.canvas, kCat, cat, kPetScale);
    if (act.during(3, 8)) pet.run(kCatOnTable, kAtTheEdge, act.share(3, 9)).mood(PetMood::Sad);
    if (held) pet.dangle().mood(PetMood::Sad);
    // She springs off low, out to Pemmi's side, so that she never passes over Pemmi's face.
    if (act.frame >= 20) pet.leap(kInHerArms + Point{12, 10}, kCatSits, act.share(20, 28), 10).mood(PetMood::Calm);
    pet.draw();
    her.drawArms();
}

void catRunsOff(const Act& act) {
    if (act.frame > 34) return;
    const Point gone{-60, kCatSits.y};
    const double hop = act.share(1, 34);
    Pet(act.canvas, kCat, mix(kCatSits, gone, hop), kPetScale)
        .run(kCatSits, gone, hop)
        .lift(14 * std::abs(act.swing(7)))
        .draw();
}

void dogRunsOff(const Act& act) {
    if (act.frame > 40) return;
    const Point gone{-70, kDogSits.y};
    Pet(act.canvas, kRaz, {}, kPetScale).run(kDogSits, gone, act.share(1, 40)).mood(PetMood::Glad).draw();
}

/// Raz keeps an eye on the cat: he cranes up at her while she is up on the table, and barks when she jumps.
void dogWatchesTheCat(const Act& act) {
    Pet dog(act.canvas, kRaz, kDogSits, kPetScale);
    const Clip& cat = act.level.clip("cat1");
    const bool catUp = act.level.clip("cat2").visible;
    const bool catJumps = cat.isAt("jumptable") || cat.isAt("dropcat");
    if (catJumps) {
        dog.turn(-0.8).crane({-3, -4}).mood(PetMood::Startled).call();
    } else if (catUp) {
        dog.turn(-0.7).crane({-2, -5}).tilt(10 * act.swing(36)).mood(PetMood::Glad);
        if (act.frame % 60 < 10) dog.call();
    } else {
        dog.turn(-0.5 + 0.2 * act.swing(80)).tilt(5 * act.swing(48));
    }
    dog.draw();
}

}  // namespace

Acting actMom() {
    return {
        // Pemmi cross with the cat takes her by surprise.
        {"normal",
         [](const Act& act) {
             Person mom = momListening(act);
             if (act.level.clip("pemmi1").isAt("angry")) mom.face(faces::kCurious);
             mom.draw();
         }},
        {"noangrytalk", [](const Act& act) { momTalks(act, faces::kContent, false); }},
        {"cameranormal",
         [](const Act& act) {
             Person mom = momListening(act, faces::kGlad);
             withCamera(mom);
             // She is off to fetch more things: camera in hand, she shows the way she will go, up over Pemmi's head
             // to the front door, and looks there and back to Pemmi.
             const Clip& errand = act.level.clip("btnIcon");
             if (errand.visible && errand.currentFrame() > 1) {
                 const Point shoulder = mom.bodyAt({10, -100});
                 const Point towards =
                     shoulder + polar(64, heading(shoulder, kDoor + Point{0, -60}) + 4 * act.swing(24));
                 mom.lookAt(act.frame % 48 < 24 ? kPemmiFace : kDoor).reach(kRight, towards, Grip::Fist);
             }
             mom.draw();
         }},
        {"clickpic",
         [](const Act& act) { takesAPhoto(act, Shot::ThroughTheViewfinder, act.ease(1, 8) - act.ease(15, 17), 12); }},
        {"clickpic1", [](const Act& act) { takesAPhoto(act, Shot::Crouching, act.ease(1, 8) - act.ease(16, 19), 12); }},
        {"clickfinalpic",
         [](const Act& act) { takesAPhoto(act, Shot::ArmOut, act.ease(1, 8) - act.ease(17, 21), 12); }},
        {"cometalk", [](const Act& act) { momTalks(act, faces::kGlad, true); }},
        {"goout",
         [](const Act& act) {
             // Bye for now: she waves with her free hand, the camera in the other.
             Person mom = momStanding(act).face(faces::kJoyful).wave(kLeft);
             withCamera(mom).draw();
         }},
        // After waving goodbye she walks out at the front door, which shuts behind her.
        {"blank",
         [](const Act& act) {
             if (act.frame > kFramesToTheDoor + 4) return;
             momOnHerWay(act, act.share(1, kFramesToTheDoor), true);
         }},
        // Back with the camera, she comes in at the front door and hurries to her place, calling out to Pemmi.
        {"comecamera",
         [](const Act& act) {
             momOnHerWay(act, stillToGo(act.level.clip("mom")), false,
                         [](Person& mom) { mom.face(faces::kJoyful).lookAt(kPemmiFace); });
         }},
        {"askpose",
         [](const Act& act) {
             // Behind the children she waves to them over their heads, and they look up at her as she goes by.
             if (const double share = stillToGo(act.level.clip("mom")); share > 0) {
                 return momOnHerWay(act, share, false, [](Person& mom) {
                     mom.face(faces::kJoyful).lookAt(kPemmiFace).talk().wave(kLeft);
                 });
             }
             Person mom = momStanding(act).face(faces::kJoyful).talk().explain(kLeft);
             withCamera(mom).draw();
         }},
        {"cameralaugh",
         [](const Act& act) {
             Person mom = momStanding(act).laugh();
             withCamera(mom).draw();
         }},
    };
}

std::optional<Point> momsFaceOnHerWay(const Clip& level) {
    const Clip& mom = level.clip("mom");
    // Going out, she is as her walk is drawn, whose frame is one more than the ticks on her label.
    const bool goingOut = mom.isAt("blank");
    const double share =
        goingOut ? std::clamp(mom.ticksOnFrame() / (kFramesToTheDoor - 1.0), 0.0, 1.0) : stillToGo(mom);
    if (share <= 0 || (goingOut && share >= 1)) return std::nullopt;
    const OnHerWay way = onHerWay(share, goingOut);
    return way.at() + (kMomFace - kMomStands) * (way.scale / kGrownUpScale);
}

Acting actCatOnTheFloor() {
    return {
        {"normal", [](const Act& act) { Pet(act.canvas, kCat, kCatSits, kPetScale).turn(-0.4).draw(); }},
        {"jumptable", catJumpsUp},
        {"dropcat", pemmiPutsTheCatDown},
        {"goaway", catRunsOff},
    };
}

Acting actCatOnTheTable() {
    return {{"normal", catSitsOnTheTable}};
}

Acting actDog() {
    return {
        {"normal", dogWatchesTheCat},
        {"goaway", dogRunsOff},
    };
}

}  // namespace zoppel::level4
