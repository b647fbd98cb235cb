/*
 * Paints the screens' pictures from scratch at each call, taking whatever moves from the clip's
 * frame and ticks or from the canvas's clock, so no painter keeps state between calls. Things are
 * painted back to front: what is drawn later covers what came before, and the order of the calls
 * is part of the picture. Small helpers draw the balloons, the confetti, the result card and the
 * steps of the instructions. Several positions have to agree with the buttons and fields that the
 * screen classes place on top.
 */
#include "shell/illustrations.hpp"

#include <array>

#include "kit/things.hpp"
#include "levels/common/acting.hpp"
#include "runtime/stage.hpp"
#include "shell/picture_card.hpp"

namespace zoppel::illustrations {
namespace {

constexpr Side kLeft = Side::Left;
constexpr Side kRight = Side::Right;
constexpr Art kCupcake = "cards/cupcake";

/// Three balloons on strings that meet in a point.
void drawBalloons(Canvas& canvas, Point tied, double length) {
    const std::array<Art, 3> balloons{"cards/balloon_lilac", "cards/balloon_coral", "cards/balloon_yellow"};
    for (std::size_t i = 0; i < balloons.size(); ++i) {
        // The balloons lean by -17, 0 and 17 degrees before the sway is added. The shift of a
        // third for each keeps them from swinging as one.
        const double lean = (double(i) - 1) * 17 + 3 * canvas.sway(60, double(i) / 3);
        // Taking off 90 turns a lean of 0 into straight up. The middle string is 26 longer: for a
        // length of 96 its balloon floats 122 above the point where the strings are tied.
        const Point knot = tied + polar(length + (i == 1 ? 26 : 0), lean - 90);
        // The middle of the curve is pushed 5 to the right, so that the string bows. It is drawn
        // before its balloon, which then covers the end.
        canvas.curve(tied, mix(tied, knot, 0.5) + Point{5, 0}, knot, 1.4, palette::kPlum);
        canvas.draw(balloons[i], {.at = knot, .angle = lean});
    }
}

void drawConfetti(Canvas& canvas) {
    constexpr std::array kColours{palette::kCoral, palette::kYellow, palette::kMint, palette::kLilac, palette::kPink};
    // As thick as ever over the area, and falling beside it too on wide screens.
    const int pieces = static_cast<int>(45 * kDrawnRoom.width / Stage::kWideArea.width);
    const auto now = static_cast<double>(canvas.time());
    for (int i = 0; i < pieces; ++i) {
        // Speeds run from 1.6 to 2.8 in four steps, and i * 137 spreads the starting heights.
        // Piece 1 begins at 137, falls 2 for each unit of time and starts again from the top on
        // reaching 620. The 10 taken off below lets a piece enter from above the edge.
        const double fallen = std::fmod(now * (1.6 + i % 4 * 0.4) + i * 137, 620);
        // The remainder scatters the pieces over the drawn width without any random numbers, so a
        // piece keeps its column from one drawing to the next and merely sways around it.
        const Point at{kDrawnRoom.x + i * 173 % int(kDrawnRoom.width) + 10 * canvas.sway(40, i * 0.13), fallen - 10};
        // Half of a short stroke that spins by 7 degrees for each unit of time. Neighbours are 50
        // degrees apart, so they do not turn in step.
        const Point half = polar(3.5, now * 7 + i * 50);
        canvas.line(at - half, at + half, 5, kColours[static_cast<std::size_t>(i) % kColours.size()]);
    }
}

/// The card of the win and lose screens; the smiley, the score and the button come to lie on it.
void drawResultCard(Canvas& canvas, std::string_view heading, Colour rim) {
    drawCard(canvas, {500, 52, 260, 330}, rim);
    canvas.text(heading, {630, 90}, 28);
    // The pill and the star frame the score field that EndScreen places at the same height, 268.
    // Move them together.
    drawBadge(canvas, Rect::around({630, 268}, 200, 54), palette::kWhite);
    canvas.draw("hud/star", {.at = {562, 269}, .scale = 0.5});
}

void drawFinger(Canvas& canvas, Point tip, double lifted) {
    // The ring marks a touch. It shrinks from 24 to 15 as the finger rises to 0.3 and is gone
    // above that.
    if (lifted < 0.3) canvas.ring(tip, 24 - 30 * lifted, 4, palette::kCoral);
    // A lifted finger also moves away to the right and down: at 1.5 it is 18 and 24 from the tip.
    canvas.draw("hud/guide", {.at = tip + Point{12, 16} * lifted, .angle = -32});
}

// The three steps of the instructions, each around the middle of its floor.

void drawWishing(Canvas& canvas, const Act& /*act*/) {
    Person(canvas, kPemmi, {-38, 0}, 0.85).lookAt({60, -170}).face(faces::kCurious).draw();
    // The small disc between her and the cloud makes the cloud read as a thought.
    drawBadge(canvas, Rect::around({24, -122}, 9, 9), palette::kWhite);
    canvas.draw("hud/cloud", {.at = {42, -172}, .scale = 0.9});
    canvas.draw(kCupcake, {.at = {42, -170}, .scale = 1.25});
}

void drawPicking(Canvas& canvas, const Act& act) {
    // Between frames 22 and 30 the cupcake rises from -100 to -126, and it grows over the same
    // frames.
    const Point cake{0, -100 - 26 * act.ease(22, 30)};
    canvas.draw("cards/stool", {.at = {0, -74}, .scale = 1.3});
    canvas.draw(kCupcake, {.at = cake, .scale = 1.4 + 0.25 * act.ease(22, 30)});
    if (act.frame > 22) sparkles(canvas, cake, 50);
    // The pairs are a frame and how far the finger is lifted. It is down by frame 18, just before
    // the cupcake reacts, and leaves after frame 44. Its place is reckoned from the cupcake, so it
    // rises along with it.
    drawFinger(canvas, cake + Point{6, 8}, act.track({{1, 1.5}, {18, 0}, {44, 0}, {58, 1.5}}));
}

void drawGiving(Canvas& canvas, const Act& act) {
    constexpr Point kHerHands{-14, -42};
    Person pemmi(canvas, kPemmi, {-14, 0}, 0.95);
    const Point cake = mix(Point{62, -130}, kHerHands, act.ease(4, 26));
    // From frame 28 on she carries a cupcake of her own, so the loose one is no longer drawn;
    // otherwise there would be two.
    if (act.frame < 28) {
        pemmi.lookAt(cake).face(faces::kGlad).hands({0.9, 0.2}, Grip::Open).draw();
        canvas.draw(kCupcake, {.at = cake, .scale = 1.2});
    } else {
        pemmi.laugh().carry(kCupcake, 36).draw();
        floatUp(canvas, "signs/heart", {-14, -160});
    }
    // This goes on using the cake's position after the loose cupcake has gone; by then it rests at
    // her hands. The finger touches there from frame 26 to 32.
    drawFinger(canvas, cake + Point{8, 8}, act.track({{1, 0.5}, {20, 0.5}, {26, 0}, {32, 0}, {44, 0.4}}));
}

}  // namespace

void welcome(Canvas& canvas, const Clip& /*screen*/) {
    kGarden.draw(canvas);
    canvas.draw("garden/title", {.at = {548, 92 + 2 * canvas.sway(70)}, .scale = 0.95});
    drawBalloons(canvas, {386, 362}, 96);
    // The stool comes before the teapot and the cupcake, which stand on it.
    canvas.draw("cards/stool", Point{372, 362});
    canvas.draw("cards/teapot", {.at = {360, 342}, .scale = 1.2});
    canvas.draw(kCupcake, {.at = {394, 352}, .scale = 0.7});
    Pet(canvas, kCat, {318, 456}).turn(-0.6).draw();
    Pet(canvas, kRaz, {76, 446}, 1.15).turn(0.6).mood(PetMood::Glad).draw();
}

void laughingPemmi(Canvas& canvas, const Clip& animation) {
    // Frame 11 is also where bodyBabynormal_welcome_1439 starts the sound of the laugh, so the two
    // have to change together.
    Person pemmi(canvas, kPemmi, {}, 1.7);
    (animation.currentFrame() >= 11 ? pemmi.laugh() : pemmi.face(faces::kJoyful).mouth(Mouth::Grin))
        .wave(kRight)
        .draw();
}

void instructions(Canvas& canvas, const Clip& screen) {
    struct Step {
        void (*draw)(Canvas&, const Act&);
        std::string_view caption;
        Colour rim;
    };
    constexpr Step kSteps[] = {{drawWishing, "See what she wishes", palette::kYellow},
                               {drawPicking, "Tap it to pick it up", palette::kMint},
                               {drawGiving, "Tap again to give it", palette::kPink}};

    kGarden.draw(canvas);
    drawBadge(canvas, Rect::around({400, 38}, 230, 44), palette::kWhite);
    canvas.text("How to play", {400, 38}, 28);
    // Counts from 1 to 60 and over again: tick 59 gives 60 and tick 60 gives 1. The three steps
    // share this one clock, and their key frames must fit within it.
    const Act act{canvas, screen, screen.ticksOnFrame() % 60 + 1};
    double x = 146;
    for (const Step& step : kSteps) {
        drawCard(canvas, Rect::around({x, 222}, 226, 288), step.rim);
        canvas.text(step.caption, {x, 344}, 18);
        // Comparing addresses tells the first card, which has nothing to its left. The cards stand
        // 254 apart, so 127 back is the middle of the gap.
        if (&step != kSteps) canvas.draw("hud/arrow", {.at = {x - 127, 222}, .scale = 2.1});
        // Moves the origin to the middle of the card's floor for as long as the object lives. It
        // ends with the round of the loop, so the next card is again placed in the screen's own
        // coordinates.
        const auto floor = canvas.group({.at = {x, 310}});
        step.draw(canvas, act);
        x += 254;
    }
    drawBadge(canvas, Rect::around({430, 420}, 520, 42), palette::kWhite);
    canvas.draw("hud/heart", {.at = {200, 420}, .scale = 0.8});
    canvas.text("Make every wish come true before the time is up!", {448, 420}, 18);
}

void credits(Canvas& canvas, const Clip& /*screen*/) {
    kGarden.draw(canvas);
    drawCard(canvas, {196, 52, 408, 366}, palette::kPink);
    // The gaps between the lines are kept for the buttons of CreditScreen_Zoppel: the maker's card
    // around height 128 and the two links around 290.
    canvas.text("Zoppel was made by", {400, 84}, 17);
    canvas.text("Story, pictures, music and code,", {400, 192}, 18);
    canvas.text("with love for small hands.", {400, 217}, 18);
    canvas.text("Lettering: Quicksand, by Andrew Paglinawan", {400, 350}, 13);
    canvas.text("Instruments: FluidR3, by Frank Wen", {400, 368}, 13);
    canvas.text("Voices: made with Festival and Praat", {400, 386}, 13);

    Person(canvas, kDad, {748, 400}).turn(-0.5).face(faces::kGlad).draw();
    Person(canvas, kMom, {672, 408}).face(faces::kContent).tilt(6).draw();
    Person(canvas, kPemmi, {704, 462}, 0.85).face(faces::kGlad).wave(kLeft).draw();
    Pet(canvas, kRaz, {146, 372}, 0.9).turn(0.5).mood(PetMood::Glad).draw();
    Pet(canvas, kCat, {62, 362}, 0.9).turn(0.5).draw();
}

void pause(Canvas& canvas, const Clip& /*screen*/) {
    canvas.box(Stage::kEverywhere, palette::kPlum.faded(0.55));
    drawCard(canvas, {190, 110, 420, 260}, palette::kSky);
    canvas.text("Ready to play on?", {400, 152}, 28);
    // She looks and points at the spot where PauseScreen_Zoppel places its play button.
    Person(canvas, kPemmi, {326, 340}, 0.95).lookAt({492, 262}).pointAt(kRight, {492, 262}).draw();
    Pet(canvas, kCat, {246, 342}, 0.8).mood(PetMood::Dozing).tilt(10).draw();
}

void exitQuestion(Canvas& canvas, const Clip& /*popup*/) {
    // Pemmi sits on the top edge of the panel, her legs hanging down in front of it.
    constexpr Rect kPanel{-200, -84, 400, 250};
    constexpr Point kSeat{136, kPanel.y};
    drawCard(canvas, kPanel, palette::kLilac);
    canvas.ellipse(kSeat + Point{0, 5}, 28, 6, palette::kShadow);
    Person(canvas, kPemmi, kSeat, 0.95)
        .sit()
        .face(faces::kCurious)
        .wave(kRight)
        .reach(kLeft, kSeat + Point{-30, -2}, Grip::Open)
        .draw();
    canvas.text("Leave the game?", {0, -30}, 30);
    // The words share their distance of 84 from the middle with the buttons that question adds,
    // and stand below them.
    canvas.text("Yes", {-84, 138}, 19);
    canvas.text("No", {84, 138}, 19);
}

void win(Canvas& canvas, const Clip& /*screen*/) {
    kGarden.draw(canvas);
    drawBalloons(canvas, {456, 300}, 110);
    Person(canvas, kDuv, {74, 396}).dance().draw();
    Person(canvas, kDaz, {436, 398}).dance().draw();
    // Vuvuz stands back a little, so that Pemmi's wand waves in the air beside her.
    Person(canvas, kVuvuz, {354, 376}, 0.95).clap().draw();
    Person(canvas, kPemmi, {198, 440}, 1.35)
        .wear(kPartyOutfit)
        .jump()
        .hand(kRight, {0.95, -0.72 - 0.14 * canvas.sway(8)}, Grip::Open)
        .draw();
    Pet(canvas, kRaz, {338, 466}, 0.9).turn(-0.6).mood(PetMood::Laughing).draw();
    Pet(canvas, kCat, {76, 468}, 0.9).turn(0.6).mood(PetMood::Glad).draw();
    // Falls in front of the guests but behind the card, so that the score stays readable.
    drawConfetti(canvas);
    drawResultCard(canvas, "What a party!", palette::kYellow);
}

void lose(Canvas& canvas, const Clip& /*screen*/) {
    kGarden.draw(canvas);
    // Laid on before the figures, so that it tints the garden and not them.
    canvas.box(Stage::kEverywhere, Colour{0xffc9ee}.faded(0.25));  // Evening light.
    canvas.draw("cards/stool", Point{420, 366});
    canvas.draw("cards/alarm_clock", {.at = {420, 332}, .angle = 5 * canvas.sway(6)});
    soundWaves(canvas, {446, 304}, -50);

    Person pemmi(canvas, kPemmi, {284, 440}, 1.2);
    Person mom(canvas, kMom, {176, 430}, 1.15);
    mom.lean(4)
        .lookAt(pemmi.headAt())
        .tilt(7)
        .reach(kRight, pemmi.headAt({-12 + 5 * canvas.sway(30), -48}), Grip::Open)
        .drawBody();
    pemmi.mood(Mood::Tense).lookAt({420, 332}).draw();
    // Mom is drawn in two parts with Pemmi in between, so that the hand reaching for Pemmi's head
    // lies over it.
    mom.drawArms();
    Pet(canvas, kRaz, {78, 452}).turn(0.7).tilt(10).draw();
    drawResultCard(canvas, "Time is up!", palette::kLilac);
}

void smiley(Canvas& canvas, const Clip& face) {
    // In the order of the smiley's frames in end_screens.cpp, from beaming at 1 to sorry at 4. The
    // index is the frame less 1, so the frame must be one of these four.
    constexpr std::array<Art, 4> kFaces{"cards/beaming", "cards/smiling", "cards/content", "cards/sorry"};
    canvas.draw(kFaces[static_cast<std::size_t>(face.currentFrame()) - 1], {.angle = 6 * canvas.sway(36)});
}

}  // namespace zoppel::illustrations
