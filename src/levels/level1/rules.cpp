// The rules of level 1. Each table is in the order of the story.

#include "levels/common/story.hpp"
#include "levels/level1/layout.hpp"
#include "levels/level1/story.hpp"

namespace zoppel::level1 {
namespace {

constexpr std::string_view kOnTheSofa = "pemmi1.pemmihit";
constexpr std::string_view kAtTheTable = "pemmi2.pemmihit";

// clang-format off

std::vector<PickRule> picks() {
    return {
        {.pressed = "pemmihit", .wish = "h_pemmi", .copy = "Dbaby", .hidesBubble = true,
         .then = {pressable("placepemmi"), hush(kPemmiOnSofaSays), send("pemmi1", "blank")}},
        {.pressed = "placecard", .wish = "h_cards", .copy = "Dcard", .home = "gcard"},
        {.pressed = "placecardbag", .wish = "h_cardbag", .copy = "Dcardbag", .home = "cardbag"},
        {.pressed = "pemmihit", .wish = "h_sofapemmi", .copy = "Dbaby", .hidesBubble = true,
         .then = {pressable("placesofapemmi"), hush(kPemmiAtTableSays), send("pemmi2", "blank"),
                  moveTo("pemmi2", {-300, 0})}},
        {.pressed = "momhit", .wish = "h_mom", .copy = "Dmom", .copyFrame = 2, .hidesBubble = true,
         .then = {pressable("placesofamom"), hush(kMomStandingSays), send("mom1", "blank")}},
        {.pressed = "momhit", .wish = "h_shopbag", .copy = "Dshopbag",
         .then = {pressable("tablehit"), send("mom2", "normal")}},
        {.pressed = "bag", .wish = "h_stuff", .copy = "Dstuff", .then = {pressable("tablehit"), send("bag", 4)}},
        {.pressed = "momhit", .wish = "h_mom1", .copy = "Dmom", .copyFrame = 1, .hidesBubble = true,
         .then = {pressable("placemom"), hush(kMomOnSofaSays), send("mom2", "blank")}},
        {.pressed = "momhit", .wish = "h_mom2", .copy = "Dmom", .copyFrame = 3, .hidesBubble = true,
         .then = {pressable("placesofamom"), hush(kMomStandingSays), send("mom1", "blank")}},
        {.pressed = "momhit", .wish = "h_set", .copy = "Dset", .then = {send("mom2", "normal")}},
    };
}

std::vector<DropRule> drops() {
    return {
        {.copy = "Dcomb", .wish = "h_comb", .target = kOnTheSofa,
         .then = {send("pemmi1", "Expnormalcomb"), resetMood(), ask("h_mirror")}},
        {.copy = "Dmirror1", .wish = "h_mirror", .target = kOnTheSofa,
         .then = {sound("comb"), send("pemmi1", "combing")}},
        {.copy = "Dbaby", .wish = "h_pemmi", .target = "placepemmi",
         .then = {pressable("placepemmi", false), pemmiIs("pemmi2"), send("pemmi2", "normal"), resetMood(),
                  bubbleAt({620, 210}), ask("h_browncard")}},

        {.copy = "Dbrowncard", .wish = "h_browncard", .target = "placecard",
         .then = {pressable("placecard", false), hide("table1"), send("pemmi2", "normalcardb"), resetMood(),
                  ask("h_templet")}},
        {.copy = "Dtemplet", .wish = "h_templet", .target = kAtTheTable,
         .then = {hide("table1"), send("pemmi2", "catcome"), send("cat", "blank"),
                  hide("glue"), hide("stencil"), hide("greenpaper"), hide("dustbin")}},
        {.copy = "Dglue1", .wish = "h_glue1", .target = "glue",
         .then = {show("glue"), send("glue", 1), send("pemmi2", "normal"), resetMood(), ask("h_pemmi1")}},
        {.copy = "Dgreenpaper", .wish = "h_gpaper", .target = "placecard",
         .then = {pressable("placecard", false), hide("table1"), send("pemmi2", "normalcardgpaper"), ask("h_stencil")}},
        {.copy = "Dstencil", .wish = "h_stencil", .target = "placecard",
         .then = {pressable("placecard", false), hide("table1"), send("pemmi2", "normalcardstencil"), ask("h_cutter")}},
        {.copy = "Dcutter", .wish = "h_cutter", .target = kAtTheTable,
         .then = {hide("table1"), hide("glue"), hide("greenpaper"), send("pemmi2", "cutpaper")}},
        {.copy = "Dglue", .wish = "h_glue", .target = kAtTheTable,
         .then = {hide("table1"), hide("gcard"), send("pemmi2", "applyglue")}},
        {.copy = "Dtemplet", .wish = "h_templet1", .target = kAtTheTable,
         .then = {hide("table1"), hide("gcard"), send("pemmi2", "sticktemplet")}},
        {.copy = "Dribbon", .wish = "h_ribbon", .target = kAtTheTable,
         .then = {hide("table1"), hide("gcard"), send("pemmi2", "stickribbon")}},
        {.copy = "Dstrip", .wish = "h_strip", .target = kAtTheTable,
         .then = {hide("table1"), hide("gcard"), send("pemmi2", "stickstrip")}},
        {.copy = "Dcard", .wish = "h_cards", .target = "placecardbag",
         .then = {send("pemmi2", "normal"), resetMood(), send("cardbag", 2), ask("h_cardbag")}},
        {.copy = "Dcardbag", .wish = "h_cardbag", .target = "dad.dadhit",
         .then = {send("pemmi2", "lookdad"), send("dad", "flyingkiss")}},

        {.copy = "Dbaby", .wish = "h_sofapemmi", .target = "placesofapemmi",
         .then = {pressable("placesofapemmi", false), pemmiIs("pemmi1"), send("pemmi1", "normal"), resetMood(),
                  bubbleAt({398, 132}), ask("h_remote")}},
        {.copy = "Dremote", .wish = "h_remote", .target = kOnTheSofa, .then = {send("pemmi1", "remote")}},
        {.copy = "Dkabab", .wish = "h_kabab", .target = kOnTheSofa,
         .then = {send("pemmi1", "eatkabab"), pressable("comb", false), pressable("mirror1", false)}},
        {.copy = "Dmom", .wish = "h_mom", .target = "placesofamom",
         .then = {pressable("placesofamom", false), send("mom2", "normalbag"), bubbleAt({460, 125}), ask("h_shopbag")}},
        {.copy = "Dshopbag", .wish = "h_shopbag", .target = "tablehit",
         .then = {pressable("tablehit", false), send("bag", 2), ask("h_stuff")}},
        {.copy = "Dstuff", .wish = "h_stuff", .target = "tablehit",
         .then = {silence(SOUND_EAT), pressable("tablehit", false), show("cakepop"), show("dress"), show("cookies"),
                  show("cake"), show("cups"), show("princess"), send("pemmi1", "wow")}},
        {.copy = "Dcake", .wish = "h_cake", .target = kOnTheSofa, .then = {send("pemmi1", "eatcake")}},
        {.copy = "Dmom", .wish = "h_mom1", .target = "placemom",
         .then = {pressable("placemom", false), sound("appear"), send("mom3", "gokitchen")}},
        {.copy = "Dmom", .wish = "h_mom2", .target = "placesofamom",
         .then = {pressable("placesofamom", false), send("mom2", "setnormalcover"), bubbleAt({465, 116}),
                  ask("h_removecover")}},
        {.copy = "Dset", .wish = "h_set", .target = kOnTheSofa,
         .then = {set(&Level::canPick, false), sound("laugh"), sound("momlaugh"), send("pemmi1", "happy"),
                  send("mom2", "laugh")}},
    };
}

std::vector<TapRule> taps() {
    return {
        {.pressed = "btnIcon", .when = isAt("btnIcon", "end"), .target = "btnIcon",
         .then = {silence(SOUND_CLICK), sound("click"), hide("btnIcon"), sound("appear"), hush(kMomStandingSays),
                  send("mom1", "goout")}},
        {.pressed = "pemmihit", .wish = "h_pemmi1", .target = kAtTheTable,
         .then = {hide("table1"), hide("browncard1"), send("pemmi2", "throwcard")}},
        {.pressed = "bag", .wish = "h_findset", .target = "bag", .then = {sound("shock"), send("pemmi1", "nofound")}},
        {.pressed = "momhit", .wish = "h_removecover", .target = "mom2.momhit",
         .then = {send("mom2", "surprise"), send("pemmi1", "tensemom")}},
    };
}

/// For each wish, what to take; and then, with it in hand, where to bring it.
std::vector<GuideRule> guide() {
    const Cues closeCardPlace{pressable("placecard", false)};
    const Cues openCardPlace{pressable("placecard")};
    return {
        {.wish = "h_comb", .frame = 2},         {.carrying = "Dcomb", .wish = "h_comb", .frame = 3},
        {.wish = "h_mirror", .frame = 4},       {.carrying = "Dmirror1", .wish = "h_mirror", .frame = 3},
        {.wish = "h_pemmi", .frame = 3},        {.carrying = "Dbaby", .wish = "h_pemmi", .frame = 5},
        {.wish = "h_browncard", .frame = 6, .also = closeCardPlace},
        {.carrying = "Dbrowncard", .wish = "h_browncard", .frame = 7, .also = openCardPlace},
        {.wish = "h_templet", .frame = 8},      {.carrying = "Dtemplet", .wish = "h_templet", .frame = 9},
        {.wish = "h_glue1", .frame = 34},       {.carrying = "Dglue1", .wish = "h_glue1", .frame = 35},
        {.wish = "h_pemmi1", .frame = 9},
        {.wish = "h_gpaper", .frame = 10, .also = closeCardPlace},
        {.carrying = "Dgreenpaper", .wish = "h_gpaper", .frame = 7, .also = openCardPlace},
        {.wish = "h_stencil", .frame = 11, .also = closeCardPlace},
        {.carrying = "Dstencil", .wish = "h_stencil", .frame = 7, .also = openCardPlace},
        {.wish = "h_cutter", .frame = 12},      {.carrying = "Dcutter", .wish = "h_cutter", .frame = 9},
        {.wish = "h_glue", .frame = 35},        {.carrying = "Dglue", .wish = "h_glue", .frame = 9},
        {.wish = "h_templet1", .frame = 8},     {.carrying = "Dtemplet", .wish = "h_templet1", .frame = 9},
        {.wish = "h_ribbon", .frame = 18},      {.carrying = "Dribbon", .wish = "h_ribbon", .frame = 9},
        {.wish = "h_strip", .frame = 19},       {.carrying = "Dstrip", .wish = "h_strip", .frame = 9},
        {.wish = "h_cards", .frame = 7, .also = openCardPlace},
        {.carrying = "Dcard", .wish = "h_cards", .frame = 13},
        {.wish = "h_cardbag", .frame = 13},     {.carrying = "Dcardbag", .wish = "h_cardbag", .frame = 20},
        {.wish = "h_sofapemmi", .frame = 9},    {.carrying = "Dbaby", .wish = "h_sofapemmi", .frame = 15},
        {.wish = "h_remote", .frame = 14},      {.carrying = "Dremote", .wish = "h_remote", .frame = 3},
        {.wish = "h_kabab", .frame = 33},       {.carrying = "Dkabab", .wish = "h_kabab", .frame = 3},
        {.wish = "h_mom", .frame = 16},         {.carrying = "Dmom", .wish = "h_mom", .frame = 17},
        {.wish = "h_shopbag", .frame = 21},     {.carrying = "Dshopbag", .wish = "h_shopbag", .frame = 30},
        {.wish = "h_stuff", .frame = 23},       {.carrying = "Dstuff", .wish = "h_stuff", .frame = 22},
        {.wish = "h_cake", .frame = 24},        {.carrying = "Dcake", .wish = "h_cake", .frame = 25},
        {.wish = "h_findset", .frame = 31},
        {.wish = "h_mom1", .frame = 26},        {.carrying = "Dmom", .wish = "h_mom1", .frame = 27},
        {.wish = "h_mom2", .frame = 16},        {.carrying = "Dmom", .wish = "h_mom2", .frame = 17},
        {.wish = "h_removecover", .frame = 28},
        {.wish = "h_set", .frame = 28},         {.carrying = "Dset", .wish = "h_set", .frame = 25},
    };
}

std::vector<GuideSpot> guideSpots() {
    // The fingertip touches the edge of what is to be taken, and the hand keeps off it.
    constexpr GuideFrom kBelow = GuideFrom::BelowRight;  // All of these lie well left of the edge.
    // Pemmi on the sofa is touched at her arm on the far side from Mom, so that what she is given lands on her lap
    // in sight.
    constexpr Point kPemmi = kPemmiSeat + Point{-32, -40};
    constexpr GuideFrom kFromHerSide = GuideFrom::BelowLeft;
    constexpr Point kMomsLap = kMomSeat + Point{0, -26};
    // What lies on her lap is touched from beside her, as from below the fingertip would reach down to her knees.
    constexpr Point kOnHerLap = kMomsLap + Point{28, 0};
    constexpr Point kPemmiAtWork = kPemmiAtTable + Point{12, -48};
    // Of a thing on the front of the craft table; the hand comes from above, over the table top, as from below it
    // would leave the screen and from beside it would lie on the next thing.
    constexpr Point kOnTop{0, -12};
    constexpr GuideFrom kAbove = GuideFrom::AboveRight;
    constexpr Point kBeneath{0, 12};  // Of a thing on the low table.
    return {
        {2, kComb.at + kBeneath, kBelow},       {3, kPemmi, kFromHerSide},
        {4, kMirror.at + kBeneath, kBelow}, {5, kPemmiAtWork},
        {6, kBrownCard.at + kOnTop, GuideFrom::AboveLeft},  {7, kCardPlace + Point{12, 0}},
        {8, kTemplet.at + kOnTop, kAbove},     {9, kPemmiAtWork},
        {10, kGreenPaper.at + kOnTop, kAbove}, {11, kStencil.at + kOnTop, kAbove},
        {12, kCutter.at + kOnTop, kAbove},
        {13, kCardBag + Point{2, 22}, GuideFrom::AboveLeft},  // Clear of the cat beside the bag, and of the table.
        // The remote is touched at its end by the bin, from beside it, as from below the glove would leave the screen.
        {14, kRemote.at + Point{0, 10}, GuideFrom::Right}, {15, kPemmi, kFromHerSide},
        {16, kMomStandingArea.centre() + Point{4, 62}},  // Her skirt, below what she carries.
        {17, kMomsLap},                         {18, kRibbon.at + kOnTop, kAbove},
        // The tape, which slants up to the right, is touched at the very tip of its low end, from the empty table on
        // its left; from above the glove would lie on the cat.
        {19, kStrip.at + Point{-23, 12}, GuideFrom::Left}, {20, kDoorwayArea.centre()},
        {21, kOnHerLap, GuideFrom::Right},         {22, kLowTable + Point{70, 0}},  // Clear of the heap in hand.
        {23, kShoppingBag + Point{6, 32}, kBelow}, {24, kCake.at + kBeneath, kBelow},
        {25, kPemmi, kFromHerSide},             {26, kMomsLap},
        {27, kDoorwayArea.centre() + Point{36, 40}, GuideFrom::Left},  // Beside Mom in the doorway, over the cat.
        // The edge of what lies on her lap, high on it, clear of the cloth that drops onto the sofa's arm below.
        {28, kOnHerLap + Point{0, -12}, GuideFrom::Right},
        {30, kShoppingBag},                     {31, kShoppingBag + Point{6, 32}, kBelow},
        {32, kIconButton + Point{24, 26}},      {33, kKabab.at + kBeneath, kBelow},
        {34, kNewGlue.at + Point{12, 12}},       {35, kGlue.at + Point{0, -12}, kAbove},
    };
}

// clang-format on

/// Over a card her mood has four steps, where it has three elsewhere.
MoodLadder overACard(MoodStep::If startsIf, MoodStep whenSobbing) {
    whenSobbing.within = "sobbingcard";
    return {
        {.within = "normalcard", .only = startsIf, .frames = 1, .voice = "watch"},
        {.within = "watchcard", .frames = 1, .voice = "tense"},
        {.within = "tensecard", .frames = 1, .voice = "sobbing"},
        whenSobbing,
    };
}

}  // namespace

LevelParameters parameters() {
    using If = MoodStep::If;
    const MoodLadder anyOtherLabel{MoodStep{}};  // Here a miss costs happiness whatever she is doing.
    return {
        .className = "Step1_Zoppel",
        .total = &Game::totalScore1,
        .clockStart = 300,
        .orderDelay = 5,
        .orderCap = 5,
        .barPeriod = 6,
        .guideRestsWhenOver = true,
        .cursorStaysOnTop = false,
        .patience = patienceLadder("shock", If::Waiting) + overACard(If::Waiting, {.frames = -1, .voice = "tense"}),
        .misses = missLadder("shock") + overACard(If::Always, {}) + anyOtherLabel,
        .soundKeys = {"click",  "watch", "laugh",   "tense",    "sobbing",   "clap",    "drop",     "talk", "appear",
                      "comb",   "shock", "crumble", "surprise", "cut",       "wow",     "momlaugh", "eat",  "yuck",
                      "hurray", "sayok", "jump",    "cat",      "pemmikiss", "dadkiss", "sayyes"},
        .bubble = wishes(),
        .guideSpots = guideSpots(),
    };
}

Rules rules() {
    return {
        .startBlank = {"pemmi2", "mom1", "mom2", "mom3", "dad"},
        .startDeaf = {"placepemmi", "placecard", "placesofapemmi", "placesofamom", "tablehit", "placemom"},
        .startHidden = {"glue1", "browncard1", "gcard", "cakepop", "dress", "cookies", "cake", "cups", "princess"},
        .listedHomes = {"gcard", "cardbag"},
        .calmWishes = {"h_mom", "h_shopbag", "h_stuff", "h_mom1", "h_mom2", "h_cake", "h_think", "h_removecover",
                       "thinkcake"},
        .picks = picks(),
        .drops = drops(),
        .taps = taps(),
        .guide = guide(),
    };
}

}  // namespace zoppel::level1
