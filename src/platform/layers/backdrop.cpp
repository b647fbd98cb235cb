#include "platform/layers/backdrop.hpp"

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

bool sameMark(const DrawList& a, const Mark& ofA, const DrawList& b, const Mark& ofB) {
    if (ofA.kind != ofB.kind || ofA.colour.rgb != ofB.colour.rgb || ofA.colour.alpha != ofB.colour.alpha) return false;
    if (ofA.kind == Mark::Kind::Picture) return ofA.sprite == ofB.sprite && sameTransform(ofA.transform, ofB.transform);
    const auto pointsA = a.pointsOf(ofA);
    const auto pointsB = b.pointsOf(ofB);
    return ofA.width == ofB.width && std::equal(pointsA.begin(), pointsA.end(), pointsB.begin(), pointsB.end());
}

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

std::optional<std::vector<Layer>> Backdrop::layersNow(const DrawList& list) const {
    if (composedLayers_.empty()) return std::nullopt;
    // The composed marks, found in their order among the marks of the list; the others move.
    std::vector<Layer> layers(list.marks.size(), Layer::kMoving);
    std::size_t next = 0;
    const auto skipMoving = [&] {
        while (next < composedLayers_.size() && composedLayers_[next] == Layer::kMoving) ++next;
    };
    skipMoving();
    for (std::size_t i = 0; i < list.marks.size() && next < composedLayers_.size(); ++i) {
        if (!sameMark(list, list.marks[i], composed_, composed_.marks[next])) continue;
        layers[i] = composedLayers_[next++];
        skipMoving();
    }
    if (next < composedLayers_.size()) return std::nullopt;

    std::vector<Rect> boxes(list.marks.size());
    for (std::size_t i = 0; i < list.marks.size(); ++i) boxes[i] = boundsOf(list, list.marks[i], kSmoothing);
    const auto touches = [&](std::size_t from, std::size_t to, const Rect& box) {
        for (std::size_t i = from; i < to; ++i) {
            if (layers[i] == Layer::kMoving && boxes[i].meets(box)) return true;
        }
        return false;
    };
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i] == Layer::kBackdrop && touches(0, i, boxes[i])) return std::nullopt;
        if (layers[i] == Layer::kForeground && touches(i + 1, layers.size(), boxes[i])) return std::nullopt;
    }
    return layers;
}

std::vector<int> Backdrop::framesStill(const DrawList& list) const {
    std::vector<int> frames(list.marks.size(), 0);
    // A mark is the same as one of the last frame's at about its place, after those that matched before it: a few
    // may have come or gone.
    for (std::size_t i = 0, at = 0; i < list.marks.size(); ++i) {
        for (std::size_t was = at; was < std::min(std::max(at, i) + kLookAhead, last_.marks.size()); ++was) {
            if (!sameMark(list, list.marks[i], last_, last_.marks[was])) continue;
            frames[i] = framesStill_[was] + 1;
            at = was + 1;
            break;
        }
    }
    return frames;
}

std::vector<Layer> Backdrop::stillLayers(const DrawList& list) const {
    const std::size_t count = list.marks.size();
    std::vector<Layer> layers(count, Layer::kMoving);
    std::vector<bool> same(count);
    std::vector<Rect> boxes(count);
    for (std::size_t i = 0; i < count; ++i) {
        same[i] = framesStill_[i] >= kFramesToJoin;
        boxes[i] = boundsOf(list, list.marks[i], kSmoothing + kRoom);
    }
    // From the back, what nothing before it that moves touches; then from the front, of the rest, what nothing
    // after it that moves touches.
    std::vector<Rect> moving;
    const auto clear = [&](const Rect& box) {
        return std::none_of(moving.begin(), moving.end(), [&](const Rect& other) { return other.meets(box); });
    };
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
    unitsAPixel_ = view.width / pixels.x;
    framesStill_ = sameGround ? framesStill(list) : std::vector<int>(list.marks.size(), 0);
    plan_.compose = false;
    std::optional<std::vector<Layer>> now = sameGround ? layersNow(list) : std::nullopt;
    if (now) {
        plan_.layers = std::move(*now);
        if (++sinceComposed_ >= kFramesToGrow) {
            sinceComposed_ = 0;
            std::vector<Layer> still = stillLayers(list);
            if (stillCount(still) > stillCount(plan_.layers)) compose(list, std::move(still));
        }
    } else {
        sinceComposed_ = 0;
        std::vector<Layer> still = sameGround ? stillLayers(list) : std::vector<Layer>{};
        if (stillCount(still) < kFewestMarks) still.clear();
        compose(list, std::move(still));
    }
    last_ = list;
    view_ = view;
    pixels_ = pixels;
    known_ = true;
    return plan_;
}

void Backdrop::compose(const DrawList& list, std::vector<Layer> layers) {
    plan_.layers = std::move(layers);
    plan_.compose = !plan_.layers.empty();
    plan_.foreground = foregroundOf(list, plan_.layers);
    composed_ = list;
    composedLayers_ = plan_.layers;
}

void Backdrop::forget() {
    known_ = false;
    plan_ = {};
    composedLayers_.clear();
    framesStill_.clear();
    sinceComposed_ = 0;
}

}  // namespace zoppel
