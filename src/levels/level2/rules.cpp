// The rules of level 2. Each table is in the order of the story.

#include "levels/level2/layout.hpp"
#include "levels/level2/step2.hpp"
#include "levels/level2/story.hpp"

namespace zoppel::level2 {
namespace {

constexpr std::string_view kAtTheTable = "pemmi1.pemmihit";
constexpr std::string_view kByThePot = "pemmi2.pemmihit";
constexpr std::string_view kByTheDoor = "pemmi4.pemmihit";

Wish mom(std::string_view demand) {
    return {"mhint", demand};
}

/// Until the magnifier has shown the ant, the spoon stirs the sugar cube. Once the ant is out, it is left alone,
/// or she would have nothing to carry away.
Cue stirTheSugar() {
    return [](Level& level, Clip&) {
        Clip& cube = level.clip("scube");
        if (cube.currentFrame() == 1) cube.gotoAndStop(2);
    };
}

/// An order put down with Mom: she serves it while Pemmi watches from her table.
Cues serve(std::string_view label) {
    return {send("pemmi1", "blank"), hide("gas"), hide("tray"), hide("teapot"), send("mom2", label)};
}

// clang-format off

std::vector<PickRule> picks() {
    return {
        {.pressed = "pemmihit", .wish = "h_pemmi", .copy = "Dbaby", .hidesBubble = true,
         .then = {hush(kPemmiAtTheTableSays), send("pemmi1", "blank"), pressable("placepemmi2")}},
        {.pressed = "pemmihit", .wish = "h_pemmi1", .copy = "Dbaby", .copyFrame = 2, .hidesBubble = true,
         .then = {hush(kPemmiByThePotSays), send("pemmi2", "blank"), pressable("placepemmi3")}},
        {.pressed = "pemmihit", .wish = "h_mompemmi", .copy = "Dbaby", .copyFrame = 1, .hidesBubble = true,
         .then = {hush(kPemmiAtMomsTableSays), hush(kMomServingCallsAcross), send("pemmi3", "blank"), moveTo("pemmi3", {-300, 0}),
                  pressable("placepemmi4")}},
        {.pressed = "pemmihit", .wish = "h_pemmi2", .copy = "Dbaby", .copyFrame = 3, .hidesBubble = true,
         .then = {hush(kPemmiByTheDoorSays), send("pemmi4", "blank"), pressable("placepemmi2")}},
        {.pressed = "pemmihit", .wish = "h_pemmi3", .copy = "Dbaby", .copyFrame = 1, .hidesBubble = true,
         .then = {hush(kPemmiByThePotSays), send("pemmi2", "blank"), pressable("placepemmi1")}},
        {.pressed = "momhit", .wish = mom("h_mom"), .copy = "Dmom", .hidesBubble = true,
         .then = {hush(kMomAtTheStoveSays), send("mom1", "blank"), pressable("placemom3")}},
        {.pressed = "momhit", .wish = mom("h_mom1"), .copy = "Dmom", .hidesBubble = true,
         .then = {hush(kMomAtHerTableSays), send("mom3", "blank"), pressable("placemom2")}},
        {.pressed = "pickant", .wish = "h_ant", .copy = "Dant", .then = {send("scube", "blank")}},
        {.pressed = "bowl", .wish = mom("h_tpot"), .copy = "Dtpot", .then = {send("bowl", "blank")}},
    };
}

std::vector<DropRule> drops() {
    const Cue notWaiting = set(&Level::pemmiHintCalled, false);
    return {
        {.copy = "Dhibbiscus", .wish = mom("h_hibbiscus"), .target = "mom1.momhit",
         .then = {send("mom1", "dropleaf"), hide("flame"), send("gas", 2), send("bowl", "blank")}},
        {.copy = "Dbaby", .wish = "h_pemmi", .target = "placepemmi2",
         .then = {pressable("placepemmi2", false), pemmiIs("pemmi2"), send("pemmi2", "lookmom"), send("mom1", "talk"),
                  send("hint.hint", "blank")}},
        {.copy = "Dsugar", .wish = "h_sugar", .target = kByThePot,
         .then = {send("bowl", "blank"), hide("gas"), hide("flame"), send("pemmi2", "dropsugar"), resetMood()}},
        {.copy = "Dwafer", .wish = "h_wafer", .target = kByThePot,
         .then = {send("pemmi2", "eatwafer"), send("mom1", "think"), momAsks("momthink")}},
        {.copy = "Dmom", .wish = mom("h_mom"), .target = "placemom3",
         .then = {pressable("placemom3", false), send("mom3", "normal"), bubbleAt(kMomsBubbleAtHerTable, "mhint"),
                  momAsks("h_spoon")}},
        {.copy = "Dspoon", .wish = mom("h_spoon"), .target = "mom3.momhit",
         .then = {send("mom3", "mixing"), hide("mombowl"), hide("momtable"), stirTheSugar()}},
        {.copy = "Dmagnifier", .wish = "h_magnifier", .target = kByThePot,
         .then = {send("pemmi2", "magnifier"), send("scube", 3)}},
        {.copy = "Dant", .wish = "h_ant", .target = kByThePot,
         .then = {send("pemmi2", "Expnormalant"), resetMood(), ask("h_pemmi1")}},
        {.copy = "Dbaby", .wish = "h_pemmi1", .target = "placepemmi3",
         .then = {pressable("placepemmi3", false), send("hint.hint", "blank"), pemmiIs("pemmi3"),
                  send("pemmi3", "dropant")}},
        {.copy = "Dmom", .wish = mom("h_mom1"), .target = "placemom2",
         .then = {pressable("placemom2", false), send("mom2", "think")}},
        {.copy = "Dbaby", .wish = "h_mompemmi", .target = "placepemmi4",
         .then = {pressable("placepemmi4", false), pemmiIs("pemmi4"), send("pemmi4", "normal"), send("hand", 15)}},
        {.copy = "Dstrawberry", .when = guideAt(25), .target = kByTheDoor,
         .then = {hide("hint"), notWaiting, send("pemmi4", "Expnormalsberry"), resetMood(), send("door", 1),
                  sound("doorclose"), bubbleAt(kPemmisBubbleByTheDoor), ask("h_pemmi2")}},
        {.copy = "Dbaby", .wish = "h_pemmi2", .target = "placepemmi2",
         .then = {pressable("placepemmi2", false), pemmiIs("pemmi2"), send("pemmi2", "Expnormalsberry"), resetMood(),
                  bubbleAt({290, 167}, "mhint"), momAsks("h_strawberry")}},
        {.copy = "Dbaby", .wish = "h_pemmi3", .target = "placepemmi1",
         .then = {pressable("placepemmi1", false), pemmiIs("pemmi1"), send("pemmi1", "normal"), resetMood(),
                  bubbleAt({290, 167}, "mhint"), momAsks("h_tabletray")}},
        {.copy = "Dtabletray", .wish = mom("h_tabletray"), .target = "placetray",
         .then = {pressable("placetray", false), show("tray"), momAsks("h_ready")}},
        {.copy = "Dteapot1", .wish = mom("h_teapot"), .target = "placeteapot",
         .then = {pressable("placeteapot", false), show("teapot"), bubbleAt(kPemmisBubbleBackAtTheTable), ask("h_sieve")}},
        {.copy = "Dsieve", .wish = "h_sieve", .target = kAtTheTable, .then = {send("pemmi1", "dropsieve")}},
        {.copy = "Dtpot", .wish = mom("h_tpot"), .target = "mom1.momhit",
         .then = {send("mom1", "droptea"), send("gas", 2), send("teapot", "blank")}},
        {.copy = "Dcookies", .wish = mom("h_cookies"), .target = "mom2.momhit", .then = serve("placecookies")},
        {.copy = "Dcakepop", .wish = mom("h_cakepop"), .target = "mom2.momhit", .then = serve("placecakepop")},
        {.copy = "Dcupcake", .wish = mom("h_cupcake"), .target = "mom2.momhit", .then = serve("placecupcake")},
        {.copy = "Dtraycookies", .wish = mom("h_cookie"), .target = "mom2.momhit", .then = {send("mom2", "givecookie")}},
    };
}

std::vector<TapRule> taps() {
    const Cue notWaiting = set(&Level::pemmiHintCalled, false);
    const Condition notAtTheDog = [](const Level& level) { return level.hand.currentFrame() != 16; };
    return {
        {.pressed = "pemmihit", .when = guideAt(16), .target = kByTheDoor,
         .then = {notWaiting, hush(kPemmiByTheDoorSays), send("pemmi4", "doggo")}},
        {.pressed = "pemmihit", .wish = "h_pot", .when = notAtTheDog, .target = kByThePot,
         .then = {hide("gas"), hide("flame"), send("bowl", "blank"), send("pemmi2", "dropsberry")}},
        {.pressed = "door", .when = guideAt(15), .target = "door",
         .then = {notWaiting, send("pemmi4", "dogcome"), send("door", 2), sound("dooropen")}},
        {.pressed = "bowl", .wish = mom("h_ready"), .target = "bowl", .then = {send("mom2", "looktea"), send("bowl", 6)}},
        {.pressed = "momhit", .wish = mom("h_asktpot"), .target = "mom2.momhit",
         .then = {hush(kMomServingSays), send("mom2", "gogas"), sound("appear")}},
    };
}

/// For each wish, what to take; and then, with it in hand, where to bring it. The last row that holds wins:
/// Pemmi's wishes first, then Mom's, then what is carried.
std::vector<GuideRule> guide() {
    return {
        {.wish = "h_pemmi", .frame = 7},        {.wish = "h_sugar", .frame = 9},
        {.wish = "h_wafer", .frame = 18},       {.wish = "h_ant", .frame = 19},
        {.wish = "h_pemmi1", .frame = 10},      {.wish = "h_pot", .frame = 10},
        {.wish = "h_pemmi3", .frame = 10},      {.wish = "h_magnifier", .frame = 29},
        {.wish = "h_pemmi2", .frame = 30},      {.wish = "h_sieve", .frame = 31},
        {.wish = "h_mompemmi", .frame = 22},

        {.when = guideAt(25), .frame = 17},

        {.wish = mom("h_hibbiscus"), .frame = 5},  {.wish = mom("h_mom"), .frame = 6},
        {.wish = mom("h_mom1"), .frame = 23},      {.wish = mom("h_cakepop"), .frame = 26},
        {.wish = mom("h_cupcake"), .frame = 27},   {.wish = mom("h_cookies"), .frame = 28},
        {.wish = mom("h_tpot"), .frame = 32},      {.wish = mom("h_ready"), .frame = 32},
        {.wish = mom("h_asktpot"), .frame = 33},
        {.wish = mom("h_tabletray"), .frame = 34, .also = {pressable("placetray", false)}},
        {.wish = mom("h_cookie"), .frame = 36},    {.wish = mom("h_spoon"), .frame = 37},
        {.wish = mom("h_teapot"), .frame = 38},

        {.carrying = "Dsieve", .wish = "h_sieve", .frame = 4},
        {.carrying = "Dtpot", .wish = mom("h_tpot"), .frame = 6},
        {.carrying = "Dhibbiscus", .wish = mom("h_hibbiscus"), .frame = 6},
        {.carrying = "Dbaby", .wish = "h_pemmi", .frame = 8},
        {.carrying = "Dbaby", .wish = "h_pemmi2", .frame = 8},
        {.carrying = "Dsugar", .wish = "h_sugar", .frame = 10},
        {.carrying = "Dmom", .wish = mom("h_mom"), .frame = 14},
        {.carrying = "Dwafer", .wish = "h_wafer", .frame = 10},
        {.carrying = "Dmagnifier", .wish = "h_magnifier", .frame = 10},
        {.carrying = "Dant", .wish = "h_ant", .frame = 10},
        {.carrying = "Dbaby", .wish = "h_pemmi1", .frame = 20},
        {.carrying = "Dbaby", .wish = "h_mompemmi", .frame = 21},
        {.carrying = "Dspoon", .wish = mom("h_spoon"), .frame = 23},
        {.carrying = "Dmom", .wish = mom("h_mom1"), .frame = 24},
        {.carrying = "Dstrawberry", .when = guideAt(17), .frame = 25},
        {.carrying = "Dbaby", .wish = "h_pemmi3", .frame = 7},
        {.carrying = "Dcookies", .wish = mom("h_cookies"), .frame = 33},
        {.carrying = "Dcupcake", .wish = mom("h_cupcake"), .frame = 33},
        {.carrying = "Dcakepop", .wish = mom("h_cakepop"), .frame = 33},
        {.carrying = "Dtraycookies", .wish = mom("h_cookie"), .frame = 33},
        {.carrying = "Dtabletray", .wish = mom("h_tabletray"), .frame = 35, .also = {pressable("placetray")}},
        {.carrying = "Dteapot1", .wish = mom("h_teapot"), .frame = 39, .also = {pressable("placeteapot")}},
    };
}

/// The guide's spot on a thing is at its lower right, from where the fingertip goes out to its edge.
/// A finger pressed there still lies wholly on the thing, so the spot keeps three quarters of a finger inside it.
constexpr Point nearCorner(Point middle, Point size) {
    const auto inset = [](double length) { return std::min(14.0, length - 0.75 * kFingerSize); };
    return middle + Point{size.x / 2 - inset(size.x), size.y / 2 - inset(size.y)};
}

constexpr Point nearCorner(const Lying& lying) {
    return nearCorner(lying.at, lying.item.size);
}

/// And a person at the hip, under the hands that may hold something and clear of the face.
constexpr Point pemmisHip(Point face) {
    return face + Point{14, 56};
}

constexpr Point momsHip(Point face) {
    return face + Point{14, 90};
}

std::vector<GuideSpot> guideSpots() {
    // By the door she holds Raz, and then the strawberry, at her hip, and stands low on the screen: the glove comes
    // from her right, at her hip, and lies on her and not on the floor beside her feet.
    constexpr GuideFrom kFromHerRight = GuideFrom::Right;
    constexpr Point kPemmi4 = pemmisHip(kPemmiFaceByTheDoor) + Point{0, -12};
    // Told off, Raz is in her arms: the fingertip is on him.
    constexpr Point kRazInHerArms = kPemmiFaceByTheDoor + Point{14, 50};
    // Carried to the strawberries, she goes where the fingertip touches their crate.
    constexpr Point kByTheCrate = kCrate + Point{34, -36};
    // The shaking garden door is pressed by its handle, the glove on the fridge beside it, clear of the window.
    constexpr Point kDoorsHandle = kDoorArea.centre() + Point{28, 36};
    // Carried to her table, Mom goes where she will stand behind it; the glove comes from the right, clear of the
    // bowl that waits for her there.
    constexpr Point kMomsPlaceAtHerTable = kMomFaceAtHerTable + Point{20, 96};
    // What is brought to Mom where she serves goes into her hands, as her thought shows: the glove comes from her
    // side away from Pemmi and lies on her, above the table.
    constexpr Point kIntoMomsHands = kMomFaceServing + Point{12, 50};
    // The strawberries are touched from below, the glove on their crate; the cookies on the tray from above.
    constexpr Point kStrawberries = kStrawberry.at + Point{14, 12};
    constexpr Point kCookiesOnTheTable = nearCorner(kCookiesOnTheTray, {kFingerSize, kFingerSize});
    return {
        {4, pemmisHip(kPemmiFaceAtTheTable)},         {5, nearCorner(kHibiscus)},
        {6, momsHip(kMomFaceAtTheStove)},             {7, pemmisHip(kPemmiFaceAtTheTable)},
        {8, pemmisHip(kPemmiFaceByThePot)},           {9, nearCorner(kSugar)},
        {10, pemmisHip(kPemmiFaceByThePot)},          {14, kMomsPlaceAtHerTable, kFromHerRight},
        {15, kDoorsHandle, kFromHerRight},            {16, kRazInHerArms, kFromHerRight},
        {17, kStrawberries, GuideFrom::BelowRight},   {18, nearCorner(kWafer)},
        {19, nearCorner(kAntAtTheSugar, {64, 56})},   {20, pemmisHip(kPemmiFaceAtMomsTable)},
        {21, kByTheCrate, kFromHerRight},             {22, pemmisHip(kPemmiFaceAtMomsTable)},
        {23, momsHip(kMomFaceAtHerTable)},            {24, momsHip(kMomFaceServing)},
        {25, kPemmi4, kFromHerRight},                 {26, nearCorner(kCakepops)},
        {27, nearCorner(kCupcake)},                   {28, nearCorner(kCookies)},
        {29, nearCorner(kMagnifier)},                 {30, kPemmi4, kFromHerRight},
        {31, nearCorner(kSieve)},                     {32, nearCorner(kPot, {76, 54})},
        {33, kIntoMomsHands, GuideFrom::Left},        {34, nearCorner(kTableTray)},
        {35, kTray},                                  {36, kCookiesOnTheTable, GuideFrom::AboveRight},
        {37, nearCorner(kSpoon)},                     {38, nearCorner(kTeapot)},
        {39, kTeapotOnTheTable},
    };
}

// clang-format on

}  // namespace

Cue momAsks(std::string_view label) {
    return with<Step2_Zoppel>([label](Step2_Zoppel& level) { level.showMHint(label); });
}

Condition guideAt(int frame) {
    return [frame](const Level& level) { return level.hand.currentFrame() == frame; };
}

LevelParameters parameters() {
    return {
        .className = "Step2_Zoppel",
        .total = &Game::totalScore2,
        .clockStart = 240,
        .orderDelay = 30,
        .orderCap = 4,
        .barPeriod = 8,
        .patience = patienceLadder("lookdown"),
        .misses = missLadder("lookdown"),
        .soundKeys = {"watch",    "laugh",     "tense",    "sobbing", "clap",      "drop",   "talk",
                      "pour",     "cookieeat", "dooropen", "jump",    "doorclose", "sayyes", "yipee",
                      "momlaugh", "shock",     "thanks",   "boil",    "lick",      "smell",  "appear"},
        .bubble = wishes(),
        .guideSpots = guideSpots(),
    };
}

Rules rules() {
    return {
        .startBlank = {"pemmi2", "pemmi3", "pemmi4", "mom2", "mom3", "scube"},
        .startDeaf = {"placepemmi1", "placepemmi2", "placepemmi3", "placepemmi4", "placemom2", "placemom3", "pickant",
                      "placetray", "placeteapot"},
        .startHidden = {"tray", "traycupcake", "traycookies", "traypop", "teapot", "hibbiscus1", "bread1", "sugar1",
                        "knife"},
        .orders = {"h_cookies", "h_cakepop", "h_cupcake"},
        .picks = picks(),
        .drops = drops(),
        .taps = taps(),
        .guide = guide(),
    };
}

}  // namespace zoppel::level2
