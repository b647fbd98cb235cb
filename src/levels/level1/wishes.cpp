// What the bubble shows: the very thing in the room, or a tiny scene.

#include "levels/level1/acting.hpp"
#include "levels/level1/layout.hpp"
#include "levels/level1/story.hpp"

namespace zoppel::level1 {
namespace {

constexpr Point kPemmiToTheRight = kPemmiFaceOnSofa + Point{48, -48};
constexpr Point kPemmiToTheLeft = kPemmiFaceOnSofa + Point{-42, -6};
constexpr Point kPemmiAtWork = kPemmiFaceAtTable + Point{40, -32};
constexpr Point kMomStanding = kMomFaceStanding + Point{32, 24};
constexpr Point kMomSeated = kMomFaceOnSofa + Point{32, -8};

void craftTable(Canvas& canvas) {
    const auto small = canvas.group({.scale = 0.2, .stretch = 1.3});
    canvas.draw("living_room/craft_top");
    canvas.draw("living_room/craft_front");
    canvas.draw("craft_things/glue", {.at = {70, -40}, .scale = 3});
    canvas.draw("craft_things/cutter", {.at = {-60, 0}, .scale = 2.6});
}

void kitchen(Canvas& canvas) {
    canvas.box({-25, -28, 50, 60}, palette::kPlum, 14);
    canvas.box({-22, -25, 44, 54}, {0xfff3cf}, 11);
    canvas.draw("sofa_things/teapot", {.at = {0, 6}, .scale = 0.72});
}

void lookInTheBag(Canvas& canvas) {
    canvas.draw("sofa_things/bag_empty", {.at = {-14, 6}, .scale = 0.85});
    canvas.draw("sofa_things/teapot", {.at = {25, 12}, .scale = 0.6});
    canvas.draw("signs/question", {.at = {22, -17}, .angle = 10 * canvas.sway(20), .scale = 0.8});
}

void poorMom(Canvas& canvas) {
    drawPortrait(canvas, kMom, {.at = {-12, 8}, .scale = 0.62}, faces::kWorried);
    canvas.draw("sofa_things/cake_bitten", {.at = {28, 6}, .scale = 0.75});
}

void cakeWithoutTea(Canvas& canvas) {
    canvas.draw("sofa_things/cake", Point{-24, 4});
    canvas.draw("sofa_things/teapot", {.at = {20, 10}, .scale = 0.8, .alpha = 0.55});
    canvas.draw("signs/question", {.at = {16, -18}, .scale = 0.8});
}

void liftTheCover(Canvas& canvas) {
    canvas.draw("sofa_things/covered_set", Point{0, 8});
    drawArrow(canvas, {26, -22}, -90);
}

}  // namespace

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
                {"h_pemmi", kPemmiToTheRight, errand(headOf(kPemmi), craftTable)},
                {"h_browncard", kPemmiAtWork, thing(kBrownCard.item.art, -5)},
                {"h_templet", kPemmiAtWork, thing(kTemplet.item.art)},
                {"h_glue1", kPemmiAtWork, thing(kNewGlue.item.art, 10)},
                {"h_pemmi1", kPemmiAtWork, errand(thing("craft_things/spoiled_card"), thing("living_room/dustbin"))},
                {"h_gpaper", kPemmiAtWork, thing(kGreenPaper.item.art, 3)},
                {"h_stencil", kPemmiAtWork, thing(kStencil.item.art, -3)},
                {"h_cutter", kPemmiAtWork, thing(kCutter.item.art, -24)},
                {"h_glue", kPemmiAtWork, thing(kGlue.item.art, 10)},
                {"h_templet1", kPemmiAtWork, thing(kTemplet.item.art)},
                {"h_ribbon", kPemmiAtWork, thing(kRibbon.item.art)},
                {"h_strip", kPemmiAtWork, thing(kStrip.item.art, -24)},
                {"h_cards", kPemmiAtWork, errand(thing("craft_things/cards"), thing("craft_things/card_bag"))},
                {"h_cardbag", kPemmiAtWork, errand(thing("craft_things/card_bag_full"), headOf(kDad))},
                {"h_sofapemmi", kPemmiAtWork, errand(headOf(kPemmi), sofa)},
                {"h_remote", kPemmiToTheRight, thing(kRemote.item.art, 35)},
                {"h_kabab", kPemmiToTheRight, thing(kKabab.item.art, -24)},
                {"h_mom", kMomStanding, errand(headOf(kMom), sofa)},
                {"h_shopbag", kMomSeated, errand(thing("sofa_things/bag"), lowTable)},
                {"h_stuff", kMomSeated, errand(thing("sofa_things/shopping"), lowTable)},
                {"h_cake", kMomSeated, errand(thing(kCake.item.art), headOf(kPemmi))},
                {"h_think", kPemmiToTheLeft, poorMom},
                {"thinkcake", kPemmiToTheLeft, cakeWithoutTea},
                {"h_findset", kPemmiToTheLeft, lookInTheBag},
                {"h_mom1", kMomSeated, errand(headOf(kMom), kitchen)},
                {"h_mom2", kMomStanding, errand(headOf(kMom), sofa)},
                {"h_removecover", kMomSeated, liftTheCover},
                {"h_set", kPemmiToTheLeft, thing("sofa_things/tea_set")},
            },
    };
}

}  // namespace zoppel::level1
