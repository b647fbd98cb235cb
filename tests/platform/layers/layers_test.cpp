// Where a frame must be painted anew, and what need not be painted at all: a frame that changes only there must show
// what a frame painted from scratch shows.

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>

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

/// Paints boxes as a platform does, each pixel by the boxes over its middle, one over the other: the layers composed
/// when the plan says, the backdrop on white and the others on a clear ground, then each region from the backdrop up,
/// what moves with the middle layer in its place among it, and the foreground over all.
class TinyCanvas {
public:
    TinyCanvas()
        : pixels_(kCount, {1, 1, 1, 1}), backdrop_(kCount, {1, 1, 1, 1}), middle_(kCount), foreground_(kCount) {}

    void paint(const DrawList& list, const Backdrop::Plan& plan) {
        const Rect all{0, 0, kPixels.x, kPixels.y};
        const auto of = [&](Layer layer) {
            return [&, layer](std::size_t mark) { return plan.layerOf(mark) == layer; };
        };
        if (plan.compose) {
            std::fill(backdrop_.begin(), backdrop_.end(), Pixel{1, 1, 1, 1});
            std::fill(middle_.begin(), middle_.end(), Pixel{});
            std::fill(foreground_.begin(), foreground_.end(), Pixel{});
            paint(backdrop_, list, all, of(Layer::kBackdrop));
            paint(middle_, list, all, of(Layer::kMiddle));
            paint(foreground_, list, all, of(Layer::kForeground));
        }
        for (const Rect& region : plan.repaint) {
            const auto moving = [&](bool under) {
                return [&, under](std::size_t mark) {
                    return (mark < plan.middleAt) == under && plan.layerOf(mark) == Layer::kMoving &&
                           plan.meets(mark, region);
                };
            };
            lay(plan.has(Layer::kBackdrop) ? backdrop_ : white_, region, false);
            paint(pixels_, list, region, moving(true));
            if (plan.has(Layer::kMiddle)) lay(middle_, region, true);
            paint(pixels_, list, region, moving(false));
            if (plan.has(Layer::kForeground)) lay(foreground_, region, true);
        }
    }

    void paintFromScratch(const DrawList& list) {
        paint(pixels_, list, {0, 0, kPixels.x, kPixels.y}, [](std::size_t) { return true; });
    }

    /// Alike but for rounding.
    friend bool operator==(const TinyCanvas& a, const TinyCanvas& b) {
        for (std::size_t i = 0; i < kCount; ++i) {
            for (int c = 0; c < 3; ++c) {
                if (std::abs(a.pixels_[i][c] - b.pixels_[i][c]) > 1e-9) return false;
            }
        }
        return true;
    }

private:
    /// Red, green and blue premultiplied by the opacity, and the opacity.
    using Pixel = std::array<double, 4>;
    static constexpr auto kCount = static_cast<std::size_t>(kPixels.x * kPixels.y);

    template <class Which>
    static void paint(std::vector<Pixel>& pixels, const DrawList& list, const Rect& region, const Which& which) {
        each(region, [&](std::size_t at, Point middle) {
            Pixel colour = pixels[at];
            for (std::size_t i = 0; i < list.marks.size(); ++i) {
                const Mark& mark = list.marks[i];
                const auto points = list.pointsOf(mark);
                if (!Rect::between(points[2], points[0]).contains(middle) || !which(i)) continue;
                const double alpha = mark.colour.alpha;
                const Pixel ink{mark.colour.red() / 255.0 * alpha, mark.colour.green() / 255.0 * alpha,
                                mark.colour.blue() / 255.0 * alpha, alpha};
                for (int c = 0; c < 4; ++c) colour[c] = colour[c] * (1 - alpha) + ink[c];
            }
            pixels[at] = colour;
        });
    }
    /// Where a region is painted anew, it starts from white or the backdrop; the others lie over what is there.
    void lay(const std::vector<Pixel>& layer, const Rect& region, bool over) {
        each(region, [&](std::size_t at, Point) {
            const Pixel& from = layer[at];
            for (int c = 0; c < 4; ++c) pixels_[at][c] = over ? pixels_[at][c] * (1 - from[3]) + from[c] : from[c];
        });
    }
    template <class Each>
    static void each(const Rect& region, const Each& action) {
        for (int y = int(region.y); y < int(region.bottom()); ++y) {
            for (int x = int(region.x); x < int(region.right()); ++x)
                action(static_cast<std::size_t>(y * int(kPixels.x) + x), Point{(x + 0.5) * 10, (y + 0.5) * 10});
        }
    }

    std::vector<Pixel> pixels_;
    std::vector<Pixel> backdrop_;
    std::vector<Pixel> middle_;
    std::vector<Pixel> foreground_;
    const std::vector<Pixel> white_ = std::vector<Pixel>(kCount, {1, 1, 1, 1});
};

double areaOf(const std::vector<Rect>& regions) {
    double area = 0;
    for (const Rect& region : regions) area += region.width * region.height;
    return area;
}

TEST(Layers, AFrameThatChangesOnlyWhereThePlanSaysShowsWhatOnePaintedFromScratchShows) {
    // Boxes that move, come, go, change places in the order and now and then lie under a cover over everything;
    // some stand still between them, so that the layers hold some.
    struct Box {
        Rect at;
        Colour colour;
        bool restless;
    };
    Random random(7);
    const auto someBox = [&] {
        const Point size{20 + 200 * random.fraction(), 20 + 150 * random.fraction()};
        return Box{
            {random.fraction() * (kView.width - size.x), random.fraction() * (kView.height - size.y), size.x, size.y},
            {static_cast<std::uint32_t>(random.below(0x1000000)), random.below(2) ? 1.0 : 0.5},
            random.below(3) == 0};
    };
    // With the middle layer and without it, as the window and the page compose.
    for (const Backdrop::Layers kind : {Backdrop::Layers::kBackAndFront, Backdrop::Layers::kWithMiddle}) {
        SCOPED_TRACE(kind == Backdrop::Layers::kWithMiddle ? "with the middle layer" : "without it");
        std::vector<Box> boxes;
        for (int i = 0; i < 12; ++i) boxes.push_back(someBox());
        bool covered = false;

        Backdrop layers(kind);
        TinyCanvas shown;
        double repainted = 0;
        std::array<int, 5> held{};
        for (int frame = 0; frame < 300; ++frame) {
            for (Box& box : boxes) {
                if (box.restless && random.below(2) == 0) box.at.x += 30 * (random.fraction() - 0.5);
            }
            if (random.below(10) == 0) {
                const std::size_t i = random.below(boxes.size() - 1);
                std::swap(boxes[i], boxes[i + 1]);
            }
            if (random.below(15) == 0)
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(random.below(boxes.size())));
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
            for (const Layer layer : {Layer::kBackdrop, Layer::kMiddle, Layer::kForeground})
                held[layer] += plan.has(layer);
            TinyCanvas fromScratch;
            fromScratch.paintFromScratch(list);
            ASSERT_EQ(shown, fromScratch) << "frame " << frame;
        }
        EXPECT_LT(repainted / 300, 0.8 * kPixels.x * kPixels.y) << "not all of every frame";
        EXPECT_GT(held[Layer::kBackdrop], 30);
        EXPECT_GT(held[Layer::kForeground], 30);
        if (kind == Backdrop::Layers::kBackAndFront) {
            EXPECT_EQ(held[Layer::kMiddle], 0);
        }
    }
}

TEST(Layers, StillMarksThatPaintOverOneAnotherBetweenMovingOnesAreComposedOnceAndLaidInTheirPlace) {
    // A card of nested boxes, half see-through, between a balloon that sways behind it and confetti that falls over
    // it; now and then another flake falls among the card's boxes, and once the card changes.
    const auto frame = [](int tick) {
        DrawList list;
        addBox(list, {0, 0, 800, 480}, {0xe0f0ff});
        addBox(list, {250 + 5.0 * (tick % 7), 100, 80, 200}, {0xff4040});
        for (int box = 0; box < 4; ++box) {
            if (tick % 40 >= 30 && box == 2) addBox(list, {300, 40.0 + tick % 40 * 8, 20, 20}, {0x40ff40});
            addBox(list, Rect{200, 80, 400, 300}.grown(-20.0 * box), {0x804020U + 0x10 * box, tick < 100 ? 0.5 : 0.6});
        }
        addBox(list, {100 + 4.0 * tick, 50.0 + 3 * (tick % 20), 20, 20}, {0x4040ff});
        return list;
    };
    Backdrop layers(Backdrop::Layers::kWithMiddle);
    TinyCanvas shown;
    int middle = 0;
    for (int tick = 0; tick < 160; ++tick) {
        const DrawList list = frame(tick);
        const Backdrop::Plan& plan = layers.plan(list, kView, kPixels);
        shown.paint(list, plan);
        TinyCanvas fromScratch;
        fromScratch.paintFromScratch(list);
        ASSERT_EQ(shown, fromScratch) << "tick " << tick;
        if (!plan.has(Layer::kMiddle)) continue;
        ++middle;
        EXPECT_EQ(plan.layerOf(0), Layer::kBackdrop);
        EXPECT_EQ(plan.layerOf(1), Layer::kMoving);
        EXPECT_EQ(plan.middleAt, 2U);
        EXPECT_EQ(plan.layerOf(list.marks.size() - 1), Layer::kMoving);
    }
    EXPECT_GT(middle, 80) << "the card is composed once it stands still, and again after it changed";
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
