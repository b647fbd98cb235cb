#include "platform/web/painter.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/web/page_calls.hpp"

namespace zoppel {
namespace {

/// With more of an atlas's pixels than this to one of the canvas's, the browser is asked for its smoothest scaling.
constexpr double kMostTexelsToAPixel = 2.1;
/// Up to this many, the browser's mipmapped scaling blends in only a little of a copy of half the size, and so shows
/// what plain bilinear scaling shows, but for a few levels along sharp edges; it costs about twice as much. The
/// party's children on a phone of three device pixels to a point come at 1.54.
constexpr double kMostTexelsForPlainScaling = 1.55;

/// How much lengths grow along the way that they grow least: how far apart texels may come.
double leastScale(const Transform& t) {
    const double sum = t.a * t.a + t.b * t.b + t.c * t.c + t.d * t.d;
    const double det = t.determinant();
    return std::sqrt(std::max(0.0, (sum - std::sqrt(std::max(0.0, sum * sum - 4 * det * det))) / 2));
}

}  // namespace

bool Painter::paint(const DrawList& list, const Rect& view, Point pixels, bool again) {
    using Layer = Backdrop::Plan::Layer;
    const Backdrop::Plan& plan = layers_.plan(list, view, pixels, again);
    if (plan.repaint.empty()) return false;
    const Transform toPixels = Transform::mapping(view, {0, 0, pixels.x, pixels.y});

    commands_.clear();
    if (plan.compose) {
        for (const Layer layer : {Layer::kBackdrop, Layer::kForeground}) {
            if (!plan.has(layer)) continue;
            commands_.insert(commands_.end(), {float(kCompose), float(layer == Layer::kForeground), 0});
            const std::size_t count = commands_.size() - 1;
            addMarks(list, toPixels, view, plan, layer, nullptr);
            commands_[count] = float(commands_.size() - count - 1);
        }
    }
    const std::optional<Rect> foreground =
        plan.has(Layer::kForeground) ? std::optional(toPixels.around(plan.foreground)) : std::nullopt;
    // Region by region, each clipped to a box of its own: the browser clips to one box at little cost.
    for (const Rect& region : plan.repaint) {
        commands_.insert(commands_.end(),
                         {float(kClip), float(region.x), float(region.y), float(region.width), float(region.height)});
        if (plan.has(Layer::kBackdrop)) {
            commands_.insert(commands_.end(), {float(kShow), 0, float(region.x), float(region.y), float(region.width),
                                               float(region.height)});
        } else {
            commands_.push_back(float(kClear));
        }
        addMarks(list, toPixels, view, plan, Layer::kMoving, &region);
        if (foreground) {
            const Rect& box = *foreground;
            const Rect within = Rect::between(
                {std::max(region.x, std::floor(box.x)), std::max(region.y, std::floor(box.y))},
                {std::min(region.right(), std::ceil(box.right())), std::min(region.bottom(), std::ceil(box.bottom()))});
            if (within.width > 0 && within.height > 0) {
                commands_.insert(commands_.end(), {float(kShow), 1, float(within.x), float(within.y),
                                                   float(within.width), float(within.height)});
            }
        }
        commands_.push_back(float(kUnclip));
    }
    zoppel_paint(commands_.data(), static_cast<int>(commands_.size()));
    return true;
}

void Painter::addMarks(const DrawList& list, const Transform& toPixels, const Rect& view, const Backdrop::Plan& plan,
                       Backdrop::Plan::Layer layer, const Rect* region) {
    for (std::size_t i = 0; i < list.marks.size(); ++i) {
        const Mark& mark = list.marks[i];
        if (plan.layerOf(i) != layer || (region && !plan.meets(i, *region))) continue;
        if (mark.kind != Mark::Kind::Picture) {
            addShape(mark, list.pointsOf(mark), toPixels);
        } else if (inView(mark, view)) {
            addPicture(mark, toPixels);
        }
    }
}

void Painter::addPicture(const Mark& mark, const Transform& toPixels) {
    const Sprite& sprite = *mark.sprite;
    const Rect& source = sprite.source;
    const Rect& extent = sprite.extent;
    // The source's pixels, laid over the sprite's extent, then placed by the mark.
    const Transform fit{extent.width / source.width, 0, 0, extent.height / source.height, extent.x, extent.y};
    const Transform t = toPixels * mark.transform * fit;
    const Sampling sampling = 1 / t.scale() > kMostTexelsToAPixel              ? kSmoothest
                              : 1 / leastScale(t) > kMostTexelsForPlainScaling ? kMipmapped
                                                                               : kPlain;
    commands_.insert(commands_.end(), {float(kPicture), float(sprite.atlas), float(sampling), float(mark.colour.alpha),
                                       float(t.a), float(t.b), float(t.c), float(t.d), float(t.tx), float(t.ty),
                                       float(source.x), float(source.y), float(source.width), float(source.height)});
}

void Painter::addShape(const Mark& mark, std::span<const Point> points, const Transform& toPixels) {
    const bool line = mark.kind == Mark::Kind::Line;
    commands_.insert(commands_.end(),
                     {float(line ? kLine : kPolygon), float(mark.colour.rgb), float(mark.colour.alpha)});
    if (line) commands_.push_back(float(mark.width * toPixels.scale()));
    commands_.push_back(float(points.size()));
    for (const Point point : points) {
        const Point pixel = toPixels(point);
        commands_.insert(commands_.end(), {float(pixel.x), float(pixel.y)});
    }
}

}  // namespace zoppel
