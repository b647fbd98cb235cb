// What Pemmi's bubble shows: the very thing in the room, or a tiny scene.

#include <numbers>

#include "cast/palette.hpp"
#include "levels/level3/acting.hpp"
#include "levels/level3/layout.hpp"
#include "levels/level3/story.hpp"

namespace zoppel::level3 {
namespace {

constexpr Point kFromTheStool = kPemmiFaceOnStool + Point{36, -40};
constexpr Point kFromTheRug = kPemmiFaceStanding + Point{30, -42};
// Where the bubble stands from the time Mom has gone out with the dress on (a few pixels off before). Pemmi's own
// wishes by the rug float just over her head from there, with a short trail of puffs, so that whose they are reads at
// once; the cross cat's wish, for a tiara of her own, floats over the cat's head on the bed.
constexpr Point kBubbleByTheRug{500, 146};
constexpr Point kOverHerHead = kPemmiFaceStanding + Point{34, -128} - kBubbleByTheRug;
constexpr Point kFromTheCat = kCatOnTheBed + Point{-4, -58};
constexpr Point kOverTheCat = kCatOnTheBed + Point{-4, -136} - kBubbleByTheRug;

/// The round rug, with its stitched border, and an arrow down onto it.
void rug(Canvas& canvas) {
    constexpr Point kMiddle{0, 16};
    canvas.ellipse(kMiddle, 42, 13, {0xb9a0e8});
    canvas.ellipse(kMiddle, 38, 10.5, {0xcdb8f0});
    for (int stitch = 0; stitch < 14; ++stitch) {
        const double from = 2 * std::numbers::pi * stitch / 14;
        const double to = from + 0.22;
        canvas.line(kMiddle + Point{33 * std::cos(from), 8 * std::sin(from)},
                    kMiddle + Point{33 * std::cos(to), 8 * std::sin(to)}, 1.8, palette::kWhite);
    }
    drawArrow(canvas, {0, -8}, 90);
}

void beside(Canvas& canvas, const Vignette& left, const Vignette& right) {
    {
        const auto there = canvas.group({.at = {-20, 2}, .scale = 0.62});
        left(canvas);
    }
    const auto here = canvas.group({.at = {22, 6}, .scale = 0.62});
    right(canvas);
}

Vignette razIn(Point at = {}) {
    return [at](Canvas& canvas) { Pet(canvas, kRaz, at + Point{0, 34}, 0.72).mood(PetMood::Glad).draw(); };
}

Vignette catIn(Art tiara) {
    return [tiara](Canvas& canvas) {
        Pet cat(canvas, kCat, {0, 36}, 0.9);
        cat.mood(PetMood::Glad);
        if (tiara) cat.wear(tiara, {.at = {0, -22}, .scale = 0.62});
        cat.draw();
    };
}

/// Pemmi's face with the smudge, and the tissue rubbing it off.
void rubHerLips(Canvas& canvas) {
    Outfit smudged = outfitAfter(11);
    smudged.smear = 1;
    drawPortrait(canvas, kPemmi, {.at = {-4, 4}, .scale = 0.52}, {.brows = Brows::Worried, .mouth = Mouth::Frown},
                 smudged);
    const double rub = canvas.sway(8);
    canvas.draw("dressing_things/tissue", {.at = {16 + 8 * rub, 16}, .angle = 10 * rub, .scale = 0.85});
    drawArrow(canvas, {30, 22}, 0);
    drawArrow(canvas, {-34, 22}, 180);
}

/// Her face, and beside it her hand with the bottle's brush at a pink fingernail: "paint my nails".
void paintMyNails(Canvas& canvas) {
    drawPortrait(canvas, kPemmi, {.at = {-16, 8}, .scale = 0.5}, faces::kGlad, {});
    canvas.draw("pemmi/hand_open", {.at = {24, 4}, .angle = -90, .scale = 1.7});
    canvas.draw("pemmi/nails_open", {.at = {24, 4}, .angle = -90, .scale = 1.7});
    canvas.draw(kNailPaint.item.art, {.at = {26, 30}, .scale = 0.8});
    // The bottle's cap and brush, small enough to stay inside the bubble.
    canvas.draw("dressing_things/nail_brush", {.at = {33, -4 + 2 * canvas.sway(12)}, .angle = 30, .scale = 1.2});
}

void tissueBox(Canvas& canvas) {
    canvas.draw("bedroom/tissue_box", {.at = {0, 14}, .scale = 1.4});
    canvas.draw(kTissue.item.art, {.at = {0, -6}, .scale = 1.4});
}

void tapTheBox(Canvas& canvas) {
    canvas.draw("dressing_things/makeup_box", {.at = {-4, 10}, .scale = 1.3});
    drawTap(canvas, {10, -4});
}

void brushIntoTheBox(Canvas& canvas) {
    canvas.draw("dressing_things/makeup_box_open", {.at = {14, 20}, .scale = 0.95});
    canvas.draw("dressing_things/brush", {.at = {-24, -8}, .angle = 30, .scale = 0.9});
    drawArrow(canvas, {-2, -6}, 40);
}

void brushOnHerCheeks(Canvas& canvas) {
    Outfit rosy = outfitAfter(15);
    drawPortrait(canvas, kPemmi, {.at = {-8, 4}, .scale = 0.52}, faces::kContent, rosy);
    const double stroke = canvas.sway(12);
    canvas.draw("dressing_things/brush_loaded", {.at = {22, 10 + 5 * stroke}, .angle = 200, .scale = 0.9});
}

void whereIsMyTiara(Canvas& canvas) {
    canvas.draw("pemmi/tiara", {.at = {-10, 8}, .scale = 1.4});
    canvas.draw("signs/question", {.at = {28, -12}, .angle = 10 * canvas.sway(20), .scale = 0.8});
}

void cookieForTheCat(Canvas& canvas) {
    beside(canvas, thing("dressing_things/cookie"), catIn("pemmi/tiara"));
    drawArrow(canvas, {0, -24}, 0);
}

/// The tiara lifted off the cat's head, and an arrow that takes it over to Pemmi's.
void tiaraForTheCat(Canvas& canvas) {
    beside(canvas, thing("dressing_things/cat_tiara"), catIn({}));
    drawArrow(canvas, {0, -24}, 0);
}

void dressOnPemmi(Canvas& canvas) {
    canvas.draw("pemmi/gown", {.at = {0, 34}, .scale = 0.6});
    drawPortrait(canvas, kPemmi, {.at = {0, -10}, .scale = 0.36}, faces::kGlad, outfitAfter(5));
    sparkles(canvas, {0, 12}, 30);
}

/// One of Pemmi's wishes by the rug.
Thought byTheRug(std::string_view label, Vignette picture) {
    return {label, kFromTheRug, std::move(picture), kOverHerHead};
}

}  // namespace

BubbleDef wishes() {
    const Vignette pemmi = headOf(kPemmi, {.nails = true});
    return {
        .className = "pem_hint_03_1031",
        .at = {400, 168},
        .thoughts =
            {
                {"h_nailpaint", kFromTheStool, paintMyNails},
                {"h_pemmi", kFromTheStool, errand(pemmi, rug)},
                byTheRug("h_dog1", errand(razIn(), rug)),
                byTheRug("h_falldress", errand(thing("dressing_things/fallen_dress"), thing("bedroom/bed"))),
                byTheRug("h_dress", errand(thing("dressing_things/new_dress"), headOf(kPemmi, outfitAfter(4)))),
                // A little to the right, clear of her "OK, Mom!" still being read over her head.
                {"h_dress1", kFromTheRug + Point{10, 0}, dressOnPemmi, kOverHerHead + Point{24, -18}},
                byTheRug("h_dog", errand(razIn(), headOf(kPemmi, outfitAfter(6)))),
                byTheRug("h_bow", errand(thing(kBow.item.art), razIn())),
                byTheRug("h_gloves", thing(kGloves.item.art)),
                byTheRug("h_earring", thing(kEarring.item.art)),
                byTheRug("h_lipstick", thing(kLipstick.item.art, -20)),
                byTheRug("h_tissue", tissueBox),
                byTheRug("h_move", rubHerLips),
                byTheRug("h_makeupbox", tapTheBox),
                byTheRug("h_brush", brushIntoTheBox),
                byTheRug("h_brush1", brushOnHerCheeks),
                byTheRug("h_necklase", thing(kNecklace.item.art)),
                byTheRug("h_think", whereIsMyTiara),
                byTheRug("h_cookie", cookieForTheCat),
                // The tiara itself, not the cat that has it, on its way to her.
                byTheRug("h_tiera", errand(thing("pemmi/tiara"), headOf(kPemmi, outfitAfter(16)))),
                {"h_cattiera", kFromTheCat, tiaraForTheCat, kOverTheCat},
                byTheRug("h_shoes", thing(kShoes.item.art)),
                byTheRug("h_stick", thing("pemmi/wand", 20)),
            },
    };
}

}  // namespace zoppel::level3
