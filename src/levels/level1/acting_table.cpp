// How Pemmi and the cat look at the craft table.

#include "levels/level1/acting.hpp"
#include "levels/level1/layout.hpp"
#include "levels/level1/step1.hpp"

namespace zoppel::level1 {
namespace {

constexpr Side kLeft = Side::Left;
constexpr Side kRight = Side::Right;
constexpr double kCatScale = 0.82;
constexpr Point kCatLands{632, 394};
constexpr Point kGlueLies{562, 386};
constexpr Point kCardsLeftEdge = kCardPlace + Point{-20, -10};
/// Where what is brought to her at the table comes into her right hand, before her chest.
constexpr Point kHandedToHer = kPemmiFaceAtTable + Point{30, 40};

Person pemmi(const Act& act) {
    return Person(act.canvas, kPemmi, kPemmiAtTable, kChildScale).hands({0.3, 0.62});
}

/// Bends low over the table, so as to reach what lies on it, over the first frames of a label, and sits up again over
/// the last before `done`.
Person& bentOver(const Act& act, Person& her, int done) {
    constexpr double kLow = -16;
    return her.lift(kLow * act.ease(1, 3) * (1 - act.ease(done - 3, done)));
}

/// Bent over her card, which one hand holds down, till the frame `done`.
Person atWork(const Act& act, int done) {
    Person her = pemmi(act).turn(0, 1).face(faces::kIntent);
    // While she bends down and sits up again, her hand is on its way to it.
    bentOver(act, her, done);
    return her.reach(kLeft, her.reachable(kLeft, kCardsLeftEdge));
}

/// She stands behind the table and her hands are over it; what lies on it comes in between.
void drawBehindTable(const Act& act, const Person& her, const std::function<void()>& onTheTable = {}) {
    her.drawBody();
    act.canvas.draw("living_room/craft_top", kCraftTable);
    if (!act.level.clip("table1").visible) act.canvas.draw("living_room/craft_front", kCraftTable);
    if (!act.level.clip("dustbin").visible) act.canvas.draw("living_room/dustbin", kDustbin);
    if (onTheTable) onTheTable();
    her.drawArms();
}

void drawWithCard(const Act& act, const Person& her, Art card, Art onTop = {}) {
    drawBehindTable(act, her, [&] {
        act.canvas.draw(card, kCardPlace);
        if (onTop) act.canvas.draw(onTop, kCardPlace);
    });
}

Acting waitsOver(std::initializer_list<std::string_view> labels, Art card, Art onTop = {}) {
    const std::string_view* label = labels.begin();
    return inMoods({{label[0], Mood::Normal},
                    {label[1], Mood::Watch},
                    {label[2], Mood::Tense},
                    {label[3], Mood::Sobbing},
                    {label[4], Mood::Crying}},
                   [card, onTop](const Act& act, Mood mood) {
                       drawWithCard(act, pemmi(act).turn(0, 0.5).mood(mood), card, onTop);
                   });
}

Person& holdingTheTemplet(Person& her) {
    return her.hand(kLeft, {0.8, 0.3}).hold(kLeft, kTemplet.item.art, {.at = {-8, -12}, .scale = 0.9});
}

void drawGlue(const Act& act, Point at, double angle) {
    act.canvas.draw(kGlue.item.art, {.at = at, .angle = angle});
}

void catUpsetsTheGlue(const Act& act) {
    // Wide awake, she watches the cat all through the leap.
    Person her = pemmi(act).lookAt(kCatLands).face(act.frame < 11 ? faces::kCurious : faces::kShocked).eyes(Eyes::Wide);
    // As the cat leaps at the table she draws back, a hand up: careful!
    if (act.frame >= 4 && act.frame < 11) her.lean(-6 * act.ease(4, 8)).hand(kRight, {0.9, -0.1}, Grip::Open);
    if (act.frame >= 11) her.lift(7 * act.arch(11, 17)).hand(kRight, {1.0, -0.5}, Grip::Open);
    drawBehindTable(act, holdingTheTemplet(her), [&] {
        const double toppled = act.share(10, 13);
        act.canvas.draw(kBrownCard.item.art, kCardPlace);
        act.canvas.draw("craft_things/puddle",
                        {.at = kCardPlace + Point{mix(22.0, 3.0, act.ease(12, 19)), 0}, .scale = act.ease(12, 19)});
        toppled > 0 ? drawGlue(act, mix(kGlue.at, kGlueLies, toppled), -92 * toppled) : kGlue.draw(act.canvas);
    });
    Pet cat(act.canvas, kCat, kCatSits, kCatScale);
    cat.leap(kCatSits, kCatLands, act.share(4, 11), 62).mood(act.frame < 12 ? PetMood::Glad : PetMood::Startled);
    cat.crane({0, 8 * act.arch(1, 5)}).draw();
}

/// She picks the toppled bottle up and shakes it at the cat: not a drop left in it.
void tellsTheCatOff(const Act& act) {
    const double lifted = act.ease(1, 8);
    Person her = pemmi(act).lookAt(kCatLands).face(faces::kCross).talk();
    // Up beside her head, as far out as her arm goes.
    const Point shaken = her.reachable(kRight, her.headAt({60, 16}));
    const Point bottle = mix(kGlueLies + Point{-4, -6}, shaken, lifted);
    her.reach(kRight, her.reachable(kRight, bottle + Point{0, 8 * lifted * act.swing(5)}), Grip::Fist);
    if (lifted > 0)
        her.hold(kRight, kGlue.item.art, {.at = {-2, -6}, .angle = mix(-92.0, 180.0, lifted), .scale = 0.9});
    drawBehindTable(act, holdingTheTemplet(her), [&] {
        act.canvas.draw("craft_things/spoiled_card", kCardPlace);
        if (lifted <= 0) drawGlue(act, kGlueLies, -92);
    });
    // Scolded, the cat ducks, her ears back; she peeps up at Pemmi, and turns her head away with a paw over her
    // eyes, ashamed.
    const bool peeping = act.frame < 6 || act.frame % 20 < 8;
    Pet cat(act.canvas, kCat, kCatLands, kCatScale);
    cat.mood(act.frame < 6 ? PetMood::Startled : PetMood::Sad).lift(-5 * act.ease(1, 6));
    if (peeping) {
        cat.turn(-0.8).crane({-2, 6});
    } else {
        cat.turn(0.7).tilt(10).crane({3, 10});
        cat.reach(Side::Left, cat.headAt({-4, 2}));
    }
    cat.draw();
}

/// The cat slinks back to her end of the table. Pemmi drops the empty bottle into the bin and puts the teapot
/// sticker back with the other things.
void catSlinksBack(const Act& act) {
    // She brings the bottle over to the side of the bin, and drops it in in a low arc.
    constexpr int kLetGo = 7;
    // The bottle drops in over the rim, and slowly sinks out of sight, its neck showing over the rim for a while,
    // so that it is seen to be in the bin.
    constexpr int kInTheBin = 12;
    constexpr int kSinks = 21;
    // Her hands meet, and the sticker goes over into the hand nearer its place. She lays it down on the table as far
    // out as she can reach and gives it a push with her fingers; it slides on to lie among the other things.
    constexpr int kPassed = 12;
    constexpr int kSetDown = 16;
    constexpr int kSlid = 25;
    constexpr Point kHandsMeet{0.05, 0.5};
    constexpr Point kLaysItDown{1.2, 0.75};
    const Place inHerLeft{.at = {-8, -12}, .scale = 0.9};
    const Place inHerRight{.at = {8, -12}, .scale = 0.9};
    Person her = pemmi(act).lookAt(act.frame < kSinks ? kDustbin : kTemplet.at).face(faces::kWorried);
    // A swing up over her shoulder and down towards the bin, and the bottle goes.
    her.lean(-5 * act.arch(3, 11));
    her.hand(kRight,
             act.path({{1, {1.0, -0.5}},
                       {4, {0.45, -0.85}},
                       {kLetGo, {-0.3, 0.45}},
                       {10, {-0.2, 0.5}},
                       {kPassed, kHandsMeet},
                       {kSetDown, kLaysItDown},
                       {19, kLaysItDown + Point{0.12, -0.04}},
                       {kSlid, {1.0, 0.6}}}),
             act.frame < kLetGo ? Grip::Fist : Grip::Open);
    if (act.frame < kLetGo) her.hold(kRight, kGlue.item.art, {.at = {-2, -6}, .angle = 180, .scale = 0.9});
    her.hand(kLeft, act.path({{8, {0.8, 0.3}}, {kPassed, kHandsMeet}, {16, {0.3, 0.62}}}));
    if (act.frame < kPassed) her.hold(kLeft, kTemplet.item.art, inHerLeft);
    if (act.frame >= kPassed && act.frame < kSetDown) her.hold(kRight, kTemplet.item.art, inHerRight);
    Person laying = pemmi(act);
    const Point laidDown = laying.hand(kRight, kLaysItDown).handAt(kRight) + inHerRight.at;
    drawBehindTable(act, her, [&] {
        act.canvas.draw("craft_things/spoiled_card", kCardPlace);
        if (act.frame < kSetDown) return;
        // Slowing as it goes, it comes to rest in its place.
        const double slid = act.ease(kSetDown, kSlid);
        act.canvas.draw(kTemplet.item.art,
                        {.at = mix(laidDown, kTemplet.at, slid), .angle = 20 * act.arch(kSetDown, kSlid)});
    });
    const Point rim = kDustbin + Point{0, -22};
    if (act.frame >= kLetGo && act.frame < kInTheBin) {
        const double thrown = act.share(kLetGo, kInTheBin);
        const Point flying = mix(her.handAt(kRight), rim, thrown) - Point{0, 50 * act.arch(kLetGo, kInTheBin)};
        drawGlue(act, flying, mix(180.0, 360.0, thrown));
    } else if (act.frame >= kInTheBin && act.frame < kSinks) {
        drawGlue(act, rim + Point{0, 20 * act.ease(kInTheBin, kSinks)}, 6 * act.swing(4));
        act.canvas.draw("living_room/dustbin", kDustbin);
    }
    Pet cat = catInHerPlace(act.canvas);
    if (act.frame < 17) cat.leap(kCatLands, kCatSits, act.share(4, 16), 60);
    cat.mood(act.frame < 20 ? PetMood::Sad : PetMood::Calm).draw();
}

void throwsTheSpoiledCardAway(const Act& act) {
    constexpr Point kBetweenHerHands = kCardPlace + Point{0, -14};
    Person her = pemmi(act).face(act.frame < 20 ? faces::kCross : faces::kGlad).turn(0, 1);
    bentOver(act, her, 20);
    if (act.frame < 20) {
        const Point card = mix(kCardPlace, kBetweenHerHands, act.ease(1, 5));
        const double half = act.track({{4, 22}, {14, 11}}) + 2 * act.swing(4);
        // Still sitting up as she takes it, she picks it up at its near edge.
        her.reach(kLeft, her.reachable(kLeft, card - Point{half, 0}), Grip::Fist)
            .reach(kRight, her.reachable(kRight, card + Point{half, 0}), Grip::Fist);
        return drawBehindTable(act, her, [&] {
            if (act.frame >= 10)
                return act.canvas.draw("craft_things/crumpled_card",
                                       {.at = card, .angle = 20 * act.swing(4), .scale = 1.3});
            act.canvas.draw("craft_things/spoiled_card",
                            {.at = card, .angle = 8 * act.swing(4), .scale = half / 22, .stretch = 22 / half});
        });
    }
    drawBehindTable(act,
                    her.lookAt(kDustbin).hand(kLeft, act.path({{20, {-0.2, 0.5}}, {23, {1.2, -0.3}}}), Grip::Open));
    // The ball lands in the bin, and sinks into it.
    constexpr int kInTheBin = 28;
    const Point rim = kDustbin + Point{0, -20};
    if (act.frame < kInTheBin) {
        const Point ball =
            mix(kBetweenHerHands, rim, act.share(20, kInTheBin)) - Point{0, 62 * act.arch(20, kInTheBin)};
        act.canvas.draw("craft_things/crumpled_card", {.at = ball, .angle = -30.0 * act.frame, .scale = 1.3});
    } else if (act.frame < 32) {
        act.canvas.draw("craft_things/crumpled_card",
                        {.at = rim + Point{0, 5.0 * (act.frame - kInTheBin)}, .scale = 1.3});
        act.canvas.draw("living_room/dustbin", kDustbin);
    }
}

/// Twice round the stencil; then she puts the scissors and the stencil back, as far out as she can reach, and gives
/// them a push on to their places; and she holds the card up.
void cutsTheCardOut(const Act& act) {
    constexpr int kCut = 101;
    constexpr int kPutAway = 109;
    constexpr int kInTheirPlaces = 115;
    constexpr Point kScissorsInHand{-13, 2};
    constexpr Point kStencilInHand{-18, -6};
    const Point scissorsBack = kCutter.at + Point{8, -8};
    const Point stencilBack = kStencil.at + kStencilInHand;
    const bool snipping = act.during(4, 60) || act.during(70, kCut);
    const Point edge = act.path({{4, {26, 14}}, {30, {26, -12}}, {60, {0, -14}}, {70, {26, 14}}, {kCut, {2, 14}}});
    constexpr int kDone = 121;
    Person her = atWork(act, kDone);
    if (act.frame >= kPutAway) {
        // Where she let go of them, so that they slide on from there.
        const Point scissorsLeft = her.reachable(kRight, scissorsBack) + kScissorsInHand * kChildScale;
        const Point stencilLeft = her.reachable(kLeft, stencilBack) - kStencilInHand;
        const double slid = act.ease(kPutAway, kInTheirPlaces);
        // Up it goes, and down again, and she lets go of it and sits up.
        const Point card = kCardPlace - Point{0, 26 * act.arch(kPutAway, kDone - 3)};
        her.face(faces::kJoyful).turn(0);
        if (act.frame < kDone - 3) her.reach(kLeft, card - Point{22, 6}).reach(kRight, card + Point{22, -6});
        drawBehindTable(act, her, [&] {
            kStencil.item.draw(act.canvas, mix(stencilLeft, kStencil.at, slid));
            kCutter.item.draw(act.canvas, mix(scissorsLeft, kCutter.at, slid));
            act.canvas.draw("craft_things/card_cut", card);
        });
        sparkles(act.canvas, card, 40);
        return kGlue.draw(act.canvas);
    }
    const double away = act.ease(kCut, kPutAway);
    const bool shut = snipping && act.swing(6) < 0;
    // The scissors come from her chest, where they were handed to her, down to the card's edge; and when the card is
    // cut out, back towards where they lay, with the stencil beside them.
    const Point cutting = mix(kHandedToHer, kCardPlace + edge + Point{14, -4}, act.ease(1, 4));
    her.reach(kRight, her.reachable(kRight, mix(cutting, scissorsBack, away)));
    her.hold(kRight, shut ? Art("craft_things/cutter_shut") : kCutter.item.art,
             {.at = kScissorsInHand, .angle = mix(170.0, 180.0 + kCutter.item.how.angle, away)});
    Point stencil = kCardPlace;
    if (act.frame > kCut) {
        const Point hand = her.reachable(kLeft, mix(kCardPlace, kStencil.at, away) + kStencilInHand);
        her.reach(kLeft, hand, Grip::Fist);
        stencil = hand - kStencilInHand;
    }
    drawBehindTable(act, her, [&] {
        act.canvas.draw(act.frame < 86 ? kGreenPaper.item.art : Art("craft_things/card_cut"), kCardPlace);
        act.canvas.draw(kStencil.item.art,
                        {.at = stencil, .angle = kStencil.item.how.angle * away, .scale = mix(1.0, 0.92, away)});
        for (int scrap = 0; scrap < act.frame / 18; ++scrap) {
            act.canvas.draw("craft_things/scrap",
                            {.at = kCardPlace + Point{-34 - scrap % 2 * 9, 14 - scrap * 7}, .angle = 70.0 * scrap});
        }
    });
    kGlue.draw(act.canvas);
}

void spreadsGlue(const Act& act) {
    // Done, she stands the bottle up again and sets it down as far out as she can reach; a push, and it slides on to
    // its place.
    constexpr int kGlued = 20;
    constexpr int kLetGo = 23;
    constexpr int kInItsPlace = 25;
    constexpr Point kInHand{-10, 10};
    const Point nozzle = kCardPlace + Point{mix(-12.0, 12.0, act.share(4, kGlued)), 3 * act.swing(5)};
    // She takes the bottle at her chest, where it came to her, and tips it over the card, well below her face.
    const double tipped = act.ease(1, 4) - act.ease(kGlued, kLetGo);
    Person her = atWork(act, kInItsPlace);
    const Point setDown = her.reachable(kRight, kGlue.at - kInHand * kChildScale);
    const Point over = her.reachable(kRight, mix(kHandedToHer, nozzle + Point{24, -18}, act.ease(1, 4)));
    her.reach(kRight, mix(over, setDown, act.ease(kGlued, kLetGo)), act.frame < kLetGo ? Grip::Fist : Grip::Open);
    if (act.frame < kLetGo) {
        her.hold(kRight, kGlue.item.art,
                 {.at = kInHand,
                  .angle = mix(act.frame < kGlued ? -10.0 : 0.0, -140.0, tipped),
                  .scale = mix(1.1, 1.0, act.ease(kGlued, kLetGo))});
    }
    drawBehindTable(act, her, [&] {
        act.canvas.draw("craft_things/card_cut", kCardPlace);
        act.canvas.draw("craft_things/card_glued", {.at = kCardPlace, .alpha = act.share(4, 18)});
        if (act.frame >= kLetGo) {
            kGlue.item.draw(act.canvas, mix(setDown + kInHand * kChildScale, kGlue.at, act.ease(kLetGo, kInItsPlace)));
        }
    });
}

/// How she fixes a piece to the card once it is down.
enum class Fixing {
    Pats,     ///< Pats it fast with a flat hand.
    Fluffs,   ///< Plumps it up with the fingers of both hands.
    Smooths,  ///< Runs her hand along it, from one end to the other.
};

/// She lifts a piece up beside her head in the hand `with` to look at it, brings it down on a spot of the card, and
/// fixes it there; her other hand holds the card down.
Performance sticksOn(Art piece, Point spot, Art before, Art after, int frames, Fixing fixing, Side with) {
    return [=](const Act& act) {
        // She takes it at her chest, where it came to her, and has a look at it there before she lifts it.
        const double taken = 0.2 * frames;
        const double shown = 0.4 * frames;
        const double lands = 0.7 * frames;
        const Point on = kCardPlace + spot;
        Person her = atWork(act, frames);
        // Where she touches the card: as she sits up again at the end, her hands come up off it.
        const auto near = [&her](Side side, Point point) { return her.reachable(side, point); };
        // Beside her head, as high as her hand goes.
        const Point up = her.reachable(with, kPemmiFaceAtTable + Point{sign(with) * 58, -12});
        const Point hand = mix(up, on + Point{sign(with) * 6, -4}, act.ease(shown, lands));
        if (with == kLeft) her.reach(kRight, near(kRight, kCardPlace + Point{24, -8}));
        if (act.frame < shown) {
            // Up from her chest, so that it is not taken for being on the card already.
            const Point given = kPemmiFaceAtTable + Point{sign(with) * 30, 40};
            const Point raised = mix(given, up, act.ease(taken, shown));
            her.face(faces::kJoyful)
                .lookAt(raised)
                .reach(with, raised)
                .hold(with, piece, {.at = {sign(with) * 10, 4}, .scale = mix(0.9, 1.2, act.ease(taken, shown))});
        } else if (act.frame < lands) {
            her.reach(with, near(with, hand))
                .hold(with, piece, {.at = {sign(with) * 10, 4}, .scale = mix(1.2, 0.8, act.ease(shown, lands))});
        } else if (fixing == Fixing::Pats) {
            her.face(faces::kGlad).reach(kRight, near(kRight, hand - Point{0, 5 * std::abs(act.swing(6))}), Grip::Open);
        } else if (fixing == Fixing::Fluffs) {
            const double plump = 3 * act.swing(4);
            her.face(faces::kJoyful).tilt(8);
            her.reach(kLeft, near(kLeft, on + Point{-10 - plump, -6}), Grip::Fist)
                .reach(kRight, near(kRight, on + Point{10 + plump, -6}), Grip::Fist);
        } else {
            const double along = act.ease(lands, frames);
            her.face(faces::kIntent).reach(kRight, near(kRight, on + Point{mix(-30.0, 30.0, along), -5}), Grip::Open);
        }
        drawWithCard(act, her, act.frame < lands ? before : after);
        if (act.frame >= lands) sparkles(act.canvas, kCardPlace, 38);
    };
}

Person facingDad(const Act& act) {
    return pemmi(act).lookAt(kDadFace).face(faces::kGlad);
}

/// Her card is finished: she bounces in her seat and claps over it.
void clapsForHerCard(const Act& act) {
    drawBehindTable(act, pemmi(act).clap().turn(0.2, 0.6 - 0.5 * act.arch(1, 10)).lift(5 * std::abs(act.swing(5))));
    sparkles(act.canvas, kCardPlace, 36);
}

/// Glad to say yes, she bobs and waves up at Dad.
void answersDad(const Act& act) {
    Person her = facingDad(act).face(faces::kJoyful).talk().nodYes().lift(4 * std::abs(act.swing(8)));
    drawBehindTable(act, her.hand(kRight, {1.0 + 0.1 * act.swing(6), -0.55}, Grip::Open));
}

/// Between her tasks she follows what Dad does: she looks up as he comes in and waves as he goes. While the spilled
/// glue's place stands empty, its faint shadow shows where the spare bottle from the shelf goes.
void waitsAtTheTable(const Act& act) {
    const Clip& dad = act.level.clip("dad");
    Person her = pemmi(act);
    if (dad.isAt("dadcome")) {
        // Who is that? She sits up and turns to the door, and brightens once she sees him there, a hand up: hello!
        const int coming = dad.ticksOnFrame() + 1;
        const bool seen = coming >= 3;
        her.lookAt(kInTheDoorway + Point{0, -190}).lift(seen ? 5 : 2 * coming).turn(seen ? 0.5 : 0.2 * coming, 0);
        her.face(seen ? faces::kJoyful : faces::kCurious);
        if (seen) her.hand(kRight, {0.9, -0.45}, Grip::Open);
    }
    if (dad.isAt("dadgo")) {
        her.lookAt(kDadFace).face(faces::kGlad).wave(kRight).lift(5 * std::abs(act.swing(6))).tilt(8 * act.swing(6));
    }
    const bool glueGone = !act.level.clip("glue").visible && act.level.clip("glue1").visible;
    drawBehindTable(act, her, [&] {
        if (glueGone) act.canvas.draw(kGlue.item.art, {.at = kGlue.at, .alpha = 0.3});
    });
}

/// Listening to Dad, eager, or watching him blow her a kiss.
void watchesDad(const Act& act) {
    Person her = facingDad(act).tilt(5 * act.swing(30)).turn(0.6, -0.45 + 0.15 * act.arch(8, 20));
    // As he asks she sits up, all ears, and then nods with a smile: yes, she would like that.
    if (act.level.clip("dad").isAt("askcard")) {
        her.face(act.frame < 14 ? faces::kCurious : faces::kJoyful).lift(3 * act.ease(1, 6)).hands({0.5, 0.3});
        if (act.frame >= 14) her.nodYes();
    }
    // She watches him peep at her cards, and his kiss lands on her cheek: she holds it there, giggling.
    if (const Clip& dad = act.level.clip("dad"); dad.isAt("flyingkiss") && dad.ticksOnFrame() >= 11) {
        her.face(faces::kJoyful).turn(0.6, -0.2).tilt(8).reach(kRight, her.faceAt({24, 28}), Grip::Open);
    }
    drawBehindTable(act, her);
}

// While Pemmi eats her snack, the cat comes across to the low table, takes Pemmi's comb and mirror in her mouth, and
// runs off with them out of the room; then she comes back to her place. Ticks from the first bite.
constexpr int kSnackEaten = 45;       // The comb and the mirror leave the low table here.
constexpr int kBackOnHerTable = 112;  // And here the cat sits at her place again.
constexpr double kOnTheFloor = 474;
constexpr Point kOnTheLowTable{150, 400};
constexpr Point kBesideTheCraftTable{800, kOnTheFloor};
constexpr Point kOutOfTheRoom{1010, kOnTheFloor};

std::optional<int> ticksIntoTheSnack(const Clip& level) {
    const Clip& pemmi = level.clip("pemmi1");
    if (pemmi.isAt("eatkabab")) return pemmi.ticksOnFrame();
    const Clip& snack = level.clip("kabab");
    if (snack.currentFrame() != 3 || snack.ticksOnFrame() + kSnackEaten >= kBackOnHerTable) return {};
    return kSnackEaten + snack.ticksOnFrame();
}

/// Draws the cat on her errand, if she is on it, and says so.
bool runsOffWithTheComb(const Act& act, bool calling) {
    const std::optional<int> tick = ticksIntoTheSnack(act.level);
    if (!tick || *tick < 6) return false;
    const int t = *tick;
    const auto share = [t](double from, double to) { return std::clamp((t - from) / (to - from), 0.0, 1.0); };
    Pet cat(act.canvas, kCat, kCatSits, kCatScale);
    const Point offTheTable{kCatSits.x - 40, kOnTheFloor};
    const Point belowTheLowTable{kOnTheLowTable.x + 30, kOnTheFloor};
    if (t < 14)
        cat.leap(kCatSits, offTheTable, share(6, 14), 40);
    else if (t < 32)
        cat.run(offTheTable, belowTheLowTable, share(14, 32));
    else if (t < 38)
        cat.leap(belowTheLowTable, kOnTheLowTable, share(32, 38), 50);
    else if (t < kSnackEaten)
        cat = Pet(act.canvas, kCat, kOnTheLowTable, kCatScale).stand(Side::Left).crane({-14, 20});
    else if (t < 51)
        cat.leap(kOnTheLowTable, belowTheLowTable, share(kSnackEaten, 51), 30);
    else if (t < 84)
        cat.run(belowTheLowTable, kOutOfTheRoom, share(51, 84));
    else if (t < 100)
        cat.run(kOutOfTheRoom, kBesideTheCraftTable, share(84, 100));
    else
        cat.leap(kBesideTheCraftTable, kCatSits, share(100, kBackOnHerTable), 60);
    const bool carrying = t >= kSnackEaten && t < 84;
    if (carrying) cat.mood(PetMood::Glad).bite(kComb.item.art, {.at = {14, -2}, .angle = 8, .scale = 0.7});
    if (calling && !carrying) cat.call();
    cat.draw();
    if (carrying) act.canvas.draw(kMirror.item.art, {.at = cat.mouthAt() + Point{-2, 14}, .angle = 75, .scale = 0.5});
    return true;
}

int meowsSoFar(const Clip& level) {
    return dynamic_cast<const Step1_Zoppel&>(level).catMeows;
}

bool pemmiIsOnTheSofa(const Clip& level) {
    return !level.clip("pemmi1").isAt("blank");
}

/// Her first meow comes while Pemmi is still on the sofa, making plans: it is the glue bottle on the table, there for
/// the cards, that has caught her eye.
bool eyesTheGlue(const Clip& level) {
    return meowsSoFar(level) == 1 && pemmiIsOnTheSofa(level);
}

/// She gets up, stares over at the glue bottle, which glints, crouches low with her tail up, her rump wiggling as
/// before a leap, and meows at it, eager.
void stalksTheGlue(const Act& act) {
    const double up = act.ease(1, 6);
    Pet cat(act.canvas, kCat, kCatSits + Point{6, 0}, kCatScale);
    cat.stand(Side::Left).lean(-8 * up).crane({-10 * up, 4 * up}).mood(PetMood::Glad);
    const bool crouching = act.frame >= 8;
    if (crouching) cat.lift(-6 * act.ease(8, 12)).tilt(4 * act.swing(5));
    const bool calling = act.during(15, 23);
    if (calling) cat.call();
    cat.draw();
    if (calling) soundWaves(act.canvas, cat.mouthAt() - Point{16, 2}, 185);
    if (act.frame % 12 < 7) sparkles(act.canvas, kGlue.at + Point{0, -6}, 18);
}

/// A heart that she sends across the room, to hang over the head of whom she calls, and fade there.
void sendsAHeart(const Act& act, Point from, Point overTheHead) {
    constexpr int kOff = 6;
    constexpr int kThere = 18;
    if (act.frame < kOff) return;
    if (act.frame < kThere) {
        const double flown = act.ease(kOff, kThere);
        const Point at = mix(from, overTheHead, flown) - Point{0, 90 * act.arch(kOff, kThere)};
        return act.canvas.draw("signs/heart", {.at = at, .angle = 20 * act.swing(6), .scale = mix(0.9, 1.5, flown)});
    }
    const double fading = act.share(21, 26);
    act.canvas.draw("signs/heart", {.at = overTheHead, .scale = 1.5 + 0.4 * fading, .alpha = 1 - fading});
    sparkles(act.canvas, overTheHead, 26);
}

/// With Pemmi on the sofa, the cat calls across the room to her, or to Mom beside her, who look round at her; or
/// she sings along with the cartoon's tune when the television plays.
void callsAcrossTheRoom(const Act& act) {
    const CatsCall call = catsCall(act.level);
    Pet cat = catInHerPlace(act.canvas);
    if (call.to == Callee::Nobody) return cat.draw();  // Just before she sets off on her errand.
    if (call.to == Callee::Television) {
        // The tune comes over to her from the television, note by note, low over the craft table; she turns to
        // it and sings along, swaying, her eyes shut.
        const Point comesFrom{kCatSits.x - 190, kCatSits.y - 70};
        for (int note = 0; note < 3; ++note) {
            const int leaves = 1 + 6 * note;
            if (!act.during(leaves, leaves + 11)) continue;
            const double flown = act.share(leaves, leaves + 12);
            const Point at = mix(comesFrom, kCatSits + Point{-34, -74}, flown) + Point{0, 10 * act.swing(8)};
            act.canvas.draw("signs/note", {.at = at,
                                           .angle = 15 * act.swing(5 + note),
                                           .scale = 1.1,
                                           .alpha = 4 * act.arch(leaves, leaves + 12)});
        }
        cat.turn(-1).tilt(10 * act.swing(12)).crane({2 * act.swing(12), -4});
        if (act.frame >= 8) {
            cat.mood(PetMood::Dozing).call();
            floatUp(act.canvas, "signs/note", kCatSits + Point{-24, -96});
        }
        return cat.draw();
    }
    // Over the head on the side of the cat, below where their words stand.
    const Point overTheHead =
        call.to == Callee::Pemmi ? kPemmiFaceOnSofa + Point{34, -80} : kMomFaceOnSofa + Point{0, -96};
    if (call.to == Callee::Mom) {
        // She sits up and begs with both paws.
        cat.turn(-0.9).lift(7 * act.ease(1, 5));
        for (const Side side : kSides) cat.reach(side, cat.headAt({sign(side) * 12 - 4, 28 + 3 * act.swing(6)}));
    } else if (meowsSoFar(act.level) % 2 == 0) {
        // Up on all fours, tail high, she leans out towards the sofa.
        cat = Pet(act.canvas, kCat, kCatSits + Point{6, 0}, kCatScale);
        cat.stand(Side::Left).lean(-8 * act.ease(1, 5)).crane({-6 * act.ease(1, 5), -2});
    } else {
        // She waves a paw high up beside her head.
        cat.turn(-1).tilt(-6);
        cat.reach(Side::Left, cat.headAt({-32 + 5 * act.swing(8), -4 - 6 * act.arch(1, 13)}));
    }
    cat.mood(PetMood::Glad);
    if (act.during(3, 16)) cat.call();
    cat.draw();
    if (act.during(3, 16)) soundWaves(act.canvas, cat.mouthAt() - Point{16, 6}, 200);
    sendsAHeart(act, cat.mouthAt() + Point{-10, -10}, overTheHead);
}

/// She meows every so often, and each time differently, until she has shown all her ways.
void meows(const Act& act) {
    constexpr int kWays = 8;
    const int way = (meowsSoFar(act.level) + kWays - 1) % kWays;
    // Most of her ways end in the call; some begin with it.
    bool calling = act.during(14, 24);
    if (runsOffWithTheComb(act, calling)) return;
    if (eyesTheGlue(act.level)) return stalksTheGlue(act);
    if (pemmiIsOnTheSofa(act.level)) return callsAcrossTheRoom(act);
    Pet cat = catInHerPlace(act.canvas);
    switch (way) {
        case 0:  // She calls with her neck stretched up, then licks a paw clean.
            calling = act.during(5, 14);
            if (act.frame < 15) {
                cat.crane({0, -6 * act.arch(1, 15)});
            } else {
                cat.tilt(-12 * act.arch(15, 25)).crane({-2, 4 * act.arch(15, 25)}).mood(PetMood::Dozing).chew();
                cat.reach(Side::Right, cat.mouthAt() + Point{5, 7 - 3 * act.swing(4)});
            }
            break;
        case 1:  // She gets up, has a long stretch, and calls as she sits down again. She turns her back on the card
                 // bag beside her, so as to keep clear of it.
            if (act.frame < 15) {
                cat = Pet(act.canvas, kCat, kCatSits + Point{6, 0}, kCatScale);
                cat.stand(Side::Right).lean(-14 * act.arch(1, 15)).crane({4 * act.arch(1, 15), 6 * act.arch(1, 15)});
            }
            break;
        case 2:  // She nods off, wakes with a start, and calls.
            if (act.frame < 13) cat.tilt(22 * act.ease(1, 9)).crane({3, 9 * act.ease(1, 9)}).mood(PetMood::Dozing);
            if (act.during(13, 15)) cat.lift(6).mood(PetMood::Startled);
            break;
        case 3:  // She sits up and begs, paws in the air, to whoever is there.
            calling = act.during(5, 20);
            cat.lift(7 * act.arch(2, 24)).turn(-0.7);
            for (const Side side : kSides) {
                cat.reach(side, cat.headAt({sign(side) * 13 - 3, 30 + 2 * act.swing(8)}));
            }
            break;
        case 4:  // She waves a paw high up beside her head, hello to Pemmi over there, and calls; she is fond of her.
            cat.turn(-1);
            if (act.frame < 14) {
                cat.tilt(-6).crane({-2, -3});
                cat.reach(Side::Left, cat.headAt({-32 + 5 * act.swing(8), -2 - 8 * act.arch(1, 13)}));
            }
            floatUp(act.canvas, "signs/heart", kCatSits + Point{-34, -86});
            break;
        case 5:  // She creeps a paw out towards the glue bottle, which she upset before, and starts back from it.
            if (act.frame < 10) {
                const double out = act.ease(1, 8);
                cat.turn(-1).lean(-10 * out).crane({-10 * out, 6 * out});
                cat.reach(Side::Left, cat.headAt({-34 * out - 6, 32}));
            } else if (act.frame < 16) {
                cat.turn(-1).lift(6 * act.arch(10, 16)).mood(PetMood::Startled);
                bob(act.canvas, "signs/alarm", kCatSits + Point{-40, -92});
            }
            break;
        case 6:  // She leans out towards Pemmi and calls to her, twice, asking what the matter is.
            calling = act.during(4, 10) || act.during(15, 22);
            cat.turn(-1).tilt(-12 * act.ease(1, 4)).crane({-8 * act.ease(1, 4), 2});
            bob(act.canvas, "signs/question", kCatSits + Point{-46, -92});
            break;
        default:  // She yawns wide, eyes shut and paws out in front; then she turns to Pemmi and calls, fondly, or
                  // sings along with the television's tune once it plays.
            if (act.frame < 14) {
                cat.mood(PetMood::Dozing).call().crane({0, -5 * act.arch(1, 14)}).tilt(-6 * act.arch(1, 14));
                for (const Side side : kSides) cat.reach(side, cat.headAt({sign(side) * 16, 44}));
                return cat.draw();
            }
            cat.turn(-1).tilt(8 * act.swing(10));
            floatUp(act.canvas, act.level.clip("tv").currentFrame() == 2 ? Art("signs/note") : Art("signs/heart"),
                    kCatSits + Point{-70, -70});
            break;
    }
    if (!calling) return cat.draw();
    cat.mood(PetMood::Glad).call().draw();
    soundWaves(act.canvas, cat.mouthAt() - Point{22, 8}, 205);
}

}  // namespace

CatsCall catsCall(const Clip& level) {
    const Clip& cat = level.clip("cat");
    if (!cat.isAt("meow") || !pemmiIsOnTheSofa(level) || ticksIntoTheSnack(level) || eyesTheGlue(level)) return {};
    const int frame = cat.ticksOnFrame() + 1;
    switch (meowsSoFar(level) % 3) {
        case 1:
            if (level.clip("tv").currentFrame() == 2) return {Callee::Television, frame};
            break;
        case 2:
            if (!level.clip("mom2").isAt("blank")) return {Callee::Mom, frame};
            break;
        default:
            break;
    }
    return {Callee::Pemmi, frame};
}

Pet catInHerPlace(Canvas& canvas) {
    return Pet(canvas, kCat, kCatSits, kCatScale).turn(-0.4);
}

/// Whether Pemmi is busy over her card: cutting, gluing or sticking.
bool pemmiIsAtWork(const Clip& level) {
    const Clip& pemmi = level.clip("pemmi2");
    return pemmi.isAt("cutpaper") || pemmi.isAt("applyglue") || pemmi.isAt("sticktemplet") ||
           pemmi.isAt("stickribbon") || pemmi.isAt("stickstrip");
}

Acting actCat() {
    const auto sits = [](const Act& act) {
        if (runsOffWithTheComb(act, false)) return;
        Pet cat = catInHerPlace(act.canvas);
        // She watches Pemmi at work, craning over and cocking her head this way and that.
        if (pemmiIsAtWork(act.level)) cat.turn(-1).crane({-5, 4}).tilt(10 * act.swing(30));
        cat.draw();
    };
    return {{"normal", sits}, {"meow", meows}};
}

Acting actPemmiAtTable() {
    return standardPoses(pemmi, [](const Act& act, const Person& her) { drawBehindTable(act, her); }) +
           waitsOver({"normalcardb", "watchcardb", "tensecardb", "sobbingcardb", "crycardb"}, kBrownCard.item.art) +
           waitsOver({"normalcardgpaper", "watchcardgpaper", "tensecardgpaper", "sobbingcardgpaper", "crycardgpaper"},
                     kGreenPaper.item.art) +
           waitsOver(
               {"normalcardstencil", "watchcardstencil", "tensecardstencil", "sobbingcardstencil", "crycardstencil"},
               kGreenPaper.item.art, kStencil.item.art) +
           Acting{
               {"catcome", catUpsetsTheGlue},
               {"cattalk", tellsTheCatOff},
               {"catgoback", catSlinksBack},
               {"throwcard", throwsTheSpoiledCardAway},
               {"cutpaper", cutsTheCardOut},
               {"applyglue", spreadsGlue},
               {"sticktemplet", sticksOn(kTemplet.item.art, {}, "craft_things/card_glued", "craft_things/card_pasted",
                                         18, Fixing::Pats, kRight)},
               {"stickribbon", sticksOn(kRibbon.item.art, {-8, -8}, "craft_things/card_pasted",
                                        "craft_things/card_tied", 9, Fixing::Fluffs, kLeft)},
               {"stickstrip", sticksOn(kStrip.item.art, {4, 6}, "craft_things/card_tied", "craft_things/cards", 12,
                                       Fixing::Smooths, kRight)},
               {"normal", waitsAtTheTable},
               {"clap", clapsForHerCard},
               {"lookdad", watchesDad},
               {"sayok", answersDad},
               {"flyingkiss",
                [](const Act& act) {
                    Person her = pemmi(act);
                    if (act.frame < kHerKissArrives) {
                        her.blowKiss(kRight, kDadCatchesAKiss, act.share(1, kHerKissArrives));
                    } else {
                        // He has caught it: she laughs and waves.
                        her.lookAt(kDadFace).face(faces::kJoyful).wave(kRight);
                    }
                    drawBehindTable(act, her);
                }},
           };
}

}  // namespace zoppel::level1
