// The kitchen, from the back to the front.

#include "levels/level2/step2.hpp"

#include "levels/level2/acting.hpp"
#include "levels/level2/layout.hpp"
#include "levels/level2/story.hpp"
#include "runtime/stage.hpp"

namespace zoppel {
namespace {

using namespace level2;

// The x that takes the name tip off the stage. The tip is hidden by moving it here, not by hiding
// its clip, so code that shows it must set its position again.
constexpr double kParked = -1000;

/// Frame 1: shut; 2: open, with the garden behind it. Shut just as Pemmi has her strawberry, it swings to on its
/// hinge before her eyes.
ClipDef door() {
    // kDoorArea is measured on the stage, but a clip's area counts from the clip's own spot, so
    // kDoor is taken off.
    const Rect area{kDoorArea.x - kDoor.x, kDoorArea.y - kDoor.y, kDoorArea.width, kDoorArea.height};
    const auto shut = [](Canvas& canvas, const Clip& door) {
        // She is looked up at each drawing through the parent, because the door is placed long
        // before pemmi4 exists.
        const Clip& pemmi = door.ancestor<Clip>()->clip("pemmi4");
        const double swung =
            pemmi.isAt("Expnormalsberry") ? std::min(1.0, pemmi.ticksOnFrame() / double(kDoorSwingsShut)) : 1;
        // Staying open for the first three tenths also keeps the width below away from zero. At
        // 0.3 it is 0.09 * 2.4, about 0.22, so 1 / width stays under 5.
        if (swung < 0.3) return canvas.draw("kitchen/door_open");
        // Seen edge on at first, it widens about the hinge at its left until it fills the frame.
        const double width = swung * swung * (3 - 2 * swung);
        // Moving left by half of the missing width holds the left edge still. At width 0.5 the
        // middle is a quarter of the door to the left, and the half-wide picture still begins at
        // the hinge. The stretch cancels the scale in the other direction, so only the width
        // changes.
        canvas.draw("kitchen/door_shut",
                    {.at = {-(1 - width) * kDoorArea.width / 2, 0}, .scale = width, .stretch = 1 / width});
    };
    return ClipDef("door", 2)
        .still()
        .look(shut, 1)
        .picture("kitchen/door_open", 2)
        .area(area)
        .at(1, takesPresses(true));
}

/// Frame 1: the knobs at rest; 2: turned up while Mom works at the pot.
ClipDef stoveKnobs() {
    return ClipDef("gas", 2).still().picture("kitchen/knobs", 1).picture("kitchen/knobs_on", 2);
}

/// Frame 1: the fire under the pot; 2: turned right down, once the tea is ready.
ClipDef fire() {
    return ClipDef("flame", 2).still().look([](Canvas& canvas, const Clip& flame) {
        drawFlame(canvas, {}, flame.currentFrame() == 1 ? 1 : 0.3);
    });
}

// The item's usual home with a third picture added, the sugar once used. Only frame 1 takes
// presses, so the bowl can't be picked up again from frame 2 or 3.
ClipDef sugarBowl() {
    const Item sugar = kSugar.item;
    return sugar.home()
        .look([](Canvas& canvas, const Clip&) { Item{.art = "kitchen_things/sugar_used"}.draw(canvas); }, 3)
        .at(1, takesPresses(true))
        .at(2, takesPresses(false))
        .at(3, takesPresses(false));
}

/// Pemmi's bread. Frame 2: half spread with jam; 3: all of it. It takes pointer moves in all its states, for its tip.
ClipDef bread() {
    // Plate and slice are drawn in all states. The half spread of frame 2 is a layer over the
    // plain slice, while frame 3 swaps the slice itself.
    const auto look = [](Canvas& canvas, const Clip& slice) {
        canvas.draw("kitchen_things/plate", Point{0, 6});
        canvas.draw(slice.currentFrame() == 3 ? Art("kitchen_things/bread_jam") : Art("kitchen_things/bread"));
        if (slice.currentFrame() == 2) canvas.draw("kitchen_things/jam_half");
    };
    return ClipDef("bread", 3).still().look(look).area(Rect::around({}, 56, 40));
}

ClipDef teapotOnTheTable() {
    // While Mom pours, the tea goes into the teapot with the sieve on it.
    const auto look = [](Canvas& canvas, const Clip& teapot) {
        // The label goes to drawTeapot as the name of the state to draw, so renaming a label below
        // changes what is asked for. "blank" is the exception: it does not empty this clip but
        // draws the sieve.
        drawTeapot(canvas, {}, teapot.isAt("blank") ? "withsieve" : teapot.currentLabel(),
                   ticksSinceTheTeapotCame(*teapot.ancestor<Clip>()));
    };
    return ClipDef("teapot", 4)
        .still()
        .label(1, "plain")
        .label(2, "withsieve")
        .label(3, "blank")
        .label(4, "final")
        .look(look);
}

/// What the tip says, next to the thing that it names.
ClipDef nameTips() {
    struct Tip {
        std::string_view label;
        std::string_view words;
        Point tip;
        Point thing;
    };
    // The labels and tip points must agree with the table in mouseOverText, which picks the frame
    // by label and puts the clip at the same point.
    static constexpr Tip kTips[] = {
        {"sugar", "Sugar", kTipOfSugar, kSugar.at},
        {"hibiscus", "Hibiscus", kTipOfHibiscus, kHibiscus.at},
        {"wafers", "Wafers", kTipOfWafers, kWafer.at},
        {"bread", "Bread", kTipOfBread, kBread},
        {"cakepop", "Cake pops", kTipOfCakepop, kCakepops.at},
        {"cupcake", "Cupcake", kTipOfCupcake, kCupcake.at},
        {"cookies", "Cookies", kTipOfCookies, kCookies.at},
    };
    ClipDef tips("tool");
    for (const Tip& tip : kTips) {
        // The first tip takes the frame that the new clip already has; each later one goes one
        // past the end. Without the check for labels, frame 1 would be left with no tip.
        const int frame = tips.totalFrames() + (tips.labels().empty() ? 0 : 1);
        tips.label(frame, tip.label);
        // The clip will stand at tip.tip, so the difference is where the thing lies as seen from
        // the tag. The tip is captured by value, because the drawing runs long after this loop is
        // over.
        tips.look([tip](Canvas& canvas, const Clip&) { drawNameTag(canvas, tip.thing - tip.tip, tip.words); }, frame);
    }
    return tips.still();
}

}  // namespace

// The bubble and the tip are made before the scenery, so the tip has to be raised at the end or
// the kitchen would cover it. It ignores presses so that it can't keep them from the thing it
// names. The build steps run from back to front, and swapping them changes what covers what.
Step2_Zoppel::Step2_Zoppel(Stage& theStage, Game& theGame)
    : Level(theStage, theGame, parameters()),
      mhint(placeBubble("mhint", momsWishes())),
      tool(place("tool", nameTips(), {kParked, 0})) {
    place(kUnnamed, backdrop(kKitchen));
    buildDoorSide();
    buildStoveSide();
    buildTableSide();
    placeCarriedPeople();
    tool.ignorePresses();
    tool.raiseToTop();
    rules = level2::rules();
}

void Step2_Zoppel::buildDoorSide() {
    place("door", door(), kDoor);
    place(kUnnamed, scenery("kitchen/fridge"), kFridge);
    place(kUnnamed, scenery("kitchen/dresser"), {262, 304});
    placeItem("cakepop", kCakepops);
    placeItem("cupcake", kCupcake);
    placeItem("cookies", kCookies);

    // Mom comes before her table, so she stands behind it. Table and bowl have names because the
    // rules hide both when she gets the spoon and starts mixing.
    place("mom3", momAtHerTable());
    place("momtable", scenery("kitchen/moms_table"), kMomsTable);
    place("mombowl", scenery("kitchen_things/mixing_bowl"), kMixingBowl);
    placeItem("tabletray", kTableTray);
    placeItem("spoon", kSpoon);
    placeItem("hibbiscus", kHibiscus);
    // The sugar's home has its own third frame, so it doesn't go through placeItem, and the copy
    // to carry is placed by hand.
    placeCopy("Dsugar", kSugar.item.copy());
    place("sugar", sugarBowl(), kSugar.at);
    place(kUnnamed, scenery("kitchen/stool"), kStool);
    place("pemmi3", pemmiAtMomsTable());
}

void Step2_Zoppel::buildStoveSide() {
    place(kUnnamed, scenery("kitchen/side_counter"), kSideCounter);
    place(kUnnamed, scenery("kitchen/stove"), kStove);
    // The knobs share the stove's spot but are a clip of their own, so that the rules can turn
    // them to frame 2 or hide them without touching the stove.
    place("gas", stoveKnobs(), kStove);
    place("flame", fire(), kFlame);
    place("bowl", pot(), kPot);
    place("smokeAnim", steam(), kPot);
    // Once the blossoms are in the pot, Mom puts their jar back where it stood.
    place("hibbiscus1", painted([](Canvas& canvas) { kHibiscus.item.draw(canvas); }), kHibiscus.at);
    place("mom1", momAtTheStove());
    place(kUnnamed, scenery("kitchen/high_chair"), kChairByThePot);
    place("pemmi2", pemmiByThePot());
}

void Step2_Zoppel::buildTableSide() {
    place(kUnnamed, scenery("kitchen/table"), kKitchenTable);
    place("pemmi1", pemmiAtTheTable());
    place("jam", scenery("kitchen_things/jam"), kJam);
    place("bread", bread(), kBread);
    // These three start hidden by the rules, and their places are counted from Pemmi's bread, so
    // they move along with kBread.
    place("bread1", scenery("kitchen_things/bread"), kBread + Point{40, 0});
    place("sugar1", scenery("kitchen_things/sugar"), kBread + Point{80, 0});
    place("knife", scenery("kitchen_things/knife"), kBread + Point{20, 10});
    // Deaf at the start. The guide makes it pressable while Dteapot1 is carried for Mom's wish,
    // and the drop makes it deaf again and shows the teapot, which is centred on the same point.
    placeArea("placeteapot", Rect::around(kTeapotOnTheTable, 56, 56));
    place("teapot", teapotOnTheTable(), kTeapotOnTheTable);
    // The cube that fell out of the pot lies at the end of the table, where the ant finds it.
    place("scube", sugarCube(), kSugarCube);
    // The same middle and size as the guide's spot 19 in the rules; change them together, or the
    // glove will point beside the area.
    placeArea("pickant", Rect::around(kAntAtTheSugar, 64, 56));
    // The front edge covers what was placed since the table, such as Pemmi and her bread. The tray
    // and the things on it come after, so they lie over it.
    place(kUnnamed, scenery("kitchen/table_front"), kKitchenTable);
    placeArea("placetray", Rect::around(kTray, 84, 40));
    place("tray", scenery("kitchen_things/tray"), kTray);
    place("traypop", scenery("kitchen_things/cakepops"), kCakepopsOnTheTray);
    place("traycupcake", scenery("kitchen_things/cupcake"), kCupcakeOnTheTray);
    placeCopy("Dtraycookies", Item{.art = "kitchen_things/cookies"}.copy());
    place("traycookies", Item{.art = "kitchen_things/cookies", .castsShadow = false}.home(), kCookiesOnTheTray);
    placeItem("wafer", kWafer);
    placeItem("magnifier", kMagnifier);
    placeItem("sieve", kSieve);
    // This is the teapot to be carried; the clip "teapot" above is the one that appears on the
    // table once this is dropped there.
    placeItem("teapot1", kTeapot);

    place("mom2", momServing());
    place("pemmi4", pemmiByTheDoor());
    place(kUnnamed, scenery("kitchen/crate"), kCrate);
    placeItem("strawberry", kStrawberry);

    // The places for people all start deaf. Picking someone up opens the one place where they may
    // go, and the drop closes it: for "h_pemmi", the pick opens placepemmi2 and the drop there
    // shuts it and makes pemmi2 the current Pemmi.
    placeArea("placepemmi1", kPemmiAtTheTableArea);
    placeArea("placepemmi2", kPemmiByThePotArea);
    placeArea("placepemmi3", kPemmiAtMomsTableArea);
    placeArea("placepemmi4", kPemmiByTheDoorArea);
    placeArea("placemom2", kMomServingArea);
    placeArea("placemom3", kMomAtHerTableArea);
}

void Step2_Zoppel::placeCarriedPeople() {
    const auto pemmi = [](Canvas& canvas, const Clip& copy) { drawCarriedPemmi(canvas, copy.currentFrame()); };
    const auto mom = [](Canvas& canvas) { drawCarriedMom(canvas); };
    // Three frames, because the pick rules choose among copyFrame 1 to 3 and drawCarriedPemmi
    // draws her by that number.
    placeCopy("Dbaby", ClipDef("Dbaby", 3).still().look(pemmi).area(Rect::around({}, 90, 130)));
    placeCopy("Dmom", painted(mom).area(Rect::around({}, 80, 220)));
    placeCopy("Dant", painted([](Canvas& canvas) { drawAnt(canvas, {}, 0, true); }).area(Rect::around({}, 60, 52)));
    placeCopy("Dtpot", painted([](Canvas& canvas) { drawPot(canvas, {}, "tea"); }).area(Rect::around({}, 70, 52)));
}

// Mom's first wish is the hibiscus, which the first drop rule answers. The bread starts half
// spread to go with Pemmi putting on the jam.
void Step2_Zoppel::begin() {
    showMHint("h_hibbiscus");
    clip("pemmi1").gotoAndStop("applyjam");
    clip("bread").gotoAndStop(2);
    playEffects("boil");
}

// momAsks in the rules comes through here too, so asking for the strawberry also moves mom2 and
// pemmi2. That is why the drop for "h_pemmi2" asks last: a later send to pemmi2 would replace
// "askmom".
void Step2_Zoppel::showMHint(std::string_view label) {
    mhint.showNow(label);
    if (label != "h_strawberry") return;
    clip("mom2").gotoAndStop("lookpemmi");
    clip("pemmi2").gotoAndStop("askmom");
}

void Step2_Zoppel::checkComplete() {
    ++totalToyCount;
    // Three is the number of orders listed in the rules; with another order there, the ending
    // would start one too soon.
    if (totalToyCount < 3) return;
    busy = true;
    clip("pemmi1").gotoAndStop("lick");
}

void Step2_Zoppel::attachDragObject(std::string_view pressed) {
    // The base goes first, since only then does dragObject() tell whether the press really picked
    // something up. The tip is parked at once, without waiting for the pointer to move.
    Level::attachDragObject(pressed);
    if (dragObject()) tool.position.x = kParked;
}

void Step2_Zoppel::onMove(const Event& move) {
    // Noted on every move, even when no tip may show; mouseOverText reads the target from here and
    // not from an argument.
    strng = move.targetName();
    if (!dragObject() && !isClickable) return mouseOverText();
    tool.position.x = kParked;
}

void Step2_Zoppel::mouseOverText() {
    // The clip's name and the tip's label are kept apart because they can differ: "hibbiscus"
    // shows "hibiscus", and "wafer" shows "wafers".
    struct Tip {
        std::string_view over;
        std::string_view label;
        Point at;
    };
    static constexpr Tip kTips[] = {
        {"sugar", "sugar", kTipOfSugar},       {"hibbiscus", "hibiscus", kTipOfHibiscus},
        {"wafer", "wafers", kTipOfWafers},     {"bread", "bread", kTipOfBread},
        {"cakepop", "cakepop", kTipOfCakepop}, {"cupcake", "cupcake", kTipOfCupcake},
        {"cookies", "cookies", kTipOfCookies},
    };
    for (const Tip& tip : kTips) {
        if (strng != tip.over) continue;
        tool.gotoAndStop(tip.label);
        tool.position = tip.at;
        return;
    }
    // Over anything not in the table the tip goes away, so the last name doesn't linger.
    tool.position.x = kParked;
}

}  // namespace zoppel
