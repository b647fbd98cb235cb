/*
 * Works out, frame by frame, which marks of a draw list can be held in composed layers and which
 * regions of the canvas have to be painted again. `plan` drops what lies hidden, matches the rest
 * against the last frame, counts for how many frames each mark has stayed the same, and has
 * `layer` keep the composed layers or choose new ones. `last_` and `framesStill_` describe the
 * last frame, `composed_` and `composedLayers_` the list as it was when last composed; the two of
 * a pair go by the same indices. `forget` makes the next plan start afresh.
 */
#include "platform/layers/backdrop.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace zoppel {
namespace {

bool sameTransform(const Transform& a, const Transform& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

using Layer = Backdrop::Plan::Layer;

std::size_t stillCount(const std::vector<Layer>& layers) {
    return layers.size() - static_cast<std::size_t>(std::count(layers.begin(), layers.end(), Layer::kMoving));
}

double areaOf(const Rect& box) {
    return box.width * box.height;
}

}  // namespace

// Each mark is looked up in its own list, since the points belong to the list. Numbers are
// compared exactly, so the smallest shift makes a mark a different one. For pictures neither width
// nor points count.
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

// Fits the composed layers to the marks of this frame, or returns nothing if they no longer give
// the right picture: when a composed mark is gone or changed, or when something that moves has
// come to touch a layer on the wrong side of it.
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
        // A mark that is not the next composed one counts as moving, and the search goes on. If A
        // and B were composed, the list A, X, B is still a fit, with X moving between them.
        if (!sameMark(list, list.marks[i], composed_, composed_.marks[next])) continue;
        layers[i] = composedLayers_[next++];
        skipMoving();
    }
    // A composed mark that was not found is still in its layer's pixels, so the layer cannot be
    // used.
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
        // The backdrop lies under all that moves and the foreground over it. A moving mark that
        // comes before a backdrop mark in the list, or after a foreground one, would change places
        // with it where they touch.
        if (layers[i] == Layer::kBackdrop && touches(0, i, boxes[i])) return std::nullopt;
        if (layers[i] == Layer::kForeground && touches(i + 1, layers.size(), boxes[i])) return std::nullopt;
    }
    // What moves and has come among the marks of the middle layer is painted over all of it: none of its marks after
    // it may touch it.
    const auto isMiddle = [](Layer layer) { return layer == Layer::kMiddle; };
    const auto first = static_cast<std::size_t>(std::find_if(layers.begin(), layers.end(), isMiddle) - layers.begin());
    // One past the last middle mark. With no middle layer, `first` is the size of the list and
    // `last` is 0, so the loop below does not run.
    const auto last =
        static_cast<std::size_t>(std::find_if(layers.rbegin(), layers.rend(), isMiddle).base() - layers.begin());
    for (std::size_t i = first; i < last; ++i) {
        if (layers[i] != Layer::kMoving) continue;
        for (std::size_t j = i + 1; j < last; ++j) {
            if (layers[j] == Layer::kMiddle && boxes[j].meets(boxes[i])) return std::nullopt;
        }
    }
    return layers;
}

// Gives for each mark the index of its equal in the last frame, or `kNone`. The indices only rise,
// so no old mark is matched twice and the order of painting is kept.
std::vector<std::size_t> Backdrop::matches(const DrawList& list) const {
    std::vector<std::size_t> found(list.marks.size(), kNone);
    // A mark is the same as one of the last frame's at about its place, after those that matched before it: a few
    // may have come or gone, and as many more as the list has lost.
    const std::size_t reach = kLookAhead + last_.marks.size() - std::min(last_.marks.size(), list.marks.size());
    for (std::size_t i = 0, at = 0; i < list.marks.size(); ++i) {
        for (std::size_t was = at; was < std::min(std::max(at, i) + reach, last_.marks.size()); ++was) {
            if (!sameMark(list, list.marks[i], last_, last_.marks[was])) continue;
            found[i] = was;
            // A mark without a match leaves `at` alone, so one changed mark does not spoil the
            // search for those after it.
            at = was + 1;
            break;
        }
    }
    return found;
}

// Goes from the front to the back and stops at the first opaque, upright rectangle that covers the
// whole view and the margin that smoothing reaches; the marks before it cannot show. Returns 0,
// which hides nothing, if there is none.
std::size_t Backdrop::firstShown(const DrawList& list, const Rect& view) const {
    const Rect covered = view.grown(kSmoothing * unitsAPixel_);
    for (std::size_t i = list.marks.size(); i-- > 0;) {
        const Mark& mark = list.marks[i];
        if (mark.kind != Mark::Kind::Polygon || mark.colour.alpha < 1) continue;
        const auto points = list.pointsOf(mark);
        if (points.size() != 4) continue;
        const Rect box = boundsOf(list, mark, 0);
        const bool upright = std::all_of(points.begin(), points.end(), [&](Point p) {
            return (p.x == box.x || p.x == box.right()) && (p.y == box.y || p.y == box.bottom());
        });
        if (upright && box.x <= covered.x && box.y <= covered.y && box.right() >= covered.right() &&
            box.bottom() >= covered.bottom()) {
            return i;
        }
    }
    return 0;
}

// Rounds outwards to whole pixels, then cuts off at the canvas: 10.3 to 20.2 becomes 10 to 21. A
// mark wholly beside the canvas gets a box without area, which the callers leave out of their sums
// and regions.
Rect Backdrop::pixelsOf(const DrawList& list, const Mark& mark) const {
    const Rect box = toPixels_.around(boundsOf(list, mark, kSmoothing));
    const Point from{std::clamp(std::floor(box.x), 0.0, pixels_.x), std::clamp(std::floor(box.y), 0.0, pixels_.y)};
    const Point to{std::clamp(std::ceil(box.right()), 0.0, pixels_.x),
                   std::clamp(std::ceil(box.bottom()), 0.0, pixels_.y)};
    return Rect::between(from, to);
}

// A mark that has moved gives two boxes: where it is now, and where it was in the last frame,
// which has to be painted over.
std::vector<Rect> Backdrop::changed(const DrawList& list, const std::vector<std::size_t>& matched) const {
    std::vector<Rect> boxes;
    std::vector<bool> kept(last_.marks.size(), false);
    for (std::size_t i = 0; i < list.marks.size(); ++i) {
        if (matched[i] == kNone) {
            boxes.push_back(pixelsOf(list, list.marks[i]));
        } else {
            kept[matched[i]] = true;
        }
    }
    for (std::size_t was = 0; was < last_.marks.size(); ++was) {
        if (!kept[was]) boxes.push_back(pixelsOf(last_, last_.marks[was]));
    }
    return boxes;
}

// Sorts the marks afresh into layers. It reads `framesStill_`, which must already be that of this
// list.
std::vector<Layer> Backdrop::stillLayers(const DrawList& list) const {
    const std::size_t count = list.marks.size();
    std::vector<Layer> layers(count, Layer::kMoving);
    std::vector<bool> same(count);
    std::vector<Rect> boxes(count);
    for (std::size_t i = 0; i < count; ++i) {
        same[i] = framesStill_[i] >= kFramesToJoin;
        // The extra `kRoom` keeps a layer away from what moves nearby. `layersNow` checks without
        // it, so a small movement does not at once make the new layers useless.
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
            // A still mark that touches something moving before it must be painted after that, and
            // so counts as moving for the marks that follow.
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
    // Two marks of 10 by 10 at the ends of a box of 100 by 10 paint 200 but would lay 1000, so
    // they are not worth a layer. Side by side they paint 200 and lay 200, and stay.
    if (around && around->width * around->height > painted) {
        std::replace(layers.begin(), layers.end(), Layer::kForeground, Layer::kMoving);
    }
    // Comes last, so that marks just turned away from the foreground can still join the middle.
    if (layers_ == Layers::kWithMiddle) takeMiddle(list, same, layers);
    return layers;
}

// Turns the run of still marks that saves the most painting into the middle layer, if one saves
// enough. Three marks of 100 by 100 on the same spot paint 30000 pixels, while their layer lays
// 10000, a gain of 20000.
void Backdrop::takeMiddle(const DrawList& list, const std::vector<bool>& same, std::vector<Layer>& layers) const {
    // Weighed in the canvas's pixels: what lies beyond it costs nothing to paint, and the layer holds none of it.
    std::vector<Rect> boxes(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) boxes[i] = pixelsOf(list, list.marks[i]);
    // Runs of still marks among those that are painted with what moves; the marks of the other layers between them
    // do not break a run.
    std::pair<std::size_t, std::size_t> best{0, 0};
    double bestGain = kLeastMiddleGain * pixels_.x * pixels_.y;
    std::size_t from = 0;
    std::size_t marks = 0;
    Rect around;
    double painted = 0;
    // Goes one step past the end, so that a run reaching the last mark is weighed too.
    for (std::size_t i = 0; i <= layers.size(); ++i) {
        if (i < layers.size() && layers[i] != Layer::kMoving) continue;
        if (i < layers.size() && same[i]) {
            if (marks++ == 0) from = i;
            if (areaOf(boxes[i]) > 0) {
                // The first box with an area replaces what `around` still holds from the run
                // before.
                around = painted > 0 ? boxes[i].joined(around) : boxes[i];
                painted += areaOf(boxes[i]);
            }
            continue;
        }
        const double laid = painted > 0 ? areaOf(around) : 0;
        // `bestGain` starts at the least gain worth a layer, as a share of the canvas, and rises
        // with each run taken. If none is taken, `best` stays empty and no mark changes.
        if (marks >= kFewestMarks && painted >= kMiddlePays * laid && painted - laid >= bestGain) {
            bestGain = painted - laid;
            best = {from, i};
        }
        marks = 0;
        painted = 0;
    }
    for (std::size_t i = best.first; i < best.second; ++i) {
        if (layers[i] == Layer::kMoving) layers[i] = Layer::kMiddle;
    }
}

// In whole pixels of the canvas, unlike `foregroundOf`, whose box is in units of the view. Without
// middle marks on the canvas it is empty.
Rect Backdrop::middleOf(const DrawList& list, const std::vector<Layer>& layers) const {
    std::optional<Rect> box;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i] != Layer::kMiddle) continue;
        if (const Rect pixels = pixelsOf(list, list.marks[i]); areaOf(pixels) > 0) box = pixels.joined(box);
    }
    return box.value_or(Rect{});
}

Rect Backdrop::foregroundOf(const DrawList& list, const std::vector<Layer>& layers) const {
    std::optional<Rect> around;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i] == Layer::kForeground) around = boundsOf(list, list.marks[i], kSmoothing).joined(around);
    }
    return around.value_or(Rect{});
}

const Backdrop::Plan& Backdrop::plan(const DrawList& all, const Rect& view, Point pixels, bool again) {
    // Must be asked before the view and the size are overwritten. On new ground nothing is
    // matched, no layer is kept, and the whole canvas is repainted.
    const bool sameGround = known_ && view == view_ && pixels == pixels_;
    view_ = view;
    pixels_ = pixels;
    unitsAPixel_ = view.width / pixels.x;
    toPixels_ = Transform::mapping(view, {0, 0, pixels.x, pixels.y});

    // Only what shows is planned; what lies under the cover is as good as not there.
    const std::size_t first = firstShown(all, view);
    DrawList shown;
    if (first > 0) {
        shown.marks.assign(all.marks.begin() + static_cast<std::ptrdiff_t>(first), all.marks.end());
        // The points are taken whole, so that the marks left over still find theirs.
        shown.points = all.points;
    }
    const DrawList& list = first > 0 ? shown : all;

    const std::vector<std::size_t> matched =
        sameGround ? matches(list) : std::vector<std::size_t>(list.marks.size(), kNone);
    std::vector<int> still(list.marks.size(), 0);
    for (std::size_t i = 0; i < list.marks.size(); ++i) {
        // Reads the counts of the last frame, so the new ones are gathered apart and only then put
        // in their place. A mark that has changed or is new starts again at 0.
        if (matched[i] != kNone) still[i] = framesStill_[matched[i]] + 1;
    }
    framesStill_ = std::move(still);
    layer(list, sameGround);

    // `again` repaints all of the canvas, but leaves the choice of layers alone.
    plan_.repaint = sameGround && !again ? regionsOf(changed(list, matched), pixels)
                                         : std::vector<Rect>{{0, 0, pixels.x, pixels.y}};
    // The layers were chosen for the cut list; hidden entries in front bring them back to the
    // indices of the full one. An empty list of layers, which means that nothing is composed, is
    // filled with moving marks first.
    if (first > 0) {
        if (plan_.layers.empty()) plan_.layers.assign(list.marks.size(), Layer::kMoving);
        plan_.layers.insert(plan_.layers.begin(), first, Layer::kHidden);
    }
    plan_.held = {};
    for (const Layer layer : plan_.layers) plan_.held[layer] = true;
    // Without a middle layer, this is the number of layers.
    plan_.middleAt = static_cast<std::size_t>(std::find(plan_.layers.begin(), plan_.layers.end(), Layer::kMiddle) -
                                              plan_.layers.begin());
    plan_.boxes.assign(all.marks.size(), Rect{});
    for (std::size_t i = first; i < all.marks.size(); ++i) plan_.boxes[i] = pixelsOf(all, all.marks[i]);

    // The list is kept as cut, since `framesStill_` and the next frame's matches go by its
    // indices.
    if (first > 0) {
        last_ = std::move(shown);
    } else {
        last_ = all;
    }
    known_ = true;
    return plan_;
}

void Backdrop::layer(const DrawList& list, bool sameGround) {
    plan_.compose = false;
    std::optional<std::vector<Layer>> now = sameGround ? layersNow(list) : std::nullopt;
    if (now) {
        plan_.layers = std::move(*now);
        // Layers that still fit are kept, but now and then the marks are sorted anew, and composed
        // again only if more of them have come to stand still.
        if (++sinceComposed_ >= kFramesToGrow) {
            sinceComposed_ = 0;
            std::vector<Layer> still = stillLayers(list);
            if (stillCount(still) > stillCount(plan_.layers)) compose(list, std::move(still));
        }
    } else {
        sinceComposed_ = 0;
        std::vector<Layer> still = sameGround ? stillLayers(list) : std::vector<Layer>{};
        // Too few still marks are not worth a layer. An empty list then makes `compose` drop the
        // old layers, and the next frame tries again.
        if (stillCount(still) < kFewestMarks) still.clear();
        compose(list, std::move(still));
    }
}

// Takes one layer for each mark of the list, or none at all, in which case there is nothing to
// compose. The list is copied, for `layersNow` to compare later frames with.
void Backdrop::compose(const DrawList& list, std::vector<Layer> layers) {
    plan_.layers = std::move(layers);
    plan_.compose = !plan_.layers.empty();
    plan_.foreground = foregroundOf(list, plan_.layers);
    plan_.middle = middleOf(list, plan_.layers);
    composed_ = list;
    composedLayers_ = plan_.layers;
}

void Backdrop::forget() {
    known_ = false;
    plan_ = {};
    last_ = {};
    // With these gone, `layersNow` returns before it looks at `composed_`, which may therefore
    // stay.
    composedLayers_.clear();
    framesStill_.clear();
    sinceComposed_ = 0;
}

// Joins boxes into few regions that cover them all. Boxes without area are left out, so if nothing
// has changed, the result is empty.
std::vector<Rect> regionsOf(const std::vector<Rect>& boxes, Point pixels) {
    // A region costs about as much as painting this many more pixels: two that cost less painted as one are joined.
    constexpr double kCostOfARegion = 2000;
    // At most so many regions, and no more than this share of the canvas, else all of it.
    constexpr std::size_t kMostRegions = 64;
    constexpr double kMostShare = 0.6;

    const auto costJoined = [](const Rect& a, const Rect& b) {
        // Two boxes of 10 by 10 in a row of 60 by 10 cost 600 - 100 - 100 - 2000 = -1600 and are
        // joined. Two of 100 by 100 in a row of 1000 by 100 cost 78000 and stay apart.
        return areaOf(a.joined(b)) - areaOf(a) - areaOf(b) - kCostOfARegion;
    };
    std::vector<Rect> regions;
    const auto add = [&](Rect box) {
        for (auto other = regions.begin(); other != regions.end();) {
            if (costJoined(*other, box) <= 0) {
                box = box.joined(*other);
                regions.erase(other);
                // The box has grown and may now be worth joining with regions already passed over,
                // so the search starts again. It ends, since every join leaves one region fewer.
                other = regions.begin();
            } else {
                ++other;
            }
        }
        regions.push_back(box);
    };
    for (const Rect& box : boxes) {
        if (box.width > 0 && box.height > 0) add(box);
    }
    // Every round takes out two regions and adds at most one, whatever the joining costs.
    while (regions.size() > kMostRegions) {
        std::pair<std::size_t, std::size_t> cheapest{0, 1};
        double least = std::numeric_limits<double>::max();
        for (std::size_t a = 0; a < regions.size(); ++a) {
            for (std::size_t b = a + 1; b < regions.size(); ++b) {
                if (const double cost = costJoined(regions[a], regions[b]); cost < least)
                    least = cost, cheapest = {a, b};
            }
        }
        const Rect both = regions[cheapest.first].joined(regions[cheapest.second]);
        // The later one goes first: erasing the earlier would shift its index.
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(cheapest.first));
        add(both);
    }
    double area = 0;
    // Regions may still overlap, and what they share is counted twice, so this is at least the
    // area they cover.
    for (const Rect& region : regions) area += areaOf(region);
    if (area > kMostShare * pixels.x * pixels.y) return {{0, 0, pixels.x, pixels.y}};
    return regions;
}

}  // namespace zoppel
