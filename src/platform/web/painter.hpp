#pragma once

#include <vector>

#include "runtime/draw_list.hpp"

namespace zoppel {

/// Whether a mark can be seen in the view at all. What cannot be seen is neither painted nor waited for.
[[nodiscard]] inline bool inView(const Mark& mark, const Rect& view) {
    return mark.kind != Mark::Kind::Picture || mark.transform.around(mark.sprite->extent).meets(view);
}

/// Shows draw lists on the page's canvas. The list is written out as a run of numbers that the page's script
/// paints in one go, so that the program calls out of itself once a picture.
class Painter {
public:
    /// Command codes, each followed by its numbers.
    enum Command {
        /// atlas, smoothest (0 or 1), alpha, the six numbers of the transform from atlas pixels to canvas pixels,
        /// then the source rectangle's x, y, width and height.
        kPicture,
        /// rgb, alpha, point count, then the points in canvas pixels.
        kPolygon,
        /// rgb, alpha, width in canvas pixels, point count, then the points.
        kLine,
    };

    /// The `view` of the stage is laid over the whole canvas of `pixels`.
    void paint(const DrawList& list, const Rect& view, Point pixels);

private:
    void addPicture(const Mark& mark, const Transform& toPixels);
    void addShape(const Mark& mark, std::span<const Point> points, const Transform& toPixels);

    std::vector<float> commands_;
};

}  // namespace zoppel
