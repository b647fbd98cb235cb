// The rules of level 4. Each table is in the order of the party.

#include "levels/common/story.hpp"
#include "levels/level4/layout.hpp"
#include "levels/level4/step4.hpp"
#include "levels/level4/story.hpp"

namespace zoppel::level4 {
namespace {

constexpr std::string_view kPemmi = "pemmi1.pemmihit";
constexpr std::string_view kDuv = "duv2.mhit";
constexpr std::string_view kVuvuz = "vuvuz2.lhit";
constexpr std::string_view kDaz = "daz2.jhit";
constexpr std::string_view kMom = "mom.momhit";

/// A dessert or a tea has been served: the next order comes after a while, and the served ones are counted.
Cues served(std::string_view who, std::string_view label, int ticksToTheNext) {
    return {send(who, label), set(&Level::busy, false), set(&Level::orderTime, ticksToTheNext),
            with<Step4_Zoppel>([](Step4_Zoppel& level) { level.checkComplete(); })};
}

Cues servedDessert(std::string_view who, std::string_view label) {
    return served(who, label, 5);
}

Cues servedTea(std::string_view who) {
    return served(who, "drinktea", 20);
}

// clang-format off

std::vector<PickRule> picks() {
    return {
        {.pressed = "pemmihit", .wish = "h_pemmi", .copy = "Dbaby", .hidesBubble = true,
         .then = {hush(kPemmiSays), send("pemmi1", "blank"), pressable("placepemmi2")}},
        {.pressed = "pemmihit", .wish = "h_pemmi1", .copy = "Dbaby", .hidesBubble = true,
         .then = {hush(kPemmiAtDoorSays), send("pemmi2", "blank"), pressable("placepemmi1")}},
        {.pressed = "teapot", .when = [](const Level& level) { return level.clip("teapot").currentFrame() != 1; },
         .copy = "Dtea", .home = "teapot"},
        {.pressed = "allfrnd", .wish = "h_allfrnd", .copy = "Dfrnds",
         .then = {hush(kFriendsAtDoorSay), send("allfrnd", "blank"), moveTo("allfrnd", {-1000, 0})}},
    };
}

std::vector<DropRule> drops() {
    return {
        // The photos.
        {.copy = "Dcamera", .wish = {"ohint", "h_camera"}, .target = kMom,
         .then = {send("mom", "cameranormal"), bubbleAt(kMomsBubble, "ohint"), turnOver("ohint"),
                  bubbleNow("h_mom1", "ohint")}},
        {.copy = "Dteddy", .wish = {"ohint", "h_teddy"}, .target = kPemmi, .then = {send("pemmi1", "withteddy")}},

        // The guests come.
        {.copy = "Dcakepop", .wish = "h_cakepop", .target = kPemmi, .then = {send("pemmi1", "eatcakepop")}},
        {.copy = "Dbaby", .wish = "h_pemmi", .target = "placepemmi2",
         .then = {pressable("placepemmi2", false), pemmiIs("pemmi2"), send("pemmi2", "normal"), resetMood(),
                  bubbleAt({557, 132}), ask("h_door")}},
        {.copy = "Dfrnds", .wish = "h_allfrnd", .target = "table1",
         .then = {sound("doorclose"), send("door", 1), send("duv2", "normal"), send("vuvuz2", "normal"),
                  send("daz2", "normal"), send("pemmi2", "normal"), resetMood(),
                  set(&Step4_Zoppel::miaresponseTime, 0), set(&Step4_Zoppel::laylaresponseTime, 0),
                  set(&Step4_Zoppel::jasresponseTime, 0), show("lstick"), show("mstick"), show("jstick"),
                  ask("h_pemmi1")}},
        {.copy = "Dbaby", .wish = "h_pemmi1", .target = "placepemmi1",
         .then = {pressable("placepemmi1", false), pemmiIs("pemmi1"), send("pemmi1", "desserttalk"), resetMood()}},

        // Snacks: Duv's cake pop, and then the desserts in any order.
        {.copy = "Dcakepop", .wish = {"mhint", "h_cakepop"}, .target = kDuv,
         .then = {send("duv2", "eatcakepop"), set(&Level::busy, false)}},
        {.copy = "Dcakepop", .wish = {"lhint", "h_cakepop1"}, .target = kVuvuz,
         .then = servedDessert("vuvuz2", "eatcakepop")},
        {.copy = "Dpcookies", .wish = "h_pcookies", .target = kPemmi, .then = servedDessert("pemmi1", "eatcookie")},
        {.copy = "Dpcookies", .wish = {"jhint", "h_pcookies1"}, .target = kDaz,
         .then = servedDessert("daz2", "eatcookie")},
        {.copy = "Djuicetray", .wish = "h_juicetray", .target = "placejuicetray",
         .then = {pressable("placejuicetray", false), show("tray"), show("pinejuice"), show("berryjuice"),
                  show("cranberryjuice"), show("milk"), show("applejuice"), show("orangejuice"), show("bfold"),
                  send("pemmi1", "playtalk")}},

        // The tasting game: the blindfold to the one whose turn it is, and then a glass.
        {.copy = "Dbfold", .wish = {"mhint", "h_fold"}, .target = kDuv,
         .then = {send("duv2", "withfold"), ask("h_milk")}},
        {.copy = "Dbfold", .wish = {"lhint", "h_fold"}, .target = kVuvuz,
         .then = {send("vuvuz2", "withfold"), ask("h_apple")}},
        {.copy = "Dbfold", .wish = {"jhint", "h_fold"}, .target = kDaz,
         .then = {send("daz2", "withfold"), ask("h_strawberry")}},
        {.copy = "Dbfold", .wish = "h_fold", .target = kPemmi,
         .then = {send("pemmi1", "withfold"), bubbleNow("h_cranberry", "lhint")}},
        {.copy = "Dmilk", .wish = "h_milk", .target = kDuv,
         .then = {send("duv2", "drink"), send("pemmi1", "normal"), resetMood()}},
        {.copy = "Dapplejuice", .wish = "h_apple", .target = kVuvuz,
         .then = {send("vuvuz2", "drink"), send("pemmi1", "normal"), resetMood()}},
        {.copy = "Dorangejuice", .wish = "h_orange", .target = kVuvuz,
         .then = {send("vuvuz2", "drinkorange"), send("pemmi1", "normal"), resetMood()}},
        {.copy = "Dberryjuice", .wish = "h_strawberry", .target = kDaz,
         .then = {send("daz2", "drink"), send("pemmi1", "normal"), resetMood()}},
        {.copy = "Dcranberryjuice", .wish = {"lhint", "h_cranberry"}, .target = kPemmi,
         .then = {send("pemmi1", "drink"), send("vuvuz2", "normal"), set(&Step4_Zoppel::laylaresponseTime, 0)}},
        {.copy = "Dpinejuice", .wish = {"jhint", "h_pine"}, .target = kPemmi,
         .then = {send("pemmi1", "drink1"), send("daz2", "normal"), set(&Step4_Zoppel::jasresponseTime, 0)}},

        // Tea for four.
        {.copy = "Dtea", .wish = {"mhint", "h_mtea"}, .target = kDuv, .then = servedTea("duv2")},
        {.copy = "Dtea", .wish = {"lhint", "h_ltea"}, .target = kVuvuz, .then = servedTea("vuvuz2")},
        {.copy = "Dtea", .wish = {"jhint", "h_jtea"}, .target = kDaz, .then = servedTea("daz2")},
        {.copy = "Dtea", .wish = "h_htea", .target = kPemmi, .then = servedTea("pemmi1")},

        // The surprise: the bag, and a cup from it for each friend.
        {.copy = "Dprincessbag", .wish = "h_princessbag", .target = "placebag",
         .then = {pressable("placebag", false), show("princessbag1"), send("pemmi1", "normal"), resetMood(),
                  bubbleAt(kPemmisBubbleForTheCups), mirrorBubble(), ask("h_cup1")}},
        {.copy = "Dprincessbag1", .wish = "h_cup1", .target = "placecup1",
         .then = {pressable("placecup1", false), show("cup1"), send("pemmi1", "normal"), resetMood(), ask("h_cup2")}},
        {.copy = "Dprincessbag1", .wish = "h_cup2", .target = "placecup2",
         .then = {pressable("placecup2", false), show("cup2"), send("pemmi1", "normal"), resetMood(), ask("h_cup3")}},
        {.copy = "Dprincessbag1", .wish = "h_cup3", .target = "placecup3",
         .then = {pressable("placecup3", false), show("cup3"), send("pemmi1", "normal"), send("vuvuz2", "thanks"),
                  send("duv2", "thanks"), send("daz2", "thanks")}},
    };
}

std::vector<TapRule> taps() {
    return {
        {.pressed = "cat2", .wish = "h_cat", .target = "cat2",
         .then = {send("pemmi1", "blank"), send("cat2", "blank"), send("cat1", "dropcat"), hide("table1"),
                  hide("chair1"), hide("chair2"), hide("chair3"), hide("chair4")}},
        {.pressed = "momhit", .wish = {"ohint", "h_mom1"}, .target = kMom,
         .then = {send("mom", "clickpic"), send("pemmi1", "singlepose")}},
        {.pressed = "momhit", .wish = {"ohint", "h_mom"}, .target = kMom, .then = {send("mom", "clickpic1")}},
        {.pressed = "btnIcon", .when = isAt("btnIcon", "end"), .target = "btnIcon",
         .then = {silence(SOUND_CLICK), sound("click"), hide("btnIcon"), sound("appear"), send("mom", "goout"),
                  send("dog1", "goaway"), send("cat1", "goaway")}},
        {.pressed = "door", .wish = "h_door", .target = "door",
         .then = {send("bell", 1), silence(SOUND_BELL), send("door", 2), sound("dooropen"), sound("jashi"),
                  sound("laylahi"), sound("miahi"), say(kFriendsAtDoorSay, "Hi, Pemmi!"), send("pemmi2", "sayhi"),
                  send("allfrnd", "hii")}},
        {.pressed = "radio", .wish = "h_radio", .target = "radio",
         .then = {send("radio", 2), send("pemmi1", "dance"), send("duv2", "dance"), send("vuvuz2", "dance"),
                  send("daz2", "dance"), sound("radio"), hide("lstick"), hide("mstick"), hide("jstick"),
                  hide("hstick")}},
        {.pressed = "teapot", .wish = "h_teapot", .target = "teapot",
         .then = {[](Level& level, Clip&) { level.clip("teapot.teadrop").gotoAndPlay(2); }, send("pemmi1", "normal")}},
        {.pressed = "momhit", .wish = {"ohint", "h_mom2"}, .target = kMom, .then = {send("mom", "clickfinalpic")}},
    };
}

/// For each wish, what to take or press; and then, with the thing in hand, where to bring it.
std::vector<GuideRule> guide() {
    const Cues bagPlaceOpens{pressable("placebag")};
    const Cues cupPlacesOpen{pressable("placecup1"), pressable("placecup2"), pressable("placecup3")};
    return {
        {.wish = "h_cat", .frame = 2},          {.wish = "h_pemmi", .frame = 6},
        {.wish = "h_door", .frame = 8},         {.wish = "h_allfrnd", .frame = 35},
        {.wish = "h_pemmi1", .frame = 10},      {.wish = "h_pcookies", .frame = 13},
        {.wish = "h_juicetray", .frame = 17},   {.wish = "h_fold", .frame = 19},
        {.wish = "h_milk", .frame = 20},        {.wish = "h_apple", .frame = 21},
        {.wish = "h_orange", .frame = 22},      {.wish = "h_strawberry", .frame = 23},
        {.wish = "h_radio", .frame = 26},
        {.wish = "h_princessbag", .frame = 27, .also = bagPlaceOpens},
        {.wish = "h_cup1", .frame = 28, .also = cupPlacesOpen},
        {.wish = "h_cup2", .frame = 28, .also = cupPlacesOpen},
        {.wish = "h_cup3", .frame = 28, .also = cupPlacesOpen},
        {.wish = "h_teapot", .frame = 34},      {.wish = "h_htea", .frame = 32},
        {.wish = "h_cakepop", .frame = 12},

        {.wish = {"ohint", "h_camera"}, .frame = 3}, {.wish = {"ohint", "h_teddy"}, .frame = 5},
        {.wish = {"ohint", "h_mom"}, .frame = 4},    {.wish = {"ohint", "h_mom1"}, .frame = 4},
        {.wish = {"ohint", "h_mom2"}, .frame = 4},

        {.wish = {"mhint", "h_cakepop"}, .frame = 12}, {.wish = {"mhint", "h_fold"}, .frame = 19},
        {.wish = {"mhint", "h_mtea"}, .frame = 32},

        {.wish = {"lhint", "h_cakepop1"}, .frame = 12}, {.wish = {"lhint", "h_fold"}, .frame = 19},
        {.wish = {"lhint", "h_cranberry"}, .frame = 24}, {.wish = {"lhint", "h_ltea"}, .frame = 32},

        {.wish = {"jhint", "h_pcookies1"}, .frame = 13}, {.wish = {"jhint", "h_fold"}, .frame = 19},
        {.wish = {"jhint", "h_pine"}, .frame = 25},      {.wish = {"jhint", "h_jtea"}, .frame = 32},

        // With the thing in hand. No two of these can hold at once, since only one bubble is open at a time.
        {.carrying = "Dcamera", .wish = {"ohint", "h_camera"}, .frame = 4},
        {.carrying = "Dteddy", .wish = {"ohint", "h_teddy"}, .frame = 6},
        {.carrying = "Dbaby", .wish = "h_pemmi", .frame = 7},
        {.carrying = "Dfrnds", .wish = "h_allfrnd", .frame = 9},
        {.carrying = "Dbaby", .wish = "h_pemmi1", .frame = 11},
        {.carrying = "Dcakepop", .wish = {"mhint", "h_cakepop"}, .frame = 14},
        {.carrying = "Dbfold", .wish = {"mhint", "h_fold"}, .frame = 14},
        {.carrying = "Dtea", .wish = {"mhint", "h_mtea"}, .frame = 14},
        {.carrying = "Dmilk", .wish = "h_milk", .frame = 14},
        {.carrying = "Dcakepop", .wish = {"lhint", "h_cakepop1"}, .frame = 16},
        {.carrying = "Dbfold", .wish = {"lhint", "h_fold"}, .frame = 16},
        {.carrying = "Dtea", .wish = {"lhint", "h_ltea"}, .frame = 16},
        {.carrying = "Dapplejuice", .wish = "h_apple", .frame = 16},
        {.carrying = "Dorangejuice", .wish = "h_orange", .frame = 16},
        {.carrying = "Dpcookies", .wish = "h_pcookies", .frame = 6},
        {.carrying = "Dbfold", .wish = "h_fold", .frame = 6},
        {.carrying = "Dtea", .wish = "h_htea", .frame = 6},
        {.carrying = "Dcakepop", .wish = "h_cakepop", .frame = 6},
        {.carrying = "Dcranberryjuice", .wish = {"lhint", "h_cranberry"}, .frame = 6},
        {.carrying = "Dpinejuice", .wish = {"jhint", "h_pine"}, .frame = 6},
        {.carrying = "Dpcookies", .wish = {"jhint", "h_pcookies1"}, .frame = 15},
        {.carrying = "Dbfold", .wish = {"jhint", "h_fold"}, .frame = 15},
        {.carrying = "Dtea", .wish = {"jhint", "h_jtea"}, .frame = 15},
        {.carrying = "Dberryjuice", .wish = "h_strawberry", .frame = 15},
        {.carrying = "Djuicetray", .wish = "h_juicetray", .frame = 18},
        {.carrying = "Dprincessbag", .wish = "h_princessbag", .frame = 28},
        {.carrying = "Dprincessbag1", .wish = "h_cup1", .frame = 29},
        {.carrying = "Dprincessbag1", .wish = "h_cup2", .frame = 30},
        {.carrying = "Dprincessbag1", .wish = "h_cup3", .frame = 31},
    };
}

std::vector<GuideSpot> guideSpots() {
    // The fingertip touches the edge of the thing to press, on the side that the glove comes from (from below, or from
    // above near the floor), so that the thing itself stays in sight; on a person it touches her chest, under her face.
    // It stays far enough in for a finger pressed where it points to land on the thing all over.
    constexpr Point kUnderTheFace{0, 46};
    // A friend at the table is pointed at from below, the glove on her own chest and over the cloth before her: from
    // beside her it lay on her neighbour, nearer her than the one it meant. From just under her face, so that the
    // fingertip stops on her chest and the glove stays clear of the glasses on the table.
    const auto friendAt = [](int frame, Point face) {
        return GuideSpot{frame, face + Point{0, -8}, GuideFrom::BelowRight};
    };
    constexpr Point kLowerRight{12, 12};
    constexpr Point kUpperRight{12, -12};
    // Low on the glass's middle: the glove then lies on the cloth below the row, not over the glass beside it.
    const auto glass = [](int index) { return kFirstGlass + Point{kGlassSpacing * index, 6}; };
    return {
        {2, kCatOnTable + Point{24, 2}},      {3, kCamera + Point{22, 23}},
        {4, kMomFace + Point{-14, 32}},       {5, kTeddy + kUpperRight},
        {6, kPemmiFace + kUnderTheFace},
        // Pemmi is brought to where she stands before the door: the glove lies on the door, at that place's edge.
        {7, {690, 210}, GuideFrom::BelowRight},
        // The door at its top, the glove on the wall above it; then the friends who stand there, at their feet, the
        // glove on the floor before them, so that the two are not pointed at alike.
        {8, {724, 110}, GuideFrom::AboveLeft}, {35, kVuvuzAtDoor + Point{0, -40}, GuideFrom::BelowRight},
        {9, {475, 428}},
        {10, kPemmiFaceAtDoor + Point{26, 40}}, {11, kPemmiAtTableArea.centre()},
        {12, kCakePops + Point{12, 4}},        {13, kCookies + Point{10, 2}},
        friendAt(14, kDuvFace),               {15, kDazFace + kUnderTheFace},
        friendAt(16, kVuvuzFace),             {17, kJuiceTrayWaits + Point{44, -14}, GuideFrom::Right},
        {18, kTrayPlace},                     {19, kBlindfold + kLowerRight},
        {20, glass(0)},                       {21, glass(1)},
        {22, glass(2)},                       {23, glass(3)},
        {24, glass(4)},                       {25, glass(5)},
        {26, kRadio + Point{12, -14}, GuideFrom::Right}, {27, kPrincessBag + Point{-10, 0}, GuideFrom::Left},
        {28, kBagPlace + Point{-8, -10}},     friendAt(29, kDuvFace),
        friendAt(30, kVuvuzFace),             {31, kDazFace + kUnderTheFace},
        {32, kTeaSet + Point{34, 8}},         {33, kIconButton + Point{26, 26}},
        // The teapot itself, at the foot of its belly, clear of the cups beside it.
        {34, kTeaSet + Point{-12, 8}},
    };
}

// clang-format on

}  // namespace

MoodLadder friendsPatience(std::string_view tenseVoice, std::string_view sobbingVoice) {
    return {
        {.from = "normal", .to = "tense", .voice = tenseVoice},
        {.from = "tense", .to = "sobbing", .voice = sobbingVoice},
        {.from = "sobbing", .to = "tense", .voice = tenseVoice},
    };
}

MoodLadder friendsMisses(std::string_view tenseVoice, std::string_view sobbingVoice) {
    return {
        {.from = "normal", .to = "tense", .voice = tenseVoice},
        {.from = "tense", .to = "sobbing", .voice = sobbingVoice},
        {.from = "sobbing"},
    };
}

LevelParameters parameters() {
    return {
        .className = "Step4_Zoppel",
        .total = &Game::totalScore4,
        .clockStart = 240,
        .orderDelay = 0,
        .orderCap = 11,
        .barPeriod = 10,
        .guideRestsWhenOver = false,
        .cursorStaysOnTop = true,
        .patience = patienceLadder(),
        // A miss upsets her only while she waits on one of her moods.
        .misses = missLadder(),
        .soundKeys = {"click",  "cry",     "watch",    "laugh",     "tense",     "sayno",     "sobbing",     "clap",
                      "drop",   "talk",    "dooropen", "doorclose", "sayhi",     "bell",      "photo",       "lolly",
                      "drink",  "radio",   "pour",     "appear",    "cookieeat", "jump",      "teadrink",    "girlok",
                      "jashi",  "laylahi", "miahi",    "mtense",    "msobbing",  "mlaugh",    "ltense",      "lsobbing",
                      "llaugh", "jtense",  "jsobbing", "jlaugh",    "yipee",     "thumbdown", "friendthanks"},
        .bubble = wishes(),
        .guideSpots = guideSpots(),
    };
}

Rules rules() {
    return {
        .startBlank = {"cat2", "duv2", "vuvuz2", "daz2", "pemmi2", "allfrnd"},
        .startDeaf = {"placepemmi1", "placepemmi2", "placejuicetray", "placebag", "placecup1", "placecup2",
                      "placecup3"},
        .startHidden = {"tray", "pinejuice", "berryjuice", "milk", "applejuice", "orangejuice", "cranberryjuice",
                        "bfold", "princessbag1", "cup1", "cup2", "cup3", "lstick", "mstick", "jstick"},
        .orders = {"h_pcookies", "h_pcookies1", "h_cakepop1"},
        .listedHomes = {"cakepop", "teapot", "princessbag1"},
        .picks = picks(),
        .drops = drops(),
        .taps = taps(),
        .guide = guide(),
    };
}

}  // namespace zoppel::level4
