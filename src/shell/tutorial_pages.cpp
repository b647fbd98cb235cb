// The page before each level: Pemmi at what she will do there, and how the story goes in three pictures.

#include <array>
#include <string>

#include "cast/signs.hpp"
#include "game/game.hpp"
#include "levels/common/acting.hpp"
#include "levels/common/bubble.hpp"
#include "runtime/stage.hpp"
#include "shell/illustrations.hpp"
#include "shell/picture_card.hpp"

namespace zoppel::illustrations {
namespace {

constexpr Side kLeft = Side::Left;
constexpr Side kRight = Side::Right;

// What sets one level's page apart; tutorial supplies the layout they share.
struct Page {
    Colour rim;
    std::string_view heading;
    std::array<std::string_view, 2> words;
    void (*scene)(Canvas&);  ///< Around the middle of its floor.
    std::array<Art, 3> steps;
    std::array<Art, 5> shelf;  ///< What stands below the card, where squarer displays show more.
};

/// Where the things below the card stand.
constexpr double kShelfTop = 544;

void drawWrappingPaper(Canvas& canvas, Colour colour) {
    canvas.box(Stage::kEverywhere, palette::kCream);
    // Faded over the cream, so that the paper is a paler shade of the card's rim.
    canvas.box(Stage::kEverywhere, colour.faded(0.4));
    // Over all that any display shows, beside and above and below the area too.
    for (int row = 0; row <= 13; ++row) {
        // Rows reach from -120 to 660 in height, and columns from -160 to 1000 in width, counting
        // the shift of the odd rows.
        for (int column = -2; column <= 12; ++column) {
            // Odd rows shift by 40, half a step, so that hearts sit between the dots of the rows
            // around them. Row 3, column 1 lands at 120, 60.
            const Point at{80 * column + row % 2 * 40, 60 * row - 120};
            // Leaves out what the card or the shelf would hide. The first box is a little smaller
            // than the card, so that a motif peeping out from under its edge is still drawn.
            if (Rect{70, 96, 660, 300}.contains(at) || Rect{0, kShelfTop - 20, 800, 50}.contains(at)) continue;
            if (row % 2 == 0) canvas.ellipse(at, 9, 9, palette::kWhite.faded(0.6));
            if (row % 2 == 1)
                canvas.draw("signs/heart", {.at = at, .angle = 10 * canvas.sway(80, column * 0.3), .alpha = 0.3});
        }
    }
}

/// A shelf below the card, beyond the bottom of wide displays, with some of the level's things standing on it.
void drawShelf(Canvas& canvas, const std::array<Art, 5>& things) {
    constexpr double kTop = kShelfTop;
    constexpr Colour kWood{0xe9b77f};
    constexpr Colour kEdge{0xd29a62};
    canvas.box({40, kTop + 26, 720, 12}, palette::kShadow, 6);
    for (const double x : {120.0, 680.0}) {
        // The bracket is drawn twice, the smaller one on top, which leaves the plum as an outline.
        canvas.polygon({{x - 14, kTop + 18}, {x + 14, kTop + 18}, {x, kTop + 44}}, palette::kPlum);
        canvas.polygon({{x - 10, kTop + 20}, {x + 10, kTop + 20}, {x, kTop + 39}}, kEdge);
    }
    canvas.box(Rect{36, kTop - 6, 728, 28}.grown(palette::kOutline), palette::kPlum, 8);
    canvas.box({36, kTop - 6, 728, 28}, kEdge, 8);
    // The lighter strip is the top of the board, seen from slightly above. It reaches 6 to either
    // side of kTop, so the things stand in the middle of it.
    canvas.box({36, kTop - 6, 728, 12}, kWood, 6);
    // Five things 144 apart, from 112 to 688, come out centred on 400.
    double x = 112;
    for (const Art& art : things) {
        const Rect extent = canvas.art().sprite(art).extent;
        // The largest scale that fits 84 by 62, but no more than 1.3, so that small things stay
        // small. A picture of 120 by 50 gets 0.7 from its width, and one of 20 by 20 stops at 1.3.
        const double scale = std::min({84 / extent.width, 62 / extent.height, 1.3});
        canvas.ellipse({x, kTop}, extent.width * scale * 0.42, 5, palette::kShadow);
        // The extent is measured from the picture's own origin, which may lie anywhere in it. This
        // finds where that origin must go for the bottom middle to rest at x on the shelf. An
        // extent of {-30, -50, 60, 100} is scaled by 0.62, and its origin goes 31 above kTop.
        const Point pivot{x - (extent.x + extent.width / 2) * scale, kTop - (extent.y + extent.height) * scale};
        canvas.draw(art, {.at = pivot, .scale = scale});
        x += 144;
    }
}

void makingCards(Canvas& canvas) {
    Person(canvas, kPemmi, {-14, 0}, 1.3)
        .face(faces::kGlad)
        .hand(kLeft, {1.0, 0.2})
        .hold(kLeft, "craft_things/glue", {.at = {-4, -8}, .angle = -12, .scale = 0.85})
        .hand(kRight, {1.2, -0.2 + 0.06 * canvas.sway(24)})
        .hold(kRight, "craft_things/cards", {.at = {14, -14}, .angle = 10})
        .draw();
    Pet(canvas, kCat, {84, 6}, 0.9).turn(-0.6).draw();
}

void brewingTea(Canvas& canvas) {
    Person pemmi(canvas, kPemmi, {-62, 0}, 1.08);
    pemmi.face(faces::kGlad)
        .lookAt({40, -150})
        .hand(kRight, {0.95, -0.2 + 0.04 * canvas.sway(30)})
        .hold(kRight, "cards/cup_of_tea", {.at = {12, -6}, .scale = 0.8})
        .hand(kLeft, {0.55, 0.35})
        .hold(kLeft, "cards/cookie_plate", {.at = {-6, -6}, .scale = 0.6});
    // The pouring hangs together as a chain: the cup is found from Pemmi's swaying hand, the
    // teapot from the cup, and Mom's hand from the teapot. Pemmi's pose must therefore be set
    // before this line, though she is drawn later.
    const Point cup = pemmi.handAt(kRight) + Point{13, -15};
    // Mom holds the teapot by its handle and tips it; tea runs from the spout into the cup.
    const Place teapot{.at = cup + Point{48, -30}, .angle = -28 + 3 * canvas.sway(30), .scale = 1.45};
    // Spout and handle are points in the teapot's own picture. Taking them through its transform
    // keeps the tea and Mom's fist in place while the pot tips and whatever its scale.
    const Point spout = teapot.transform()({-28, -11});
    const Point handle = teapot.transform()({24, 2});
    Person mom(canvas, kMom, {70, 0}, 0.8);
    mom.lookAt(cup).face(faces::kContent).reach(kLeft, handle, Grip::Fist).drawBody();
    // Pemmi goes between Mom's body and the teapot.
    pemmi.draw();
    canvas.draw("cards/teapot", teapot);
    canvas.curve(spout, mix(spout, cup, 0.5) + Point{-4, -2}, cup, 3.2, Colour{0xc98a4b});
    // Drawn last, so that Mom's fist closes over the handle instead of vanishing behind the pot.
    mom.drawArms();
}

void dressingUp(Canvas& canvas) {
    constexpr Outfit kTryingOn{.gown = true, .earrings = true, .cheeks = true, .necklace = true, .tiara = true};
    Person pemmi(canvas, kPemmi, {-28, 0}, 1.2);
    pemmi.wear(kTryingOn).face(faces::kJoyful).hand(kRight, {1.3, -0.1 + 0.05 * canvas.sway(40)});
    pemmi.hold(kRight, "cards/hand_mirror", {.at = {8, -2}, .angle = -30});
    // The right hand has its pose by now, so handAt gives the place of the mirror. She looks at a
    // point 36 above that hand, and her gaze follows the sway.
    pemmi.lookAt(pemmi.handAt(kRight) + Point{-10, -36}).hand(kLeft, {0.6, 0.5}).draw();
    sparkles(canvas, pemmi.headAt({0, -70}), 46);
    Pet(canvas, kCat, {-96, 6}, 0.75).turn(0.6).mood(PetMood::Glad).draw();
}

void hostingTheParty(Canvas& canvas) {
    // A string with its balloon, given the balloon's end first. The knot's x shifts the sway, so
    // that two balloons do not rock in step.
    const auto balloon = [&](Art art, Point knot, Point end, double lean) {
        canvas.curve(knot, mix(knot, end, 0.5) + Point{8, 0}, end, 1.4, palette::kPlum);
        canvas.draw(art, {.at = knot, .angle = lean + 3 * canvas.sway(50, knot.x)});
    };
    // Daz holds the red balloon by its string; the yellow one is tied behind Pemmi.
    Person daz(canvas, kDaz, {116, -2}, 0.8);
    // Daz is posed before anything is drawn, because the string of the red balloon has to end in
    // his hand.
    daz.turn(-0.4).laugh().reach(Side::Left, {84, -62 + 2 * canvas.sway(30)}, Grip::Fist);
    balloon("cards/balloon_yellow", {-62, -176}, {-60, -66}, -10);
    balloon("cards/balloon_coral", {80, -164}, daz.handAt(Side::Left), 4);
    Person(canvas, kVuvuz, {32, -8}, 0.78).turn(-0.3).laugh().draw();
    // Comes after the balloon and Vuvuz, so that he stands in front of both and his hand covers
    // the end of the string.
    daz.draw();
    Person(canvas, kDuv, {-112, 0}, 0.8).turn(0.5).carry("cards/present", 44, {.scale = 0.75}).draw();
    // Last, so that she is in front and hides the lower end of the yellow balloon's string.
    Person(canvas, kPemmi, {-42, 6}, 0.95).wear(kPartyOutfit).laugh().draw();
}

// One entry for each level, in the order of play. Each needs a scene, since tutorial calls it
// without looking whether there is one; a higher Game::maxLevel therefore calls for a new entry
// here.
constexpr std::array<Page, Game::maxLevel> kPages{{
    {.rim = palette::kYellow,
     .heading = "Invitation cards",
     .words = {"Pemmi is having a party!", "Help her make the cards."},
     .scene = makingCards,
     .steps = {"craft_things/cutter", "craft_things/cards", "craft_things/card_bag_full"},
     .shelf = {"craft_things/glue", "craft_things/ribbon", "craft_things/green_paper", "sofa_things/comb",
               "sofa_things/tea_set"}},
    {.rim = palette::kMint,
     .heading = "Tea in the kitchen",
     .words = {"Brew the tea with Mom", "and set out the snacks."},
     .scene = brewingTea,
     .steps = {"cards/teapot", "cards/cup_of_tea", "cards/cookie_plate"},
     .shelf = {"kitchen_things/sugar", "kitchen_things/strawberries", "kitchen_things/cupcake", "kitchen_things/jam",
               "kitchen_things/mixing_bowl"}},
    {.rim = palette::kPink,
     .heading = "Dressing up",
     .words = {"A dress, a little make-up", "and a tiara for Pemmi."},
     .scene = dressingUp,
     .steps = {"cards/gown", "cards/lipstick", "cards/tiara"},
     .shelf = {"dressing_things/shoes", "dressing_things/necklace", "dressing_things/makeup_box",
               "dressing_things/nail_paint", "dressing_things/gloves"}},
    {.rim = palette::kLilac,
     .heading = "The party",
     .words = {"Duv, Vuvuz and Daz are here!", "Look after Pemmi's friends."},
     .scene = hostingTheParty,
     .steps = {"cards/present", "cards/party_cake", "cards/camera"},
     .shelf = {"party_things/radio", "party_things/teddy", "party_things/tea_cup", "party_things/princess_bag",
               "party_things/milkshake"}},
}};

}  // namespace

void tutorial(Canvas& canvas, const Clip& page) {
    // Frames count from 1 and entries from 0: frame 3 shows the third entry, at index 2.
    const Page& shown = kPages[static_cast<std::size_t>(page.currentFrame()) - 1];
    drawWrappingPaper(canvas, shown.rim);
    drawShelf(canvas, shown.shelf);
    drawCard(canvas, {56, 82, 688, 330}, shown.rim);
    drawBadge(canvas, Rect::around({400, 82}, 340, 54), palette::kWhite);
    // The disc with the number lies on the left end of the white pill, which is why the heading is
    // centred at 422 and not at the pill's own middle, 400.
    drawBadge(canvas, Rect::around({258, 82}, 40, 40), shown.rim);
    canvas.text(std::to_string(page.currentFrame()), {258, 82}, 28);
    canvas.text(shown.heading, {422, 82}, 29);

    canvas.ellipse({212, 262}, 134, 128, shown.rim.faded(0.3));
    {
        // The scenes place their figures around 0, 0, and this moves that point to the floor at
        // the left of the card. The braces end the shift before the steps, which are placed in
        // page coordinates.
        const auto floor = canvas.group({.at = {212, 372}});
        shown.scene(canvas);
    }

    Point at{414, 204};
    for (const Art& step : shown.steps) {
        drawBadge(canvas, Rect::around(at, 96, 96), palette::kWhite);
        // The first step has no arrow. The others get one 62 to their left, half of the 124
        // between steps.
        if (&step != shown.steps.data()) canvas.draw("hud/arrow", {.at = at - Point{62, 0}, .scale = 1.15});
        // Lasts for one round of the loop. It carries the picture to its disc and rocks it there,
        // with the position as a shift so that the three rock separately; the disc and the arrow
        // are drawn before it and keep still.
        const auto plate = canvas.group({.at = at, .angle = 4 * canvas.sway(40, at.x)});
        thing(step)(canvas);
        at.x += 124;
    }
    canvas.text(shown.words[0], {524, 298}, 21);
    canvas.text(shown.words[1], {524, 328}, 21);
}

}  // namespace zoppel::illustrations
