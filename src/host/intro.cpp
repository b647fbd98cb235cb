/*
 * Builds the intro from nested clip definitions whose pictures are worked out from the current
 * frame. The title clip runs to its landing frame, halts there, and sends on its two children,
 * which have been waiting on frame 1. One child draws the characters and the other the bar; both
 * count the same frames, and at the last one the bar's clip connects its button to `start`.
 * `loading` is asked anew each time the button is drawn, so it must stay callable as long as that
 * clip lives.
 */
#include "host/intro.hpp"

#include "cast/person.hpp"
#include "cast/pet.hpp"
#include "cast/signs.hpp"
#include "kit/things.hpp"
#include "runtime/clip.hpp"
#include "runtime/tween.hpp"

namespace zoppel {
namespace {

// Divides the title's fall as well as naming the frame it halts on, so the title ends its fall
// just as it stops.
constexpr int kTitleLands = 12;
constexpr int kBarFull = 126;
constexpr Point kBarStart{250, 440};
constexpr Point kBarEnd{550, 440};
/// Where the welcome screen has no button, so that an eager second tap starts nothing.
constexpr Point kStartButton{400, 404};

// Frames count from 1, so 1 is taken off both sides: frame 1 gives 0, frame 51 gives 50 / 125 =
// 0.4, and frame 126 gives exactly 1, which `drawParade` tests for.
double shareFilled(const Clip& bar) {
    return (bar.currentFrame() - 1.0) / (kBarFull - 1);
}

void drawTitle(Canvas& canvas, const Clip& animation) {
    const double landed = backOut(animation.currentFrame() / double(kTitleLands));
    canvas.draw("garden/title", Point{400, mix(-80.0, 104.0, landed)});
}

void drawBar(Canvas& canvas, const Clip& bar) {
    // At a share of 0.4 the tip lies at x = 250 + 0.4 * 300 = 370.
    const Point tip = mix(kBarStart, kBarEnd, shareFilled(bar));
    // The widest stroke goes first, so that 2.5 units of plum stay in sight on either side of the
    // white, and 4 of white beside the pink.
    canvas.line(kBarStart, kBarEnd, 30, palette::kPlum);
    canvas.line(kBarStart, kBarEnd, 25, palette::kWhite);
    canvas.line(kBarStart, tip, 17, palette::kPink);
    canvas.line(kBarStart - Point{0, 4}, tip - Point{1, 4}, 3.5, palette::kWhite.faded(0.55));
}

/// Pemmi and her pets make their way along as the bar fills.
void drawParade(Canvas& canvas, const Clip& parade) {
    const double share = shareFilled(parade);
    // Once the share is 1 the pet is drawn where it was constructed, so that point must equal `to`
    // or the pet would jump at the end.
    const auto arrive = [&](Pet pet, Point from, Point to) {
        (share < 1 ? pet.run(from, to, share) : pet).mood(PetMood::Glad).draw();
    };
    arrive(Pet(canvas, kCat, {168, 396}), {-320, 396}, {168, 396});
    // Everybody starts beyond the left edge of the widest screens, so that the first picture needs the garden alone.
    arrive(Pet(canvas, kRaz, {636, 396}), {-240, 396}, {636, 396});
    Person pemmi(canvas, kPemmi, {}, 1.1);
    pemmi.walk({-230, 400}, {282, 400}, share).face(faces::kGlad);
    if (share >= 1) pemmi.lookAt(kStartButton).pointAt(Side::Right, kStartButton);
    pemmi.draw();
}

ClipDef buttonspre_71(std::function<bool()> loading) {
    const auto look = [loading = std::move(loading)](Canvas& canvas, const Clip& button) {
        // Full size comes when `ticksOnFrame()` is 7, as (7 + 1) / 8 = 1; the minimum holds it
        // there while the count goes on.
        const double popped = backOut(std::min(1.0, (button.ticksOnFrame() + 1) / 8.0));
        canvas.draw("buttons/start", {.scale = popped + 0.04 * canvas.sway(24)});
        if (loading()) sparkles(canvas, {}, 74);
    };
    return ClipDef("buttonspre_71").still().look(look).area(Rect::around({}, 112, 112)).at(1, [](Clip& button) {
        button.buttonMode = true;
    });
}

// The bar is drawn up to frame 125 only, so on frame 126 the button takes its place.
ClipDef Vesk_preloader_BarDisplay_sg_gfxprecopy_64(std::function<void()> start, std::function<bool()> loading) {
    return ClipDef("Vesk_preloader_BarDisplay_sg_gfxprecopy_64")
        .look(drawBar, {1, kBarFull - 1})
        .child("start2", buttonspre_71(std::move(loading)), kBarFull, kStartButton)
        .at(1, halt)
        .at(kBarFull, [start = std::move(start)](Clip& bar) {
            bar.stop();
            // The button is a child from this frame on, so this is the first script that can find
            // it to listen to.
            bar.clip("start2").listen(EventType::Click, [start](Event&) { start(); });
        });
}

// Frame 2 lies past the halt on frame 1. Both children are sent there by the same script, which
// keeps the parade in step with the bar.
void playBar1(Clip& animation) {
    animation.clip("bar").gotoAndPlay(2);
    animation.clip("bar1").gotoAndPlay(2);
}

}  // namespace

ClipDef introBackdrop() {
    return backdrop(kGarden);
}

ClipDef MRX_Brumlet_preloader_animationpre_61(std::function<void()> start, std::function<bool()> loading) {
    return ClipDef("MRX_Brumlet_preloader_animationpre_61")
        .look(drawTitle)
        .child("bar1", ClipDef().look(drawParade).at(1, halt).at(kBarFull, halt))
        .child("bar", Vesk_preloader_BarDisplay_sg_gfxprecopy_64(std::move(start), std::move(loading)))
        .at(kTitleLands, halt)
        .at(kTitleLands, playBar1);
}

}  // namespace zoppel
