// Where the guide's glove lies about the thing that it points at.

#include <gtest/gtest.h>

#include "kit/furnishings.hpp"
#include "runtime/stage.hpp"

namespace zoppel {
namespace {

// The box reaches 24 to each side of its centre, so one around (400, 250) runs from 376 to 424
// across and from 226 to 274 down.
constexpr Rect kFingerSized(Point centre) {
    return Rect::around(centre, 48, 48);
}

struct Case {
    const char* what;
    Point spot;
    Rect thing;
    std::vector<Rect> around;  ///< Besides the thing.
    GuideFrom named = GuideFrom::Auto;
    // False relaxes the check of the thing itself: the glove may then lie over its lower part and
    // has to spare only the top.
    bool withinReach = true;  ///< Whether the fingertip can reach its edge from the spot.
};

// Someone standing beside the thing, and a second thing just below it.
constexpr Rect kStanding = Rect::around({470, 250}, 80, 160);
// Its centre is 50 below that of the thing at (400, 250) and both are 48 high, so only the stretch
// from 274 to 276 is free between them.
constexpr Rect kBelowIt = kFingerSized({400, 300});

// Fields are filled by position, so the row that sets withinReach has to write out GuideFrom::Auto
// first. In that row the person spans 430 to 510, while her neighbours end at 424 and begin at
// 516, which leaves a gap of 6 on each side.
const Case kCases[] = {
    {"alone in the room", {412, 262}, kFingerSized({400, 250}), {}},
    {"with a thing below it and someone beside it", {412, 262}, kFingerSized({400, 250}), {kBelowIt, kStanding}},
    {"on the floor at the bottom", {412, 452}, kFingerSized({400, 440}), {}},
    {"at the right edge", {778, 262}, kFingerSized({770, 250}), {}},
    {"in the bottom right corner", {778, 452}, kFingerSized({770, 440}), {}},
    {"at the top left, under the bar", {30, 70}, kFingerSized({30, 70}), {}},
    {"someone, at her hip", {480, 290}, kStanding, {kFingerSized({400, 250})}},
    {"someone, high up, between two things",
     {470, 230},
     kStanding,
     {kFingerSized({400, 240}), kFingerSized({540, 240})},
     GuideFrom::Auto,
     false},
    {"named from above", {412, 238}, kFingerSized({400, 250}), {}, GuideFrom::AboveLeft},
    {"named from below, on the floor", {412, 452}, kFingerSized({400, 440}), {}, GuideFrom::BelowRight},
};

TEST(Guide, OnlyTheFingertipTouchesTheThingAndTheGloveStaysOnTheScreen) {
    for (const Case& c : kCases) {
        // A copy, because layGuide is given the thing among the boxes around it, while the last
        // loop below must go over the neighbours alone.
        std::vector<Rect> around = c.around;
        around.push_back(c.thing);
        const GuidePose pose = layGuide(c.spot, c.thing, around, c.named);
        EXPECT_TRUE(c.thing.contains(pose.tip)) << c.what << ": a press where the fingertip is lands beside the thing";
        if (c.withinReach) {
            // The box is shrunk by 12 on each side, so that the glove may lap over the edge it
            // touches. Of a thing 48 wide, the middle 24 has to stay in sight.
            EXPECT_FALSE(pose.covers.meets(c.thing.grown(-12))) << c.what << ": the glove lies over the thing";
        } else {
            const Rect top{c.thing.x, c.thing.y, c.thing.width, 0.4 * c.thing.height};
            EXPECT_FALSE(pose.covers.meets(top)) << c.what << ": the glove lies over her face";
        }
        // Two opposite corners are enough, as both boxes lie square to the axes: with these
        // inside, the other two are inside as well.
        EXPECT_TRUE(Stage::kWideArea.contains({pose.covers.x, pose.covers.y}) &&
                    Stage::kWideArea.contains({pose.covers.right(), pose.covers.bottom()}))
            << c.what << ": the glove leaves the screen";
        for (const Rect& other : c.around) {
            EXPECT_FALSE(pose.covers.meets(other.grown(-12))) << c.what << ": the glove lies over something beside";
        }
    }
}

/// How far the two boxes overlap, across and down.
Point overlap(const Rect& a, const Rect& b) {
    const double width = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const double height = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
    // Both have to be positive. Boxes that share rows but stand apart across have a negative
    // width, and their height alone must not count as hidden.
    return width > 0 && height > 0 ? Point{width, height} : Point{};
}

TEST(Guide, ComesAtASmallOrThinThingAcrossItsShortSideAndLeavesItsPictureInSight) {
    // Someone sits behind the table, a cup stands beside.
    const Rect sitting = Rect::around({400, 200}, 90, 170);
    const struct {
        const char* what;
        Point spot;
        Rect thing;
        // What is drawn, as against the area that takes the press: the strip of 56 by 20 is
        // flatter than its area of 48 by 48, and wider.
        Rect picture;
        std::vector<Rect> around;
    } rows[] = {
        {"a strip lying on a table",
         {400, 330},
         Rect::around({400, 330}, 120, 24),
         Rect::around({400, 330}, 120, 12),
         {sitting}},
        {"a strip in a finger-sized area", {400, 330}, kFingerSized({400, 330}), Rect::around({400, 330}, 56, 20), {}},
        {"a strip near the screen's right edge",
         {740, 330},
         Rect::around({740, 330}, 110, 12),
         Rect::around({740, 330}, 110, 12),
         {}},
        {"a stick standing up", {400, 330}, Rect::around({400, 330}, 10, 90), Rect::around({400, 330}, 10, 90), {}},
        {"a bowl low on a shelf at the left", {46, 400}, kFingerSized({46, 400}), Rect::around({46, 400}, 38, 38), {}},
        {"a bowl beside a cup",
         {300, 330},
         kFingerSized({300, 330}),
         Rect::around({300, 330}, 38, 38),
         {kFingerSized({352, 322})}},
    };
    for (const auto& row : rows) {
        std::vector<Rect> around = row.around;
        around.push_back(row.thing);
        const GuidePose pose = layGuide(row.spot, row.thing, around, GuideFrom::Auto, row.picture);
        EXPECT_TRUE(row.thing.contains(pose.tip)) << row.what;
        // The glove may lie over a band at the picture's edge as deep as the fingertip's reach in and its shadow; at
        // a thin picture's end, and not along it.
        const Point hides = overlap(pose.covers, row.picture);
        const Rect& picture = row.picture;
        // A picture more than twice as long as it is thick is measured along its length. The strip
        // of 120 by 12 may thus be hidden across its whole thickness, but for no more than 16 of
        // its 120. A bowl of 38 by 38 takes the smaller overlap, since a glove at one edge may
        // cover much of that edge.
        const double band = picture.width > 2 * picture.height   ? hides.x
                            : picture.height > 2 * picture.width ? hides.y
                                                                 : std::min(hides.x, hides.y);
        EXPECT_LE(band, 16) << row.what << ": the glove lies across the thing";
        for (const Rect& other : row.around) {
            EXPECT_FALSE(pose.covers.meets(other.grown(-12))) << row.what << ": the glove lies over something beside";
        }
        EXPECT_TRUE(Stage::kWideArea.contains({pose.covers.x, pose.covers.y}) &&
                    Stage::kWideArea.contains({pose.covers.right(), pose.covers.bottom()}))
            << row.what << ": the glove leaves the screen";
    }
}

TEST(Guide, ComesFromBelowOfItselfAndFromTheSideThatASpotNamesWhereThatFits) {
    const struct {
        const char* what;
        GuideFrom named;
        GuideFrom expected;
    } rows[] = {
        {"alone in the room", GuideFrom::Auto, GuideFrom::BelowRight},
        {"named from above", GuideFrom::AboveLeft, GuideFrom::AboveLeft},
        {"named from the left", GuideFrom::Left, GuideFrom::Left},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(layGuide({412, 262}, kFingerSized({400, 250}), {}, row.named).from, row.expected) << row.what;
    }
    EXPECT_NE(layGuide({412, 452}, kFingerSized({400, 440}), {}, GuideFrom::BelowRight).from, GuideFrom::BelowRight)
        << "a side named for a spot on the floor gives way to the screen's edge";
}

TEST(Guide, ATipOnSomethingLargeOrUnknownStaysNearItsSpot) {
    const Point spot{475, 380};
    // The spot is 62 below the box's top edge and 80 above its bottom edge, with the sides farther
    // still. A tip sent to any edge would therefore break the limit of 44.
    const GuidePose onTheTable = layGuide(spot, Rect{290, 318, 370, 142}, {}, GuideFrom::Auto);
    EXPECT_LE((onTheTable.tip - spot).length(), 44);
    EXPECT_EQ(layGuide(spot, std::nullopt, {}, GuideFrom::Auto).tip, spot);
}

}  // namespace
}  // namespace zoppel
