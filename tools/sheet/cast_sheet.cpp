/*
 * Draws the cast in its poses, one figure to a captioned cell, and has the cells written out as
 * contact sheets. Two tables pair a caption with a function that poses a figure, one for people
 * and one for pets. writeCast goes through them for each character, cellOf gives each pose a
 * canvas of its own, and the finished cells go to writeSheets together.
 */
#include <functional>

#include "cast/person.hpp"
#include "cast/pet.hpp"
#include "contact_sheet.hpp"
#include "platform/headless/picture.hpp"

namespace zoppel {
namespace {

constexpr Grid kGrid{.columns = 8, .rows = 4, .cell = {168, 216}};
// Each canvas gets this same moment, so that moving gestures are caught at one point in time and
// sheets from two runs can be compared.
constexpr int kMoment = 22;

// A plain function pointer is enough because the poses capture nothing, and it lets the tables be
// constexpr.
template <class Puppet>
struct Gesture {
    const char* name;
    void (*pose)(Puppet&);
};

// A pose runs on a newly made figure that is already dressed, and before it is drawn, so a row
// needs to set just what differs from "normal". A row added here adds a cell for each call of
// addPerson.
constexpr Gesture<Person> kGestures[] = {
    {"normal", [](Person&) {}},
    {"watch", [](Person& p) { p.mood(Mood::Watch); }},
    {"tense", [](Person& p) { p.mood(Mood::Tense); }},
    {"sobbing", [](Person& p) { p.mood(Mood::Sobbing); }},
    {"crying", [](Person& p) { p.mood(Mood::Crying); }},
    {"happy", [](Person& p) { p.mood(Mood::Happy); }},
    {"explain", [](Person& p) { p.turn(1).explain(Side::Right); }},
    {"walk", [](Person& p) { p.walk(Side::Left); }},
    {"sit", [](Person& p) { p.sit().turn(-0.8); }},
    {"point",
     [](Person& p) {
         p.face(faces::kAmazed).turn(1).pointAt(Side::Right, {200, -60});
     }},
    {"carry", [](Person& p) { p.carry("signs/heart", 44, {.scale = 2}); }},
    {"eat",
     [](Person& p) {
         p.eat(Side::Right, "sofa_things/kabab", 0.8, {.at = {-6, -12}, .angle = -70});
     }},
    {"drink",
     [](Person& p) {
         p.drink(Side::Right, "sofa_things/cup", 1, {.at = {-9, -3}});
     }},
    {"clap", [](Person& p) { p.clap(); }},
    {"laugh", [](Person& p) { p.laugh(); }},
    {"wave", [](Person& p) { p.face(faces::kGlad).wave(Side::Right); }},
    {"dance", [](Person& p) { p.dance(); }},
    {"jump", [](Person& p) { p.jump(); }},
    {"think", [](Person& p) { p.think(); }},
    {"shrug", [](Person& p) { p.shrug(); }},
    {"gasp", [](Person& p) { p.gasp(); }},
    {"cross", [](Person& p) { p.face(faces::kCross).handsOnHips(); }},
    {"kiss",
     [](Person& p) {
         p.blowKiss(Side::Right, {80, -150}, 0.8);
     }},
    {"yuck", [](Person& p) { p.face(faces::kDisgusted); }},
    {"look left",
     [](Person& p) {
         p.turn(-1, 0.3).hand(Side::Left, {0.6, 0.2}, Grip::Open);
     }},
};

// The same for pets, which are posed straight after they are made, with no outfit in between.
constexpr Gesture<Pet> kTricks[] = {
    {"calm", [](Pet&) {}},
    {"glad", [](Pet& p) { p.mood(PetMood::Glad); }},
    {"laughing", [](Pet& p) { p.mood(PetMood::Laughing); }},
    {"sad", [](Pet& p) { p.mood(PetMood::Sad); }},
    {"cross, calling",
     [](Pet& p) {
         p.mood(PetMood::Cross).call().reach(Side::Right, {38, -44});
     }},
    {"stand",
     [](Pet& p) {
         p.stand(Side::Right).wear("pemmi/tiara", {.at = {0, -19}, .scale = 0.7});
     }},
    {"run", [](Pet& p) { p.run(Side::Left).mood(PetMood::Glad); }},
    {"leap",
     [](Pet& p) {
         p.leap({-10, 0}, {30, 0}, 0.25, 40);
     }},
};

Cell cellOf(const std::string& caption, double height, const std::function<void(Canvas&)>& draw) {
    // The width follows from the cell's shape, so the picture is not stretched: a height of 180
    // gives 180 * 168 / 216 = 140.
    const double width = height * kGrid.cell.x / kGrid.cell.y;
    // Puts the figure's origin in the middle and 87% of the way down. For a height of 180 the view
    // runs from -156.6 to 23.4, which leaves room under the origin.
    Cell cell{.view = {-width / 2, -0.87 * height, width, height}, .caption = caption};
    // The canvas draws into cell.picture, so `draw` must be finished before the cell is handed
    // back.
    Canvas canvas(bakedArt(), cell.picture, kMoment);
    draw(canvas);
    return cell;
}

void addPerson(const Who& who, const Outfit& outfit, std::vector<Cell>& cells) {
    for (const auto& gesture : kGestures) {
        cells.push_back(
            cellOf(std::string(who.sheet) + " " + gesture.name, who.build.grownUp ? 350 : 230, [&](Canvas& canvas) {
                // A new person for each cell, so that nothing of one pose carries over into the
                // next. Clothes come before the pose, and draw comes last, once both are settled.
                Person person(canvas, who);
                gesture.pose(person.wear(outfit));
                person.draw();
            }));
    }
}

}  // namespace

void writeCast(const std::string& prefix) {
    std::vector<Cell> cells;
    // The pets come first on the sheets, one species after the other.
    for (const Species* species : {&kRaz, &kCat}) {
        for (const auto& trick : kTricks) {
            cells.push_back(cellOf(std::string(species->sheet) + " " + trick.name, 180, [&](Canvas& canvas) {
                Pet pet(canvas, *species);
                trick.pose(pet);
                pet.draw();
            }));
        }
    }
    for (const Who* who : {&kPemmi, &kMom, &kDad, &kDuv, &kVuvuz, &kDaz}) addPerson(*who, {}, cells);
    // Pemmi appears a second time, in the party outfit. The captions are the same as in the first
    // round, as they are made from the sheet's name and the gesture and leave the outfit out.
    addPerson(kPemmi, kPartyOutfit, cells);
    writeSheets(cells, kGrid, prefix);
}

}  // namespace zoppel
