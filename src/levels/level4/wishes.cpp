// What the five bubbles show: the very thing in the room, or a tiny scene.

#include "levels/level4/acting.hpp"
#include "levels/level4/layout.hpp"
#include "levels/level4/story.hpp"

namespace zoppel::level4 {
namespace {

// Where the puffs lead: to the edge of the owner's head. At the table, where the heads stand close, to the top of it,
// straight under her cloud, so that the puffs never end between two of them.
constexpr Point kTopOfTheHead{0, -44};
constexpr Point kPemmisHead = kPemmiFace + kTopOfTheHead;
constexpr Point kPemmisHeadAtTheDoor = kPemmiFaceAtDoor + Point{-30, -30};
constexpr Point kPemmisHeadAsideAtTheDoor = kPemmiFaceAsideAtDoor + Point{-30, -30};
constexpr Point kMomsHead = kMomFace + Point{26, -4};
constexpr Point kDuvsHead = kDuvFace + kTopOfTheHead;
constexpr Point kVuvuzsHead = kVuvuzFace + kTopOfTheHead;
constexpr Point kDazsHead = kDazFace + kTopOfTheHead;

constexpr Point kCupsCloud = kPemmisBubbleForTheSurprise - kPemmisBubbleForTheCups;

// The bubbles' own places, where the level puts them, and where their clouds float at the table: in a row, each
// over her owner's head, so that whose wish it is reads at once.
constexpr Point kPemmisFirstBubble{420, 136};
constexpr Point kDuvsBubble{476, 138};
constexpr Point kVuvuzsBubble{562, 138};
constexpr Point kDazsBubble{676, 126};
constexpr Point kCloudOverHead{0, -119};
constexpr Point kOverPemmi = kPemmiFace + kCloudOverHead;
constexpr Point kOverMom{238, 146};
constexpr Point kOverDuv = kDuvFace + kCloudOverHead;
constexpr Point kOverVuvuz = kVuvuzFace + kCloudOverHead;
/// A little higher, clear of her words, which stand down by the door; and a little to the left, clear of the bell.
constexpr Point kOverDaz = kDazFace + kCloudOverHead + Point{-14, -10};

const Vignette kPemmiHerself = headOf(kPemmi, kPartyOutfit);

Vignette glassFor(const Drink& drink) {
    return [&drink](Canvas& canvas) { drawGlass(canvas, drink, {0, 20}, 1, 1.3); };
}

/// "Take this there": the thing on the left, where it goes on the right, side by side and large enough to be made out
/// at a glance, with the arrow between them.
Vignette takeTo(Vignette what, Vignette where) {
    return [what = std::move(what), where = std::move(where)](Canvas& canvas) {
        {
            const auto there = canvas.group({.at = {26, 5}, .scale = 0.72});
            where(canvas);
        }
        {
            const auto here = canvas.group({.at = {-25, 4}, .scale = 0.72});
            what(canvas);
        }
        drawArrow(canvas, {0, -24}, 18);
    };
}

/// "Press this": the thing, and a finger on it.
Vignette press(Vignette what, Point spot = {14, 12}) {
    return [what = std::move(what), spot](Canvas& canvas) {
        what(canvas);
        drawTap(canvas, spot);
    };
}

void catUpOnTheTable(Canvas& canvas) {
    canvas.draw("party_room/table", {.at = {0, 4}, .scale = 0.15, .stretch = 1.5});
    Pet(canvas, kCat, {-4, 6}, 0.45).mood(PetMood::Glad).draw();
}

void frontDoor(Canvas& canvas) {
    canvas.draw("party_things/front_door", {.at = {0, 2}, .scale = 0.78});
}

void friendsAtTheDoor(Canvas& canvas) {
    drawPortrait(canvas, kDaz, {.at = {-17, 6}, .scale = 0.32}, faces::kGlad);
    drawPortrait(canvas, kDuv, {.at = {17, 6}, .scale = 0.32}, faces::kGlad);
    drawPortrait(canvas, kVuvuz, {.at = {0, -4}, .scale = 0.34}, faces::kGlad);
}

/// Small enough to stay inside the cloud beside whatever goes to it.
void partyTable(Canvas& canvas) {
    canvas.draw("party_room/table", {.at = {0, -6}, .scale = 0.15, .stretch = 1.4});
}

void juiceTray(Canvas& canvas) {
    drawJuiceTray(canvas, {0, 12}, 0.62);
}

/// A little cup coming up out of the surprise bag, where it comes from: large enough to be made out.
void cupInTheBag(Canvas& canvas) {
    canvas.draw("party_things/princess_bag", {.at = {0, 18}, .scale = 0.8});
    canvas.draw("party_things/gift_cup", {.at = {2, -12}, .scale = 1.5});
}

/// Smaller than a thing alone in its bubble, so that it stays clear of the one who puts it on.
void blindfoldToPutOn(Canvas& canvas) {
    canvas.draw("party_things/blindfold", {.at = {-4, 0}, .scale = 1.0});
}

void music(Canvas& canvas) {
    canvas.draw("party_things/radio_on", {.at = {-4, 8}, .scale = 0.95});
    canvas.draw("signs/note", {.at = {26, -18 + 2 * canvas.sway(20)}, .scale = 0.6});
}

void takeAPhoto(Canvas& canvas) {
    canvas.draw("party_things/camera", {.at = {0, 6}, .scale = 1.3});
    canvas.draw("party_things/flash", {.at = {-12, -14}, .scale = 0.6 + 0.12 * canvas.sway(16)});
    drawTap(canvas, {16, 4});
}

}  // namespace

BubbleDef wishes() {
    const Vignette cakePop = thing("party_things/cake_pop");
    const Vignette teaCup = thing("party_things/tea_cup");
    // At the table each cloud floats straight over her head, not over Duv's beside her: before the door from the
    // bubble's first place, and after it from where the level puts it for the cookies.
    // Before the friends come, Mom stands just behind her to the left: there it floats a little to her right, clear of
    // Mom.
    const Point first = kOverPemmi + Point{28, 0} - kPemmisFirstBubble;
    // Her cake pop is wished for as Mom goes out behind her along the wall, whose face passes over her head and whose
    // body passes beside it: it floats low to her right, over the empty table, below all but Mom's feet.
    const Point besideHerHead = kPemmiFace + Point{92, 56} - kPemmisFirstBubble;
    const Point later = kOverPemmi - kPemmisBubbleForTheCookies;
    return {
        .className = "pemmi_hint_04_1420",
        .at = kPemmisFirstBubble,
        .thoughts =
            {
                {"h_cat", kPemmisHead, press(catUpOnTheTable, {18, 4}), first},
                {"h_cakepop", kPemmisHead, cakePop, besideHerHead},
                {"h_pemmi", kPemmisHead, takeTo(kPemmiHerself, frontDoor), first},
                {"h_door", kPemmisHeadAtTheDoor, press(frontDoor, {6, 6})},
                {"h_allfrnd", kPemmisHeadAtTheDoor, takeTo(friendsAtTheDoor, partyTable)},
                {"h_pemmi1", kPemmisHeadAsideAtTheDoor, takeTo(kPemmiHerself, partyTable)},
                {"h_pcookies", kPemmisHead, thing("party_things/cookie"), later},
                {"h_juicetray", kPemmisHead, takeTo(juiceTray, partyTable), later},
                {"h_milk", kPemmisHead, takeTo(glassFor(kDrinks[0]), headOf(kDuv)), later},
                {"h_apple", kPemmisHead, takeTo(glassFor(kDrinks[1]), headOf(kVuvuz)), later},
                {"h_orange", kPemmisHead, takeTo(glassFor(kDrinks[2]), headOf(kVuvuz)), later},
                {"h_strawberry", kPemmisHead, takeTo(glassFor(kDrinks[3]), headOf(kDaz)), later},
                {"h_fold", kPemmisHead, takeTo(blindfoldToPutOn, kPemmiHerself), later},
                {"h_radio", kPemmisHead, press(music, {16, 10}), later},
                {"h_teapot", kPemmisHead, press(thing("party_things/teapot"), {14, 10}), later},
                {"h_htea", kPemmisHead, teaCup, later},
                {"h_princessbag", kPemmisHead, takeTo(thing("party_things/princess_bag"), kPemmiHerself)},
                // The story puts these far over by Daz. It is Pemmi who hands out the cups, as she did the drinks: each
                // floats over her, where the surprise was thought of, and shows the face of the one it is for.
                {"h_cup1", kPemmisHead, takeTo(cupInTheBag, headOf(kDuv)), kCupsCloud},
                {"h_cup2", kPemmisHead, takeTo(cupInTheBag, headOf(kVuvuz)), kCupsCloud},
                {"h_cup3", kPemmisHead, takeTo(cupInTheBag, headOf(kDaz)), kCupsCloud},
            },
    };
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the analyser loses track of a copied std::function

BubbleDef momsWishes() {
    // The story moves her bubble about and turns it over; its cloud floats up to the right of her head each time, on
    // the side away from her words and clear of Pemmi's face.
    return {
        .className = "other_hint_04_1423",
        .at = kMomsBubble,
        .thoughts =
            {
                {"h_camera", kMomsHead, thing("party_things/camera"), kOverMom - kMomsBubbleLower},
                {"h_mom1", kMomsHead, takeAPhoto, kOverMom - kMomsBubble},
                {"h_teddy", kMomsHead, takeTo(thing("party_things/teddy"), kPemmiHerself), kOverMom - kMomsBubbleLower},
                {"h_mom", kMomsHead, takeAPhoto, kOverMom - kMomsBubbleLater},
                {"h_mom2", kMomsHead, takeAPhoto, kOverMom - kMomsBubbleLater},
            },
    };
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the analyser loses track of a copied std::function

BubbleDef duvsWishes() {
    const Point aside = kOverDuv - kDuvsBubble;
    return {
        .className = "duv_hint_04_1425",
        .at = kDuvsBubble,
        .thoughts =
            {
                {"h_cakepop", kDuvsHead, thing("party_things/cake_pop"), aside},
                {"h_fold", kDuvsHead, thing("party_things/blindfold"), aside},
                {"h_mtea", kDuvsHead, thing("party_things/tea_cup"), aside},
            },
    };
}

BubbleDef vuvuzsWishes() {
    const Point aside = kOverVuvuz - kVuvuzsBubble;
    // A drink for Pemmi shows her face, so it floats over her, who waits for it blindfolded.
    const Point overPemmi = kOverPemmi - kVuvuzsBubble;
    return {
        .className = "vuvuz_hint_04_1427",
        .at = kVuvuzsBubble,
        .thoughts =
            {
                {"h_cakepop1", kVuvuzsHead, thing("party_things/cake_pop"), aside},
                {"h_fold", kVuvuzsHead, thing("party_things/blindfold"), aside},
                {"h_cranberry", kPemmisHead, takeTo(glassFor(kDrinks[4]), kPemmiHerself), overPemmi},
                {"h_ltea", kVuvuzsHead, thing("party_things/tea_cup"), aside},
            },
    };
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the analyser loses track of a copied std::function

BubbleDef dazsWishes() {
    const Point aside = kOverDaz - kDazsBubble;
    const Point overPemmi = kOverPemmi - kDazsBubble;
    return {
        .className = "daz_hint_04_1429",
        .at = kDazsBubble,
        .thoughts =
            {
                {"h_pcookies1", kDazsHead, thing("party_things/cookie"), aside},
                {"h_fold", kDazsHead, thing("party_things/blindfold"), aside},
                {"h_pine", kPemmisHead, takeTo(glassFor(kDrinks[5]), kPemmiHerself), overPemmi},
                {"h_jtea", kDazsHead, thing("party_things/tea_cup"), aside},
            },
    };
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the analyser loses track of a copied std::function

}  // namespace zoppel::level4
