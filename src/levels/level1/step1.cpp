// The living room, from the back to the front.

#include "levels/level1/step1.hpp"

#include <algorithm>
#include <array>

#include "levels/level1/acting.hpp"
#include "levels/level1/layout.hpp"
#include "levels/level1/story.hpp"

namespace zoppel {
namespace {

using namespace level1;

constexpr int kTicksToAMeow = 150;

/// Mom's shopping comes down on the low table in a heap, which is then spread out, one thing hopping to its place
/// after another, so that nothing is simply there. The cake, which lies nearest, is left till last.
struct FromTheHeap {
    std::string_view name;
    Point inTheHeap;  ///< From where the heap was put down.
};
constexpr std::array kSpreadOut{FromTheHeap{"cakepop", {10, -14}}, FromTheHeap{"dress", {-14, -8}},
                                FromTheHeap{"cups", {-6, 8}},      FromTheHeap{"princess", {2, -20}},
                                FromTheHeap{"cookies", {-16, 6}},  FromTheHeap{"cake", {8, 2}}};
constexpr int kEachAfter = 3;  ///< Ticks between one thing's hop and the next.
constexpr int kHop = 8;
constexpr int kAllSpreadOut = kEachAfter * (static_cast<int>(kSpreadOut.size()) - 1) + kHop;

ClipDef television() {
    const auto cartoon = [](Canvas& canvas, const Clip&) {
        const Point at = kTvScreen - kTv + Point{22 * canvas.sway(70), 6 - 12 * std::abs(canvas.sway(20))};
        canvas.draw("living_room/tv_duck",
                    {.at = at, .angle = 14 * canvas.sway(20, 0.2), .flip = canvas.sway(70, 0.25) < 0});
    };
    return ClipDef("tv").still().picture("living_room/tv", 1).picture("living_room/tv_on", 2).look(cartoon, 2);
}

/// Frame 1: not home yet; 2: on the table; 4: emptied.
ClipDef bagwithstuffontable_267() {
    const auto look = [](Canvas& canvas, const Clip& bag) {
        Item{.art = bag.currentFrame() == 2 ? Art("sofa_things/bag") : Art("sofa_things/bag_empty")}.draw(canvas);
    };
    return ClipDef("bagwithstuffontable_267")
        .still()
        .look(look, {2, 4})
        .area(Rect::around({}, 60, 68), {2, 4})
        .at(2, takesPresses(true));
}

/// Frame 1: empty; 2: with the cards in it; 3: taken.
ClipDef cardbag_459() {
    const auto look = [](Canvas& canvas, const Clip& bag) {
        Item{.art = bag.currentFrame() == 1 ? Art("craft_things/card_bag") : Art("craft_things/card_bag_full")}.draw(
            canvas);
    };
    return ClipDef("cardbag_459")
        .still()
        .look(look, {1, 2})
        .area(Rect::around({}, 56, 58), {1, 2})
        .at(1, takesPresses(false))
        .at(2, takesPresses(true))
        .at(3, takesPresses(false));
}

/// The card in the making. The frame after its last label is the empty place, while the cards are carried.
ClipDef cardInTheMaking() {
    return ClipDef("gcard", 6)
        .still()
        .label(1, "gpaper")
        .picture("craft_things/card_cut", 1)
        .label(2, "withglue")
        .picture("craft_things/card_glued", 2)
        .label(3, "withtemplet")
        .picture("craft_things/card_pasted", 3)
        .label(4, "withribbon")
        .picture("craft_things/card_tied", 4)
        .label(5, "withstrip")
        .picture("craft_things/cards", 5);
}

ClipDef partyThing(Art art) {
    return painted([art](Canvas& canvas) { Item{.art = art}.draw(canvas); });
}

/// Mom is asked to fetch the tea set, as Pemmi will wish it later. The lower right is left free for the guide's finger.
void drawErrand(Canvas& canvas, const Clip& /*button*/) {
    const auto small = canvas.group({.at = {-6, -8}, .scale = 0.64});
    drawMomFetchingTheTeaSet(canvas);
}

}  // namespace

Step1_Zoppel::Step1_Zoppel(Stage& theStage, Game& theGame) : Level(theStage, theGame, parameters()) {
    place(kUnnamed, backdrop(kLivingRoom));
    buildSofaSide();
    buildCraftSide();
    placeCarriedPeople();
    place("btnIcon", iconButton("Symbol10i_495", drawErrand, 32), kIconButton);
    rules = level1::rules();
}

void Step1_Zoppel::buildSofaSide() {
    place("tv", television(), kTv);
    place(kUnnamed, scenery("living_room/sofa"), kSofa);
    place("pemmi1", pemmiOnSofa());
    place("mom2", momOnSofa());
    place("mom1", momComingAndGoing());
    place("mom3", momLeaving());
    place("dad", dad());
    placeArea("placesofapemmi", kPemmiOnSofaArea);
    placeArea("placesofamom", kMomOnSofaArea);
    placeArea("placemom", kDoorwayArea);

    place(kUnnamed, scenery("living_room/low_table"), kLowTable);
    place(kUnnamed, scenery("sofa_things/plate"), kKabab.at + Point{0, 5});
    placeArea("tablehit", Rect::around(kLowTable, 300, 84));
    placeItem("comb", kComb);
    placeItem("mirror1", kMirror);
    placeItem("remote", kRemote);
    placeCopy("Dkabab", kKabab.item.copy());
    place("kabab", kKabab.item.home().child(kUnnamed, kababbgo_316(), 3), kKabab.at);

    place("dress", partyThing("sofa_things/dress"), {168, 372});
    place("princess", partyThing("sofa_things/princess"), {214, 370});
    place("cakepop", partyThing("sofa_things/cakepop"), {316, 366});
    place("cookies", partyThing("sofa_things/cookies"), {168, 416});
    place("cups", partyThing("sofa_things/cups"), {213, 414});
    place("bag", bagwithstuffontable_267(), kShoppingBag);
    placeItem("cake", kCake);
    // Hidden until it is put down, the shopping waits in its heap.
    for (const FromTheHeap& thing : kSpreadOut) {
        Clip& there = clip(thing.name);
        there.lift = kShoppingPutDown + thing.inTheHeap - there.position;
    }
}

void Step1_Zoppel::buildCraftSide() {
    place(kUnnamed, scenery("living_room/chair"), {kPemmiAtTable.x, 360});
    place(kUnnamed, scenery("living_room/craft_top"), kCraftTable);
    place("pemmi2", pemmiAtTable());
    place("table1", scenery("living_room/craft_front"), kCraftTable);
    place("dustbin", scenery("living_room/dustbin"), kDustbin);
    placeArea("placepemmi", kPemmiAtTableArea);

    place("browncard1", scenery("craft_things/spoiled_card"), kCardPlace);
    place("gcard", cardInTheMaking(), kCardPlace);
    placeArea("placecard", Rect::around(kCardPlace, 78, 50));
    placeArea("placecardbag", Rect::around(kCardBag, 56, 58));
    place("cardbag", cardbag_459(), kCardBag);
    placeCopy("Dcard", Item{.art = "craft_things/cards"}.copy());
    placeCopy("Dcardbag", Item{.art = "craft_things/card_bag_full"}.copy());

    placeItem("glue", kGlue);
    placeItem("glue1", kNewGlue);
    placeItem("browncard", kBrownCard);
    placeItem("greenpaper", kGreenPaper);
    placeItem("stencil", kStencil);
    placeItem("cutter", kCutter);
    placeItem("templet", kTemplet);
    placeItem("ribbon", kRibbon);
    placeItem("strip", kStrip);
    // Last, so that running about the room the cat passes in front of what lies on the tables.
    place("cat", cat());
}

void Step1_Zoppel::placeCarriedPeople() {
    const auto pemmi = [](Canvas& canvas) { Person(canvas, kPemmi, {}, kChildScale).dangle().draw(); };
    const auto mom = [](Canvas& canvas, const Clip& copy) {
        Person carried(canvas, kMom, {}, kGrownUpScale);
        // Empty-handed she keeps her hands on her hips, so that an arm flung out does not fall across whoever she
        // is carried past.
        carried.dangle().handsOnHips();
        if (copy.currentFrame() == 2) carried = withShopping(carried);
        if (copy.currentFrame() == 3) carried = withCoveredSet(carried);
        carried.draw();
    };
    placeCopy("Dbaby", painted(pemmi).area(Rect::around({}, 90, 130)));
    placeCopy("Dmom", ClipDef("Dmom", 3).still().look(mom).area(Rect::around({}, 80, 220)));
    placeCopy("Dshopbag", Item{.art = "sofa_things/bag", .size = {60, 68}}.copy());
    placeCopy("Dstuff", Item{.art = "sofa_things/shopping", .size = {70, 56}}.copy());
    placeCopy("Dset", Item{.art = "sofa_things/tea_set", .size = {80, 52}}.copy());
}

void Step1_Zoppel::catReaction() {
    Clip& theCat = clip("cat");
    if (!due(catresponseTime, kTicksToAMeow) || !theCat.isAt("normal")) return;
    ++catMeows;
    theCat.gotoAndStop("meow");
}

void Step1_Zoppel::spreadOutTheShopping() {
    if (!clip("dress").visible || unpackedFor >= kAllSpreadOut) return;
    ++unpackedFor;
    for (std::size_t order = 0; order < kSpreadOut.size(); ++order) {
        Clip& thing = clip(kSpreadOut[order].name);
        const int start = kEachAfter * static_cast<int>(order);
        const double hopped = std::clamp(static_cast<double>(unpackedFor - start) / kHop, 0.0, 1.0);
        const double along = hopped * hopped * (3 - 2 * hopped);
        const double arch = 4 * hopped * (1 - hopped);
        const Point heap = kShoppingPutDown + kSpreadOut[order].inTheHeap - thing.position;
        thing.lift = heap * (1 - along) - Point{0, 30 * arch};
        thing.rotation = (order % 2 == 0 ? 16 : -16) * arch;
    }
}

}  // namespace zoppel
