// Where a frame must be painted anew, and what need not be painted at all: a frame that changes only there must show
// what a frame painted from scratch shows.

#include <gmock/gmock.h>

#include <array>

#include "platform/layers/backdrop.hpp"
#include "runtime/random.hpp"
#include "runtime/stage.hpp"

namespace zoppel {
namespace {

using Layer = Backdrop::Plan::Layer;

constexpr Rect kView{0, 0, 800, 480};
/// Ten units of the stage to a pixel.
constexpr Point kPixels{80, 48};

void addBox(DrawList& list, const Rect& box, Colour colour) {
    const std::size_t first = list.points.size();
    list.points.insert(list.points.end(),
                       {{box.right(), box.bottom()}, {box.x, box.bottom()}, {box.x, box.y}, {box.right(), box.y}});
    list.marks.push_back({.kind = Mark::Kind::Polygon, .colour = colour, .firstPoint = first, .pointCount = 4});
}

/// Paints boxes as a platform does, each pixel by the boxes over its middle, one over the other.
class TinyCanvas {
public:
    TinyCanvas() : pixels_(static_cast<std::size_t>(kPixels.x * kPixels.y), {1, 1, 1}) {}

    /// What the plan says: only its regions, each on white with the marks that the plan says reach it.
    void paint(const DrawList& list, const Backdrop::Plan& plan) {
        for (const Rect& region : plan.repaint) {
            paint(list, region,
                  [&](std::size_t mark) { return plan.layerOf(mark) != Layer::kHidden && plan.meets(mark, region); });
        }
    }

    void paintFromScratch(const DrawList& list) {
        paint(list, {0, 0, kPixels.x, kPixels.y}, [](std::size_t) { return true; });
    }

    friend bool operator==(const TinyCanvas&, const TinyCanvas&) = default;

private:
    template <class Which>
    void paint(const DrawList& list, const Rect& region, const Which& which) {
        for (int y = int(region.y); y < int(region.bottom()); ++y) {
            for (int x = int(region.x); x < int(region.right()); ++x) {
                std::array<double, 3> colour{1, 1, 1};
                const Point middle{(x + 0.5) * 10, (y + 0.5) * 10};
                for (std::size_t i = 0; i < list.marks.size(); ++i) {
                    const Mark& mark = list.marks[i];
                    const auto points = list.pointsOf(mark);
                    if (!Rect::between(points[2], points[0]).contains(middle) || !which(i)) continue;
                    const std::array<double, 3> ink{mark.colour.red() / 255.0, mark.colour.green() / 255.0,
                                                    mark.colour.blue() / 255.0};
                    for (int c = 0; c < 3; ++c)
                        colour[c] = colour[c] * (1 - mark.colour.alpha) + ink[c] * mark.colour.alpha;
                }
                pixels_[static_cast<std::size_t>(y * int(kPixels.x) + x)] = colour;
            }
        }
    }

    std::vector<std::array<double, 3>> pixels_;
};

double areaOf(const std::vector<Rect>& regions) {
    double area = 0;
    for (const Rect& region : regions) area += region.width * region.height;
    return area;
}

TEST(Layers, AFrameThatChangesOnlyWhereThePlanSaysShowsWhatOnePaintedFromScratchShows) {
    // Boxes that move, come, go, change places in the order and now and then lie under a cover over everything.
    struct Box {
        Rect at;
        Colour colour;
    };
    Random random(7);
    const auto someBox = [&] {
        const Point size{20 + 200 * random.fraction(), 20 + 150 * random.fraction()};
        return Box{
            {random.fraction() * (kView.width - size.x), random.fraction() * (kView.height - size.y), size.x, size.y},
            {static_cast<std::uint32_t>(random.below(0x1000000)), random.below(2) ? 1.0 : 0.5}};
    };
    std::vector<Box> boxes;
    for (int i = 0; i < 12; ++i) boxes.push_back(someBox());
    bool covered = false;

    Backdrop layers;
    TinyCanvas shown;
    double repainted = 0;
    for (int frame = 0; frame < 300; ++frame) {
        for (Box& box : boxes) {
            if (random.below(4) == 0) box.at.x += 30 * (random.fraction() - 0.5);
        }
        if (random.below(10) == 0) {
            const std::size_t i = random.below(boxes.size() - 1);
            std::swap(boxes[i], boxes[i + 1]);
        }
        if (random.below(15) == 0) boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(random.below(boxes.size())));
        if (random.below(15) == 0)
            boxes.insert(boxes.begin() + static_cast<std::ptrdiff_t>(random.below(boxes.size())), someBox());
        if (random.below(30) == 0) covered = !covered;

        DrawList list;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (covered && i == boxes.size() - 3) addBox(list, Stage::kEverywhere, {0xffe0c0});
            addBox(list, boxes[i].at, boxes[i].colour);
        }
        const Backdrop::Plan& plan = layers.plan(list, kView, kPixels);
        shown.paint(list, plan);
        repainted += areaOf(plan.repaint);
        TinyCanvas fromScratch;
        fromScratch.paintFromScratch(list);
        ASSERT_EQ(shown, fromScratch) << "frame " << frame;
    }
    EXPECT_LT(repainted / 300, 0.8 * kPixels.x * kPixels.y) << "not all of every frame";
}

TEST(Layers, OnlyWhatChangedIsPaintedAnewAndNothingWhenNothingDid) {
    const auto frame = [](double x, bool swapped = false) {
        DrawList list;
        addBox(list, {0, 0, 800, 480}, {0xffffff});
        addBox(list, {x, 100, 40, 40}, {0xff0000});
        const Rect a{500, 300, 50, 50};
        const Rect b{520, 320, 50, 50};
        addBox(list, swapped ? b : a, {swapped ? 0x0000ffU : 0x00ff00U});
        addBox(list, swapped ? a : b, {swapped ? 0x00ff00U : 0x0000ffU});
        return list;
    };
    Backdrop layers;
    EXPECT_EQ(layers.plan(frame(100), kView, kPixels).repaint, (std::vector<Rect>{{0, 0, 80, 48}}));
    EXPECT_THAT(layers.plan(frame(100), kView, kPixels).repaint, ::testing::IsEmpty());
    EXPECT_EQ(layers.plan(frame(100), kView, kPixels, true).repaint, (std::vector<Rect>{{0, 0, 80, 48}}))
        << "again: all of it";

    // The red box moves a little: around where it was and is, and no further than smoothing reaches.
    const std::vector<Rect> moved = layers.plan(frame(120), kView, kPixels).repaint;
    ASSERT_EQ(moved.size(), 1U);
    EXPECT_LE(moved[0].x, 10);
    EXPECT_GE(moved[0].right(), 16);
    EXPECT_LE(moved[0].width, 12);
    // The two that overlap change places: where they overlap, at least.
    const std::vector<Rect> swapped = layers.plan(frame(120, true), kView, kPixels).repaint;
    ASSERT_EQ(swapped.size(), 1U);
    EXPECT_TRUE(swapped[0].meets({52, 32, 3, 3}));
    EXPECT_FALSE(swapped[0].meets({12, 10, 4, 4}));
    // Another canvas: all of it.
    EXPECT_EQ(layers.plan(frame(120, true), kView, {160, 96}).repaint, (std::vector<Rect>{{0, 0, 160, 96}}));
}

TEST(Layers, WhatLiesUnderAnOpaqueBoxOverTheWholeViewIsNotPaintedNorCountsAsAChange) {
    const auto frame = [](double x, Colour cover, const Rect& covering = Stage::kEverywhere) {
        DrawList list;
        addBox(list, {x, 100, 40, 40}, {0xff0000});
        addBox(list, covering, cover);
        addBox(list, {300, 200, 40, 40}, {0x00ff00});
        return list;
    };
    Backdrop layers;
    const Backdrop::Plan& plan = layers.plan(frame(100, {0xffffff}), kView, kPixels);
    EXPECT_EQ(plan.layerOf(0), Layer::kHidden);
    EXPECT_NE(plan.layerOf(1), Layer::kHidden);
    EXPECT_NE(plan.layerOf(2), Layer::kHidden);
    EXPECT_THAT(layers.plan(frame(300, {0xffffff}), kView, kPixels).repaint, ::testing::IsEmpty())
        << "the red box moves where it cannot be seen";

    // A cover that lets some through, or leaves some of the view out, hides nothing.
    for (const DrawList& list : {frame(300, {0xffffff, 0.9}), frame(300, {0xffffff}, {0, 0, 800, 470})}) {
        Backdrop other;
        EXPECT_EQ(other.plan(list, kView, kPixels).layerOf(0), Layer::kMoving);
    }
}

TEST(Layers, RegionsCloseTogetherArePaintedAsOneAndManyOrLargeOnesAsTheWholeCanvas) {
    constexpr Point kCanvas{1000, 1000};
    EXPECT_EQ(regionsOf({{10, 10, 20, 20}, {40, 10, 20, 20}, {500, 500, 10, 10}}, kCanvas),
              (std::vector<Rect>{{10, 10, 50, 20}, {500, 500, 10, 10}}));
    EXPECT_EQ(regionsOf({{10, 10, 20, 20}, {0, 0, 0, 0}}, kCanvas), (std::vector<Rect>{{10, 10, 20, 20}}));
    // One joined to the next can come to meet one that stood apart.
    EXPECT_EQ(regionsOf({{0, 0, 10, 10}, {100, 0, 10, 10}, {0, 20, 110, 10}}, kCanvas),
              (std::vector<Rect>{{0, 0, 110, 30}}));

    std::vector<Rect> many;
    for (int i = 0; i < 40; ++i) many.push_back({double(i % 8) * 120, double(i / 8) * 120, 10, 10});
    const std::vector<Rect> few = regionsOf(many, kCanvas);
    EXPECT_LE(few.size(), 16U);
    for (const Rect& box : many) {
        EXPECT_TRUE(std::any_of(few.begin(), few.end(), [&](const Rect& region) {
            return region.x <= box.x && region.y <= box.y && region.right() >= box.right() &&
                   region.bottom() >= box.bottom();
        }));
    }
    for (std::size_t a = 0; a < few.size(); ++a) {
        for (std::size_t b = a + 1; b < few.size(); ++b) EXPECT_FALSE(few[a].meets(few[b]));
    }
    EXPECT_EQ(regionsOf({{0, 0, 800, 400}, {0, 600, 800, 400}}, kCanvas), (std::vector<Rect>{{0, 0, 1000, 1000}}));
}

}  // namespace
}  // namespace zoppel
