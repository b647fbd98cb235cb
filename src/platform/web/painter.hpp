#pragma once

#include <vector>

#include "platform/layers/backdrop.hpp"
#include "runtime/draw_list.hpp"

namespace zoppel {

/// Whether a mark can be seen in the view at all. What cannot be seen is neither painted nor waited for.
[[nodiscard]] inline bool inView(const Mark& mark, const Rect& view) {
    return mark.kind != Mark::Kind::Picture || mark.transform.around(mark.sprite->extent).meets(view);
}

/// Shows draw lists on the page's canvas. The list is written out as a run of numbers that the page's script
/// paints in one go, so that the program calls out of itself once a picture. The canvas keeps its pixels from one
/// picture to the next, and only what changed is painted anew; what stands still is composed into the page's two
/// layers once, and then shown from them.
class Painter {
public:
    /// Command codes, each followed by its numbers.
    enum Command {
        /// atlas, sampling, alpha, the six numbers of the transform from atlas pixels to canvas pixels,
        /// then the source rectangle's x, y, width and height.
        kPicture,
        /// rgb, alpha, point count, then the points in canvas pixels.
        kPolygon,
        /// rgb, alpha, width in canvas pixels, point count, then the points.
        kLine,
        /// The canvas is painted white.
        kClear,
        /// layer (0 the backdrop, 1 the foreground), then how many numbers follow that compose it anew.
        kCompose,
        /// layer, then the x, y, width and height of the canvas that it is laid over. The backdrop covers what is
        /// under it; the foreground lies over it.
        kShow,
        /// x, y, width and height of a region of the canvas: until `kUnclip`, only that is painted.
        kClip,
        kUnclip,
    };
    /// How a picture's pixels are sampled: plain bilinear, from the nearer of its smaller copies, or smoothest.
    enum Sampling { kPlain, kMipmapped, kSmoothest };

    /// The `view` of the stage is laid over the whole canvas of `pixels`. Returns whether it painted: a list
    /// that shows what the last did is not painted again, unless `again`, as when the canvas has lost its pixels.
    bool paint(const DrawList& list, const Rect& view, Point pixels, bool again = false);
    /// After the page has lost its layers.
    void forget() { layers_.forget(); }

private:
    /// Those of the layer, and if a region is given, only those that reach it.
    void addMarks(const DrawList& list, const Transform& toPixels, const Rect& view, const Backdrop::Plan& plan,
                  Backdrop::Plan::Layer layer, const Rect* region);
    void addPicture(const Mark& mark, const Transform& toPixels);
    void addShape(const Mark& mark, std::span<const Point> points, const Transform& toPixels);

    Backdrop layers_;
    std::vector<float> commands_;
};

}  // namespace zoppel
