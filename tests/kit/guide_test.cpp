// Where the guide's glove lies about the thing that it points at.

#include <gtest/gtest.h>

#include "kit/furnishings.hpp"
#include "runtime/stage.hpp"

namespace zoppel {
namespace {

constexpr Rect kFingerSized(Point centre) {
    return Rect::around(centre, 48, 48);
}

struct Case {
    const char* what;
    Point spot;
    Rect thing;
    std::vector<Rect> around;  ///< Besides the thing.
    GuideFrom named = GuideFrom::Auto;
    bool withinReach = true;  ///< Whether the fingertip can reach its edge from the spot.
};

// Someone standing beside the thing, and a second thing just below it.
constexpr Rect kStanding = Rect::around({470, 250}, 80, 160);
constexpr Rect kBelowIt = kFingerSized({400, 300});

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
        std::vector<Rect> around = c.around;
        around.push_back(c.thing);
        const GuidePose pose = layGuide(c.spot, c.thing, around, c.named);
        EXPECT_TRUE(c.thing.contains(pose.tip)) << c.what << ": a press where the fingertip is lands beside the thing";
        if (c.withinReach) {
            EXPECT_FALSE(pose.covers.meets(c.thing.grown(-12))) << c.what << ": the glove lies over the thing";
        } else {
            const Rect top{c.thing.x, c.thing.y, c.thing.width, 0.4 * c.thing.height};
            EXPECT_FALSE(pose.covers.meets(top)) << c.what << ": the glove lies over her face";
        }
        EXPECT_TRUE(Stage::kWideArea.contains({pose.covers.x, pose.covers.y}) &&
                    Stage::kWideArea.contains({pose.covers.right(), pose.covers.bottom()}))
            << c.what << ": the glove leaves the screen";
        for (const Rect& other : c.around) {
            EXPECT_FALSE(pose.covers.meets(other.grown(-12))) << c.what << ": the glove lies over something beside";
        }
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
    const GuidePose onTheTable = layGuide(spot, Rect{290, 318, 370, 142}, {}, GuideFrom::Auto);
    EXPECT_LE((onTheTable.tip - spot).length(), 44);
    EXPECT_EQ(layGuide(spot, std::nullopt, {}, GuideFrom::Auto).tip, spot);
}

}  // namespace
}  // namespace zoppel
