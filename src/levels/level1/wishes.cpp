// What the bubble shows: the very thing in the room, or a tiny scene.

#include "levels/level1/acting.hpp"
#include "levels/level1/layout.hpp"
#include "levels/level1/story.hpp"

namespace zoppel::level1 {
namespace {

constexpr Point kPemmiToTheRight = kPemmiFaceOnSofa + Point{48, -48};
constexpr Point kPemmiToTheLeft = kPemmiFaceOnSofa + Point{-42, -6};
constexpr Point kPemmiAtWork = kPemmiFaceAtTable + Point{40, -32};
constexpr Point kOverHerHeadAtWork{-40, -14};
constexpr Point kMomStanding = kMomFaceStanding + Point{32, 24};
constexpr Point kMomSeated = kMomFaceOnSofa + Point{32, -8};

void craftTable(Canvas& canvas) {
    const auto small = canvas.group({.scale = 0.2, .stretch = 1.3});
    canvas.draw("living_room/craft_top");
    canvas.draw("living_room/craft_front");
    canvas.draw("craft_things/glue", {.at = {70, -40}, .scale = 3});
    canvas.draw("craft_things/cutter", {.at = {-60, 0}, .scale = 2.6});
}

/// Pemmi on her way to the craft table.
void pemmiToTheCraftTable(Canvas& canvas) {
    {
        const auto there = canvas.group({.at = {20, 16}, .scale = 0.85});
        craftTable(canvas);
    }
    Person(canvas, kPemmi, {-26, 28}, 0.3).walk(Side::Right).face(faces::kGlad).draw();
    drawArrow(canvas, {-4, 12}, 0);
}

/// The arched doorway to the kitchen, with the kitchen counter beyond it.
void doorway(Canvas& canvas) {
    const auto arch = [&](double grown, Colour colour) {
        canvas.ellipse({0, -10}, 20 + grown, 20 + grown, colour);
        canvas.box({-20 - grown, -10, 40 + 2 * grown, 40 + grown}, colour);
    };
    canvas.line({-34, 31}, {34, 31}, 3, palette::kPlum);
    arch(palette::kOutline, palette::kPlum);
    arch(0, palette::kWhite);
    canvas.ellipse({0, -8}, 14, 14, {0xffe9a8});
    canvas.box({-14, -8, 28, 38}, {0xffe9a8});
    canvas.box({-14, 12, 28, 18}, {0xd9efe4});
    canvas.line({-14, 12}, {14, 12}, 3, palette::kWhite);
    canvas.draw("sofa_things/teapot", {.at = {2, 2}, .scale = 0.38});
}

/// The spare glue bottle, standing up on its shelf: that one, since the other is empty.
void spareGlueOnTheShelf(Canvas& canvas) {
    constexpr Rect kPlank{-26, 2, 52, 6};
    // Held up by a bracket under the middle, as the shelf on the wall is.
    canvas.line({0, kPlank.bottom()}, {0, kPlank.bottom() + 7}, 4, palette::kPlum);
    canvas.line({-8, kPlank.bottom()}, {0, kPlank.bottom() + 7}, 3, palette::kPlum);
    canvas.line({8, kPlank.bottom()}, {0, kPlank.bottom() + 7}, 3, palette::kPlum);
    canvas.box(kPlank.grown(palette::kOutline / 2 + 0.5), palette::kPlum);
    canvas.box(kPlank, {0xe8b06a});
    canvas.draw(kNewGlue.item.art, {.at = {0, -17}});
}

/// The craft table with the glue bottle's place on it, empty: a bottle's shadow where the spilled one stood.
void glueBottlesPlace(Canvas& canvas) {
    {
        const auto small = canvas.group({.at = {0, 14}, .scale = 0.3, .stretch = 1.2});
        canvas.draw("living_room/craft_top");
        canvas.draw("living_room/craft_front");
    }
    canvas.draw(kGlue.item.art, {.at = {0, -6}, .scale = 1.4, .alpha = 0.35});
}

/// Pemmi throws the spoiled card, and it flies into the bin.
void spoiledCardIntoTheBin(Canvas& canvas) {
    Person(canvas, kPemmi, {-26, 30}, 0.3)
        .face(faces::kWorried)
        .lookAt({30, 10})
        .hand(Side::Right, {0.9, -0.7}, Grip::Open)
        .draw();
    canvas.draw("living_room/dustbin", {.at = {28, 22}, .scale = 0.7});
    canvas.draw("craft_things/spoiled_card", {.at = {8, -22}, .angle = 18, .scale = 0.75});
    drawArrow(canvas, {27, -6}, 60);
}

/// The bag, and its shopping heaped large on the low table where it is unpacked.
void unpackTheBag(Canvas& canvas) {
    {
        const auto there = canvas.group({.at = {12, 22}, .scale = 0.72});
        thing("living_room/low_table")(canvas);
    }
    canvas.draw("sofa_things/shopping", {.at = {16, 0}, .scale = 0.8});
    canvas.draw("sofa_things/bag", {.at = {-32, -14}, .scale = 0.5});
    drawArrow(canvas, {-14, -26}, 20);
}

/// Is her teapot in the shopping bag? A finger taps the bag to look.
void lookInTheBag(Canvas& canvas) {
    canvas.draw("sofa_things/bag_empty", {.at = {-16, 8}, .scale = 0.95});
    canvas.draw("sofa_things/teapot", {.at = {24, -8}, .scale = 0.72});
    canvas.draw("signs/question", {.at = {36, -30}, .angle = 10 * canvas.sway(20), .scale = 0.8});
    drawTap(canvas, {-8, 12});
}

/// Mom in tears over the bitten cake.
void poorMom(Canvas& canvas) {
    drawPortrait(canvas, kMom, {.at = {-10, 6}, .scale = 0.74},
                 Face{.brows = Brows::Worried, .mouth = Mouth::Frown, .tears = true});
    canvas.draw("sofa_things/cake_bitten", {.at = {30, 12}, .scale = 0.65});
}

/// The cake and a cup are there, but where the teapot should stand beside them there is only its shadow, with a
/// question over it.
void cakeWithoutTea(Canvas& canvas) {
    canvas.draw("sofa_things/cake", {.at = {-30, 4}, .scale = 0.8});
    canvas.draw("sofa_things/cup", {.at = {-6, 16}, .scale = 1.0});
    canvas.draw("sofa_things/teapot", {.at = {22, 10}, .scale = 0.85, .alpha = 0.4});
    canvas.draw("signs/question", {.at = {28, -20}, .angle = 8 * canvas.sway(20), .scale = 0.8});
}

/// The cover, lifted a little off what is underneath.
void liftTheCover(Canvas& canvas) {
    canvas.draw("sofa_things/tea_set", {.at = {0, 14}, .scale = 0.9});
    canvas.draw("sofa_things/cover", {.at = {-6, -12 - 3 * std::abs(canvas.sway(16))}, .angle = -14, .scale = 0.8});
    drawArrow(canvas, {30, -14}, -90);
}

}  // namespace

void drawMomFetchingTheTeaSet(Canvas& canvas) {
    {
        const auto there = canvas.group({.at = {24, -2}, .scale = 0.95});
        doorway(canvas);
    }
    Person(canvas, kMom, {-22, 30}, 0.21).walk(Side::Right).face(faces::kGlad).draw();
    drawArrow(canvas, {2, 14}, 0);
}

BubbleDef wishes() {
    const Vignette sofa = thing("living_room/sofa");
    const Vignette lowTable = thing("living_room/low_table");
    return {
        .className = "pem_hintcopy_462",
        .at = {398, 132},
        .thoughts =
            {
                {"h_comb", kPemmiToTheRight, thing(kComb.item.art, -10)},
                {"h_mirror", kPemmiToTheRight, thing(kMirror.item.art, 35)},
                {"h_pemmi", kPemmiToTheRight, pemmiToTheCraftTable},
                {"h_browncard", kPemmiAtWork, thing(kBrownCard.item.art, -5)},
                {"h_templet", kPemmiAtWork, thing(kTemplet.item.art)},
                {"h_glue1", kPemmiAtWork, errand(spareGlueOnTheShelf, glueBottlesPlace)},
                {"h_pemmi1", kPemmiAtWork, spoiledCardIntoTheBin},
                {"h_gpaper", kPemmiAtWork, thing(kGreenPaper.item.art, 3)},
                {"h_stencil", kPemmiAtWork, thing(kStencil.item.art, -3)},
                {"h_cutter", kPemmiAtWork, thing(kCutter.item.art, -24)},
                {"h_glue", kPemmiAtWork, thing(kGlue.item.art, 10)},
                {"h_templet1", kPemmiAtWork, thing(kTemplet.item.art)},
                {"h_ribbon", kPemmiAtWork, thing(kRibbon.item.art)},
                {"h_strip", kPemmiAtWork, thing(kStrip.item.art, -24)},
                // With Dad in the doorway, her wishes float right over her head, not on his side of her.
                {"h_cards", kPemmiAtWork, errand(thing("craft_things/cards"), thing("craft_things/card_bag")),
                 kOverHerHeadAtWork},
                {"h_cardbag", kPemmiAtWork, errand(thing("craft_things/card_bag_full"), headOf(kDad)),
                 kOverHerHeadAtWork},
                {"h_sofapemmi", kPemmiAtWork, errand(headOf(kPemmi), sofa)},
                {"h_remote", kPemmiToTheRight, thing(kRemote.item.art, 35)},
                {"h_kabab", kPemmiToTheRight, thing(kKabab.item.art, -24)},
                {"h_mom", kMomStanding, errand(headOf(kMom), sofa)},
                {"h_shopbag", kMomSeated, errand(thing("sofa_things/bag"), lowTable)},
                {"h_stuff", kMomSeated, unpackTheBag},
                {"h_cake", kMomSeated, errand(thing(kCake.item.art), headOf(kPemmi))},
                {"h_think", kPemmiToTheLeft, poorMom},
                {"thinkcake", kPemmiToTheLeft, cakeWithoutTea},
                {"h_findset", kPemmiToTheLeft, lookInTheBag},
                {"h_mom1", kMomSeated, drawMomFetchingTheTeaSet},
                {"h_mom2", kMomStanding, errand(headOf(kMom), sofa)},
                {"h_removecover", kMomSeated, liftTheCover},
                {"h_set", kMomSeated, errand(thing("sofa_things/tea_set"), headOf(kPemmi))},
            },
    };
}

}  // namespace zoppel::level1
