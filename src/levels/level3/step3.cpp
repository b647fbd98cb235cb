// The bedroom, from the back to the front.

#include "levels/level3/step3.hpp"

#include "levels/level3/acting.hpp"
#include "levels/level3/layout.hpp"
#include "levels/level3/story.hpp"
#include "runtime/stage.hpp"

namespace zoppel {
namespace {

using namespace level3;

constexpr int kTicksToAMeow = 150;
constexpr int kRubsToWipe = 8;
constexpr Point kWhereTheBrushIsHandedOver{188, 295};

ClipDef dressOnTheBed() {
    return ClipDef("beddress").still().look(drawDressOnTheBed).area(Rect::around({}, 64, 40));
}

/// Frame 1 as it was bought, frame 2 loaded with powder.
ClipDef brushOnTheFinger() {
    const auto look = [](Canvas& canvas, const Clip& brush) {
        const auto swinging = canvas.group({.angle = 4 * canvas.sway(24), .scale = 1.2});
        canvas.draw(brush.currentFrame() == 2 ? "dressing_things/brush_loaded" : "dressing_things/brush",
                    kBrush.item.how);
    };
    return ClipDef("Dbrush", 2).still().look(look).area(Rect::around({}, kFingerSize, kFingerSize));
}

/// The guide does not point at the tissue, so while Pemmi wants it, it pops up out of its box, wiggling, and
/// twinkles.
ClipDef tissueInItsBox() {
    const auto look = [](Canvas& canvas, const Clip& tissue) {
        const Level* level = tissue.ancestor<Level>();
        const bool wanted = level && level->hint.asksFor("h_tissue");
        const double up = wanted ? 8 * std::abs(canvas.sway(28)) : 0;
        {
            const auto wiggling = canvas.group({.at = {0, 8}, .angle = wanted ? 9 * canvas.sway(14) : 0});
            kTissue.item.draw(canvas, {0, -8 - up});
        }
        if (wanted) sparkles(canvas, {0, -12}, 34);
    };
    return ClipDef("item", 3).still().look(look, 1).area(Rect::around({}, kFingerSize, kFingerSize), 1);
}

/// Small and hanging below the jewellery box, the necklace twinkles while Pemmi wishes for it, so that it is found.
ClipDef twinklesWhileWanted(std::string_view wish, double radius) {
    const auto look = [wish, radius](Canvas& canvas, const Clip& twinkle) {
        const Level* level = twinkle.ancestor<Level>();
        if (level && level->hint.asksFor(wish)) sparkles(canvas, {}, radius);
    };
    return ClipDef("twinkle").still().look(look);
}

/// Where somebody carried is to be set down on the rug: while she, or he, is on the finger for that wish, a soft
/// patch of light on the floor there, breathing, so that the place reads as well as the guide pointing at it.
ClipDef placeOnTheRug(std::string_view carried, std::string_view wish, double radius) {
    const auto look = [carried, wish, radius](Canvas& canvas, const Clip& spot) {
        const Level* level = spot.ancestor<Level>();
        if (!level || !level->carries(carried) || level->hint.demand() != wish) return;
        const double breath = 1 + 0.08 * canvas.sway(30);
        canvas.ellipse({}, radius * breath + 4, radius * 0.3 * breath + 3, Colour{0xffffff}.faded(0.45));
        canvas.ellipse({}, radius * breath, radius * 0.3 * breath, Colour{0xffffff}.faded(0.7));
    };
    return ClipDef("spot").still().look(look);
}

}  // namespace

Step3_Zoppel::Step3_Zoppel(Stage& theStage, Game& theGame) : Level(theStage, theGame, parameters()) {
    place(kUnnamed, backdrop(kBedroom));
    buildDressingCorner();
    buildBedSide();
    placeCarriedThings();
    rules = level3::rules();
}

void Step3_Zoppel::buildDressingCorner() {
    place(kUnnamed, scenery("bedroom/jewellery_box"), kJewelleryBox);
    placeItem("necklase", kNecklace);
    place(kUnnamed, twinklesWhileWanted("h_necklase", 22), kNecklace.at + Point{2, 16});
    placeItem("earring", kEarring);

    place(kUnnamed, scenery("bedroom/dressing_table"), kDressingTable);
    place("makeupbox", makeUpBox(), kMakeUpBox);
    placeItem("lipstick", kLipstick);
    // The bottle stays where it stands: she paints her nails at her place, and nobody carries it off.
    place("nailpaint", kNailPaint.item.home(), kNailPaint.at);
    place("brush", kBrush.item.home(), kBrush.at);
    placeCopy("Dbrush", brushOnTheFinger());

    place(kUnnamed, scenery("bedroom/stool"), kStool);
    place("pemmi1", pemmiOnStool());
}

void Step3_Zoppel::buildBedSide() {
    place(kUnnamed, scenery("bedroom/nightstand"), kNightstand);
    place("tiera", tiaraOnTheNightstand(), kTiara.at);
    place("cat1", catOnTheNightstand());
    place(kUnnamed, scenery("bedroom/bed"), kBed);
    place("beddress", dressOnTheBed(), kBedDress);
    place("cat2", catOnTheBed());
    place("dog1", dogAtTheBed());

    place("mom1", mom());
    place("falldress", dressOnTheFloor(), kDressOnTheFloor);
    place("dog2", dogJumpingAbout());
    place(kUnnamed, placeOnTheRug("Ddog", "h_dog1", 34), kDogByPemmi + Point{0, 2});
    placeArea("placedog3", kDogByPemmiArea);
    place("dog3", dogByPemmi());
    place(kUnnamed, placeOnTheRug("Dbaby", "h_pemmi", 44), kPemmiStands + Point{0, 2});
    placeArea("placepemmi2", kPemmiPlaceArea);
    place("pemmi2", pemmiByTheDog());

    place(kUnnamed, scenery("bedroom/toy_chest"), kToyChest);
    place(kUnnamed, scenery("bedroom/plate"), kCookie.at + Point{0, 4});
    place(kUnnamed, scenery("bedroom/gift_box"), kCatsTiara.at + Point{0, 6});
    place(kUnnamed, scenery("bedroom/tissue_box"), kTissue.at + Point{0, 8});
    placeItem("gloves", kGloves);
    placeItem("bow", kBow);
    placeItem("cookie", kCookie);
    placeItem("tiera1", kCatsTiara);
    place("tissue", tissueInItsBox(), kTissue.at);
    placeCopy("Dtissue", kTissue.item.copy());
    placeItem("shoes", kShoes);
}

void Step3_Zoppel::placeCarriedThings() {
    const auto pemmi = [](Canvas& canvas) {
        Person(canvas, kPemmi, {}, kChildScale).wear({.nails = true}).dangle().draw();
    };
    const auto razDangling = [](Canvas& canvas) {
        Pet(canvas, kRaz, {}, kDogScale).dangle().mood(PetMood::Glad).draw();
    };
    placeCopy("Dbaby", painted(pemmi).area(Rect::around({}, 90, 130)));
    placeCopy("Ddog", painted(razDangling).area(Rect::around({}, 70, 80)));
    placeCopy("Ddress", Item{.art = "dressing_things/new_dress", .size = {60, 80}}.copy());
    placeCopy("Dstick", Item{.art = "pemmi/wand", .how = {.angle = 20}}.copy());
    placeCopy("Dtiera", Item{.art = kTiara.item.art}.copy());
    // Picked up off the floor, the dress hangs from the finger by its shoulders.
    placeCopy("Dfalldress", Item{.art = "dressing_things/bed_dress", .size = {64, 48}, .how = {.scale = 1.3}}.copy());
}

void Step3_Zoppel::begin() {
    showHint("h_nailpaint");
    clip("tiera").gotoAndStop(3);
}

void Step3_Zoppel::SetHand() {
    Level::SetHand();
    // While she wants the tissue, the bubble shows how to rub with it, as soon as it is in hand.
    if (carries("Dtissue") && hint.asksFor("h_tissue")) hint.showNow("h_move");
}

void Step3_Zoppel::setTweenValue() {
    // The tissue is not put back while it is wanted: it stays on the finger until her lips are clean.
    const std::string_view demand = hint.demand();
    if (carries("Dtissue") && (demand == "h_tissue" || demand == "h_move")) return;
    Level::setTweenValue();
}

void Step3_Zoppel::onMove(const Event& /*move*/) {
    if (!carries("Dtissue") || !hint.asksFor("h_move")) return;
    const Node* face = find("pemmi2.pemmihit");
    if (!face || !face->hitTestPoint(stage.pointer())) return;
    if (++moveTimer < kRubsToWipe) return;

    moveTimer = 0;
    Node* dirt = find("pemmi2.lipbaby.dirt");
    if (dirt) dirt->alpha -= 1.0;
    // Should her lips not be in view at all, there is nothing left to wipe, and the story goes on.
    if (dirt && dirt->alpha > 0) return;
    hint.hide();
    hand.gotoAndStop(1);  // As on every wish that comes true: the guide that showed where to rub goes.
    playEffects("laugh");
    clip("pemmi2").gotoAndStop("liplaugh");
    removeDragObject();
    updateScoreBar();
}

void Step3_Zoppel::attachBrusher() {
    isClickable = false;
    clip("makeupbox").gotoAndStop(1);
    Clip& brush = clip("Dbrush");
    brush.position = kWhereTheBrushIsHandedOver;
    brush.gotoAndStop(2);
    startCarrying(brush, nullptr);
    hint.showNow("h_brush1");
}

void Step3_Zoppel::petReaction() {
    if (!due(petresponseTime, kTicksToAMeow)) return;
    if (Clip& cat = clip("cat1"); cat.isAt("normal")) return cat.gotoAndStop("meow");
    if (Clip& cat = clip("cat2"); cat.isAt("normalcrown")) cat.gotoAndStop("meowcrown");
}

}  // namespace zoppel
