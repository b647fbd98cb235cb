#include "platform/web/painter.hpp"

#include "platform/web/page_calls.hpp"

namespace zoppel {
namespace {

/// With more of an atlas's pixels than this to one of the canvas's, the browser is asked for its smoothest scaling.
constexpr double kMostTexelsToAPixel = 2.1;

}  // namespace

void Painter::paint(const DrawList& list, const Rect& view, Point pixels) {
    const Transform toPixels = Transform::mapping(view, {0, 0, pixels.x, pixels.y});

    commands_.clear();
    for (const Mark& mark : list.marks) {
        if (mark.kind != Mark::Kind::Picture) {
            addShape(mark, list.pointsOf(mark), toPixels);
        } else if (inView(mark, view)) {
            addPicture(mark, toPixels);
        }
    }
    zoppel_paint(commands_.data(), static_cast<int>(commands_.size()));
}

void Painter::addPicture(const Mark& mark, const Transform& toPixels) {
    const Sprite& sprite = *mark.sprite;
    const Rect& source = sprite.source;
    const Rect& extent = sprite.extent;
    // The source's pixels, laid over the sprite's extent, then placed by the mark.
    const Transform fit{extent.width / source.width, 0, 0, extent.height / source.height, extent.x, extent.y};
    const Transform t = toPixels * mark.transform * fit;
    const bool smoothest = 1 / t.scale() > kMostTexelsToAPixel;
    commands_.insert(commands_.end(),
                     {float(kPicture), float(sprite.atlas), smoothest ? 1.0F : 0.0F, float(mark.colour.alpha),
                      float(t.a), float(t.b), float(t.c), float(t.d), float(t.tx), float(t.ty), float(source.x),
                      float(source.y), float(source.width), float(source.height)});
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
