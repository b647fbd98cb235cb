// The rules of level 3. Each table is in the order of the story. Where a wish comes true and the story moves on,
// the words that led to it go.

#include "levels/common/story.hpp"
#include "levels/level3/layout.hpp"
#include "levels/level3/story.hpp"

namespace zoppel::level3 {
namespace {

constexpr std::string_view kOnTheStool = "pemmi1.pemmihit";
constexpr std::string_view kByTheDog = "pemmi2.pemmihit";

// clang-format off

std::vector<PickRule> picks() {
    // Raz whimpers as he is lifted from his place; the sound is played straight away, not by a key.
    const Cue whimpers = [](Level& level, Clip&) { level.game.soundController.playSound(SOUND_DOGTENSE); };
    return {
        {.pressed = "pemmihit", .wish = "h_pemmi", .copy = "Dbaby", .hidesBubble = true,
         .then = {send("pemmi1", "blank"), pressable("placepemmi2")}},
        {.pressed = "pemmihit", .wish = "h_dress1", .copy = "Ddress", .then = {send("pemmi2", "normal")}},
        {.pressed = "momhit", .wish = "h_dress", .copy = "Ddress", .then = {send("mom1", "normal")}},
        {.pressed = "momhit", .wish = "h_stick", .copy = "Dstick", .then = {send("mom1", "normal")}},
        {.pressed = "doghit", .wish = "h_dog1", .copy = "Ddog", .then = {send("dog2", "blank"), pressable("placedog3")}},
        {.pressed = "doghit", .wish = "h_dog", .copy = "Ddog", .then = {whimpers, send("dog3", "blank")}},
        {.pressed = "cathit", .wish = "h_tiera", .copy = "Dtiera",
         .then = {send("cat2", "normal"), silence(SOUND_CATEAT)}},
    };
}

std::vector<DropRule> drops() {
    const auto toHer = [](std::string_view copy, std::string_view demand, Cues then) {
        return DropRule{.copy = copy, .wish = Wish("hint", demand), .target = kByTheDog, .then = std::move(then)};
    };
    return {
        {.copy = "Dbaby", .wish = "h_pemmi", .target = "placepemmi2",
         .then = {pressable("placepemmi2", false), pemmiIs("pemmi2"), send("pemmi2", "angry")}},
        {.copy = "Ddog", .wish = "h_dog1", .target = "placedog3",
         .then = {pressable("placedog3", false), hush(kPemmiSays), send("pemmi2", "normal"), resetMood(),
                  send("dog3", "tense"), send("falldress", 1), ask("h_falldress")}},
        {.copy = "Dfalldress", .wish = "h_falldress", .target = "beddress",
         .then = {send("pemmi2", "normal"), show("beddress"), sound("appear"), send("mom1", "comedress")}},
        toHer("Ddress", "h_dress", {send("pemmi2", "lookmomdress"), send("mom1", "teatalk")}),
        toHer("Ddress", "h_dress1", {hush(kPemmiAnswersMom), send("pemmi2", "dance")}),
        toHer("Ddog", "h_dog", {hush(kPemmiSays), sound("doghappy"), send("pemmi2", "pamperdog")}),
        toHer("Dbow", "h_bow", {send("pemmi2", "dropbow")}),
        toHer("Dgloves", "h_gloves", {send("pemmi2", "Expnormalgloves"), resetMood(), ask("h_earring")}),
        toHer("Dearring", "h_earring", {send("pemmi2", "Expnormalearring"), resetMood(), ask("h_lipstick")}),
        toHer("Dlipstick", "h_lipstick", {send("pemmi2", "applylipstick"), send("cat1", "blank")}),
        {.copy = "Dbrush", .wish = "h_brush", .target = "makeupbox",
         .then = {send("makeupbox", 3), set(&Level::isClickable, true), send("pemmi2", "Expnormalearring"),
                  resetMood()}},
        toHer("Dbrush", "h_brush1", {send("pemmi2", "brusher")}),
        toHer("Dnecklase", "h_necklase", {send("pemmi2", "think")}),
        {.copy = "Dcookie", .wish = "h_cookie", .target = "cat2",
         .then = {hush(kPemmiSays), send("cat2", "cookie"), send("pemmi2", "Expnormalnecklase"), resetMood(),
                  ask("h_tiera")}},
        toHer("Dtiera", "h_tiera", {send("pemmi2", "lookcat1"), resetMood(), sound("catangry"), send("cat2", "angry"),
                                    ask("h_cattiera")}),
        {.copy = "Dtiera1", .wish = "h_cattiera", .target = "cat2",
         .then = {sound("laugh"), sound("catlaugh"), send("pemmi2", "crownlaugh"), send("cat2", "tierahappy")}},
        toHer("Dshoes", "h_shoes", {send("pemmi2", "wearshoes")}),
        toHer("Dstick", "h_stick", {hush(kMomSays), send("pemmi2", "windAnim"), send("mom1", "normal")}),
    };
}

std::vector<TapRule> taps() {
    return {
        {.pressed = "pemmihit", .wish = "h_nailpaint", .target = kOnTheStool,
         .then = {hide("nailpaint"), send("pemmi1", "nailpaint")}},
        {.pressed = "makeupbox", .wish = "h_makeupbox", .target = "makeupbox",
         .then = {hush(kPemmiSays), send("makeupbox", 2), send("pemmi2", "Expnormalearring"), resetMood(),
                  ask("h_brush")}},
    };
}

/// For each wish, what to take; and then, with it in hand, where to bring it. The tissue has a rule of its own
/// (the bubble then shows how to rub), and while it is in hand the guide shows where.
std::vector<GuideRule> guide() {
    return {
        {.wish = "h_nailpaint", .frame = 2},
        {.wish = "h_pemmi", .frame = 2},        {.carrying = "Dbaby", .wish = "h_pemmi", .frame = 3},
        {.wish = "h_dog1", .frame = 7},         {.carrying = "Ddog", .wish = "h_dog1", .frame = 19},
        {.wish = "h_falldress", .frame = 20},   {.carrying = "Dfalldress", .wish = "h_falldress", .frame = 21},
        {.wish = "h_dress", .frame = 4},        {.carrying = "Ddress", .wish = "h_dress", .frame = 24},
        {.wish = "h_dress1", .frame = 32},      {.carrying = "Ddress", .wish = "h_dress1", .frame = 24},
        {.wish = "h_dog", .frame = 19},         {.carrying = "Ddog", .wish = "h_dog", .frame = 5},
        {.wish = "h_bow", .frame = 8},          {.carrying = "Dbow", .wish = "h_bow", .frame = 25},
        {.wish = "h_gloves", .frame = 9},       {.carrying = "Dgloves", .wish = "h_gloves", .frame = 5},
        {.wish = "h_earring", .frame = 10},     {.carrying = "Dearring", .wish = "h_earring", .frame = 5},
        {.wish = "h_lipstick", .frame = 11},    {.carrying = "Dlipstick", .wish = "h_lipstick", .frame = 5},
        {.carrying = "Dtissue", .wish = "h_move", .frame = 22},
        {.wish = "h_makeupbox", .frame = 12},
        {.wish = "h_brush", .frame = 13},       {.carrying = "Dbrush", .wish = "h_brush", .frame = 12},
        {.carrying = "Dbrush", .wish = "h_brush1", .frame = 5},
        {.wish = "h_necklase", .frame = 10},    {.carrying = "Dnecklase", .wish = "h_necklase", .frame = 5},
        {.wish = "h_cookie", .frame = 14},      {.carrying = "Dcookie", .wish = "h_cookie", .frame = 15},
        {.wish = "h_tiera", .frame = 23},       {.carrying = "Dtiera", .wish = "h_tiera", .frame = 5},
        {.wish = "h_cattiera", .frame = 16},    {.carrying = "Dtiera1", .wish = "h_cattiera", .frame = 15},
        {.wish = "h_shoes", .frame = 17},       {.carrying = "Dshoes", .wish = "h_shoes", .frame = 5},
        {.wish = "h_stick", .frame = 18},       {.carrying = "Dstick", .wish = "h_stick", .frame = 5},
    };
}

std::vector<GuideSpot> guideSpots() {
    // The fingertip touches the edge of each thing, as far out as a finger still lands on it all over, and the glove
    // lies where it hides neither the thing nor a face.
    using enum GuideFrom;
    return {
        {2, {318, 346}, Right},  // Her hands in her lap, on the stool, from beside them, not her knees.
        {3, kPemmiPlaceArea.centre()},
        {4, kDressInMomsHand + Point{-22, 0}, Left},        // The near side of the dress, clear of the stool.
        // What is brought to her, from beside her: at her arm, clear of her face, where earrings, blush and tiara go;
        // while Raz sits at her side, at her shoulder over his head; and the bow at Raz in her arms, below his head,
        // so that it is seen to go up there.
        {5, kPemmiStands + Point{30, -56}, Right},
        {24, kPemmiStands + Point{30, -86}, Right},
        {25, kPemmiStands + Point{25, -20}, Right},
        {7, kDogJumpsAbout + Point{32, -10}, BelowRight},
        {8, kBow.at + Point{23, 12}, BelowRight},
        {9, kGloves.at + Point{12, 0}, BelowRight},  // From below, off the chest's front, not lying among them.
        {10, kEarring.at + Point{23, 12}, AboveRight},  // From the wall, clear of the box and what hangs from it.
        {11, kLipstick.at + Point{12, 0}, BelowRight},
        {12, kMakeUpBox + Point{22, -14}, AboveRight},  // On its lid, from above, not on the drawer below it.
        {13, kBrush.at + Point{23, 12}, AboveRight},  // From above, clear of the drawer below it.
        {14, kCookie.at + Point{23, 12}, BelowRight},
        {15, kCatOnTheBed + Point{26, -24}, Right},  // Her cheek, from beside her, clear of her face and tiara.
        {16, kCatsTiara.at + Point{23, 12}, AboveRight},  // On the tiara itself, from above, not on the box it lies on.
        {17, kShoes.at + Point{12, 0}, Right},  // On the shoes from their side, not on the rug above them.
        {18, kWandInMomsHand + Point{0, -42}, Left},  // The wand's star, from beside it, clear of her hand.
        {19, kDogByPemmi + Point{10, -36}, Right},  // His head, from beside it, not the rug by his tail.
        {20, kDressOnTheFloor + Point{23, -12}, AboveRight},
        {21, kBedDress + Point{8, 20}, BelowRight},
        {22, kPemmiFaceStanding + Point{32, 22}, Right},  // The edge of her cheek, to rub, from beside it.
        {23, kCatOnTheBed + Point{12, -50}, Right},  // The crown on her head, from beside it.
        {32, kDressInPemmisHand, BelowRight},
    };
}

// clang-format on

}  // namespace

LevelParameters parameters() {
    using If = MoodStep::If;
    // With her tiara back, the angry cat upsets her: a wish that waits then makes her tense at once.
    const MoodLadder lookingAtTheCat{
        {.from = "lookcat1", .only = If::Waiting, .to = "Exptensecrown", .voice = "tense"}};
    return {
        .className = "Step3_Zoppel",
        .total = &Game::totalScore3,
        .clockStart = 240,
        .orderDelay = 30,
        .orderCap = 0,
        .barPeriod = 5,
        .firstBaby = "pemmi1",
        .endCharacter = "pemmi2",
        .guideRestsWhenOver = false,
        .cursorStaysOnTop = true,
        .patience = patienceLadder("lookatdog", If::Always) + lookingAtTheCat,
        .misses = missLadder("lookatdog") + lookingAtTheCat,
        .soundKeys = {"cry",    "watch",  "laugh",    "tense",     "sobbing",  "clap",     "drop",      "talk",
                      "appear", "jump",   "cat",      "dogtense",  "catangry", "catlaugh", "doghappy",  "dog",
                      "sayok",  "sayyes", "dooropen", "doorclose", "catno",    "cateat",   "dresspull", "momlaugh"},
        .bubble = wishes(),
        .guideSpots = guideSpots(),
    };
}

Rules rules() {
    return {
        .startBlank = {"pemmi2", "mom1", "dog2", "cat2", "dog3"},
        .startDeaf = {"placepemmi2", "placedog3"},
        .startHidden = {"falldress"},
        .picks = picks(),
        .drops = drops(),
        .taps = taps(),
        .guide = guide(),
    };
}

}  // namespace zoppel::level3
