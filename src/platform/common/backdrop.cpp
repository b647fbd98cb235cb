/*
 * Sorts the marks of each draw list into a backdrop, moving marks and a foreground, so that what
 * stays the same need not be painted every time. `plan` keeps the last list, view and size, and in
 * `composed_` the list that the present layers were made from. `holds` asks whether those layers
 * still fit a new list; if not, `stillLayers` chooses new ones by comparing with the last list.
 * `compose` in the plan says that the still layers have to be made anew. `unchanged` compares with
 * the last list too, so it has to be asked before `plan` replaces it.
 */
#include "platform/common/backdrop.hpp"

#include <algorithm>
#include <optional>

namespace zoppel {
namespace {

bool sameTransform(const Transform& a, const Transform& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

using Layer = Backdrop::Plan::Layer;

std::size_t stillCount(const std::vector<Layer>& layers) {
    return layers.size() - static_cast<std::size_t>(std::count(layers.begin(), layers.end(), Layer::kMoving));
}

}  // namespace

// The comparison is exact, so the least shift counts as a change. Points are looked up in each
// mark's own list, and compared by value.
bool sameMark(const DrawList& a, const Mark& ofA, const DrawList& b, const Mark& ofB) {
    if (ofA.kind != ofB.kind || ofA.colour.rgb != ofB.colour.rgb || ofA.colour.alpha != ofB.colour.alpha) return false;
    if (ofA.kind == Mark::Kind::Picture) return ofA.sprite == ofB.sprite && sameTransform(ofA.transform, ofB.transform);
    const auto pointsA = a.pointsOf(ofA);
    const auto pointsB = b.pointsOf(ofB);
    return ofA.width == ofB.width && std::equal(pointsA.begin(), pointsA.end(), pointsB.begin(), pointsB.end());
}

// The margin is in pixels and `unitsAPixel_` turns it into units: a view 640 wide on 1280 pixels
// has 0.5 units a pixel, so a margin of 2 adds 1 unit. A mark that is not a picture must have at
// least one point.
Rect Backdrop::boundsOf(const DrawList& list, const Mark& mark, double margin) const {
    if (mark.kind == Mark::Kind::Picture) {
        return mark.transform.around(mark.sprite->extent).grown(margin * unitsAPixel_);
    }
    const auto points = list.pointsOf(mark);
    Rect box = Rect::between(points.front(), points.front());
    for (const Point point : points) box = box.joined(Rect::between(point, point));
    return box.grown(mark.width / 2 + margin * unitsAPixel_);
}

bool Backdrop::unchanged(const DrawList& list, const Rect& view, Point pixels) const {
    if (!known_ || view != view_ || pixels != pixels_ || list.marks.size() != last_.marks.size()) return false;
    for (std::size_t i = 0; i < list.marks.size(); ++i) {
        if (!sameMark(list, list.marks[i], last_, last_.marks[i])) return false;
    }
    return true;
}

bool Backdrop::Plan::has(Layer layer) const {
    return std::find(layers.begin(), layers.end(), layer) != layers.end();
}

bool Backdrop::holds(const DrawList& list) const {
    const std::vector<Layer>& layers = plan_.layers;
    if (layers.empty() || list.marks.size() < layers.size()) return false;
    std::vector<Rect> moving(list.marks.size());
    for (std::size_t i = 0; i < list.marks.size(); ++i) {
        const Mark& mark = list.marks[i];
        moving[i] = boundsOf(list, mark, kSmoothing);
        // Still marks are compared with `composed_`, not with the last list, because the composed
        // layers show them as they were then.
        if (plan_.layerOf(i) != Layer::kMoving && !sameMark(list, mark, composed_, composed_.marks[i])) return false;
    }
    const auto touches = [&](std::size_t from, std::size_t to, const Rect& box) {
        for (std::size_t i = from; i < to; ++i) {
            if (plan_.layerOf(i) == Layer::kMoving && moving[i].meets(box)) return true;
        }
        return false;
    };
    // The backdrop lies beneath all that moves. If a moving mark earlier in the list touched a
    // backdrop mark, it would wrongly come out on top of it. For the foreground the same goes for
    // moving marks later in the list.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i] == Layer::kBackdrop && touches(0, i, moving[i])) return false;
        if (layers[i] == Layer::kForeground && touches(i + 1, list.marks.size(), moving[i])) return false;
    }
    return true;
}

std::vector<Layer> Backdrop::stillLayers(const DrawList& list) const {
    const std::size_t count = list.marks.size();
    std::vector<Layer> layers(count, Layer::kMoving);
    std::vector<bool> same(count);
    std::vector<Rect> boxes(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Marks are matched by their place in the list, so one inserted early can make all after
        // it look changed.
        same[i] = i < last_.marks.size() && sameMark(list, list.marks[i], last_, last_.marks[i]);
        // The boxes are larger by `kRoom` than those in `holds`, so a moving mark can drift a
        // little before the layers have to be made anew.
        boxes[i] = boundsOf(list, list.marks[i], kSmoothing + kRoom);
    }
    // From the back, what nothing before it that moves touches; then from the front, of the rest, what nothing
    // after it that moves touches.
    std::vector<Rect> moving;
    const auto clear = [&](const Rect& box) {
        return std::none_of(moving.begin(), moving.end(), [&](const Rect& other) { return other.meets(box); });
    };
    // A still mark that touches an earlier moving one counts as moving for those after it. Say
    // mark 0 moves, 1 touches 0, and 2 touches only 1: this pass leaves all three moving. The next
    // pass starts at 2, finds nothing after it, and makes 2 and then 1 foreground.
    for (std::size_t i = 0; i < count; ++i) {
        if (same[i] && clear(boxes[i])) {
            layers[i] = Layer::kBackdrop;
        } else {
            moving.push_back(boxes[i]);
        }
    }
    moving.clear();
    for (std::size_t i = count; i-- > 0;) {
        if (layers[i] == Layer::kBackdrop) continue;
        if (same[i] && clear(boxes[i])) {
            layers[i] = Layer::kForeground;
        } else {
            moving.push_back(boxes[i]);
        }
    }
    // The foreground is laid over all of the box around its marks: that must cost less than painting them.
    std::optional<Rect> around;
    double painted = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (layers[i] != Layer::kForeground) continue;
        around = boxes[i].joined(around);
        painted += boxes[i].width * boxes[i].height;
    }
    // Two marks of 10 by 10 with a gap of 10 paint 200 but span 300, so they go back to moving.
    // The backdrop stays valid, as the first pass already counted them as moving.
    if (around && around->width * around->height > painted) {
        std::replace(layers.begin(), layers.end(), Layer::kForeground, Layer::kMoving);
    }
    return layers;
}

Rect Backdrop::foregroundOf(const DrawList& list, const std::vector<Layer>& layers) const {
    std::optional<Rect> around;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i] == Layer::kForeground) around = boundsOf(list, list.marks[i], kSmoothing).joined(around);
    }
    return around.value_or(Rect{});
}

const Backdrop::Plan& Backdrop::plan(const DrawList& list, const Rect& view, Point pixels) {
    const bool sameGround = known_ && view == view_ && pixels == pixels_;
    // `boundsOf` needs this scale, so it is set before `holds` and `stillLayers` run.
    unitsAPixel_ = view.width / pixels.x;
    plan_.compose = false;
    if (sameGround && holds(list)) {
        // While the layers hold, new ones are tried only every `kFramesToGrow` calls, and taken
        // only if more marks would be still.
        if (++sinceComposed_ >= kFramesToGrow) {
            sinceComposed_ = 0;
            std::vector<Layer> still = stillLayers(list);
            if (stillCount(still) > stillCount(plan_.layers)) {
                plan_ = {std::move(still), true, {}};
                plan_.foreground = foregroundOf(list, plan_.layers);
                composed_ = list;
            }
        }
    } else {
        sinceComposed_ = 0;
        // On new ground there is no list to compare with, so nothing is layered. The next call on
        // the same ground can choose layers.
        plan_.layers = sameGround ? stillLayers(list) : std::vector<Layer>{};
        if (stillCount(plan_.layers) < kFewestMarks) plan_.layers.clear();
        plan_.compose = !plan_.layers.empty();
        plan_.foreground = foregroundOf(list, plan_.layers);
        if (plan_.compose) composed_ = list;
    }
    last_ = list;
    view_ = view;
    pixels_ = pixels;
    known_ = true;
    return plan_;
}

// Makes the next `plan` start as if on new ground, without layers.
void Backdrop::forget() {
    known_ = false;
    plan_ = {};
    sinceComposed_ = 0;
}

}  // namespace zoppel
