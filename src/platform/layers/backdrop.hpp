#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "runtime/draw_list.hpp"

namespace zoppel {

/// Whether two marks draw the same, points and all.
[[nodiscard]] bool sameMark(const DrawList& a, const Mark& ofA, const DrawList& b, const Mark& ofB);

/// What stands still in the picture, composed once into two pictures of its own: the backdrop, such as a room with its
/// furniture behind the characters, and the foreground, such as a page or a panel over something that sways. A frame
/// paints the one opaque backdrop, then only what moves, then the foreground.
///
/// A mark may stand in the backdrop while it draws just as it did when the backdrop was composed and nothing that is
/// drawn before it, and not in the backdrop, touches it; in the foreground, while nothing that is drawn after it,
/// and not in the foreground, touches it. Then every pixel shows the marks in their order, and a frame painted so has
/// the pixels of one painted from scratch. The platform composes the backdrop on the white ground on which it paints
/// a frame, and the foreground on a clear one, which it then lays over the frame as it would lay its marks.
///
/// It also knows the last frame, so that a frame that shows nothing new need not be painted at all.
class Backdrop {
public:
    struct Plan {
        enum Layer : unsigned char { kMoving, kBackdrop, kForeground };

        /// For each mark of the list: which layer shows it; empty when there are no layers to show.
        std::vector<Layer> layers;
        /// Whether the layers are to be composed of their marks first.
        bool compose = false;
        /// On the stage, around all that the foreground shows: only there need it be laid over the frame.
        Rect foreground;

        [[nodiscard]] Layer layerOf(std::size_t mark) const { return mark < layers.size() ? layers[mark] : kMoving; }
        [[nodiscard]] bool has(Layer layer) const;
    };

    /// Whether the list shows exactly what the last one planned did, in the same view on as many pixels.
    [[nodiscard]] bool unchanged(const DrawList& list, const Rect& view, Point pixels) const;

    /// How to paint this list. Marks join the backdrop once they have stood still for a frame. When the backdrop no
    /// longer holds, it is composed anew of what stands still now; it takes in more only once a while has passed, so
    /// that one restless thing does not have it composed over and over.
    const Plan& plan(const DrawList& list, const Rect& view, Point pixels);

    /// After the platform has lost the composed picture, or what it last showed.
    void forget();

private:
    /// A backdrop of fewer marks is not worth its composing.
    static constexpr std::size_t kFewestMarks = 2;
    /// Frames between looks for more that could join the layers.
    static constexpr int kFramesToGrow = 25;
    /// A mark joins the layers once it has stood still for this many frames, so that one that only pauses does not.
    static constexpr int kFramesToJoin = 10;
    /// In pixels: what is not in the backdrop keeps this far clear of what is, when the backdrop is composed, so that
    /// a thing that sways a little does not break it.
    static constexpr double kRoom = 8;
    /// In pixels: what smoothing spreads a picture's edge over.
    static constexpr double kSmoothing = 2;
    /// How far ahead a mark is looked for in the last frame's, past marks that have come or gone.
    static constexpr std::size_t kLookAhead = 8;

    /// The layers of this list's marks, when the layers as composed can be shown with the rest of it.
    [[nodiscard]] std::optional<std::vector<Plan::Layer>> layersNow(const DrawList& list) const;
    void compose(const DrawList& list, std::vector<Plan::Layer> layers);
    /// The layers that the marks could make now.
    [[nodiscard]] std::vector<Plan::Layer> stillLayers(const DrawList& list) const;
    /// For each mark of the list, how many frames in a row it has stood still before it.
    [[nodiscard]] std::vector<int> framesStill(const DrawList& list) const;
    [[nodiscard]] Rect foregroundOf(const DrawList& list, const std::vector<Plan::Layer>& layers) const;
    [[nodiscard]] Rect boundsOf(const DrawList& list, const Mark& mark, double margin) const;

    DrawList last_;
    std::vector<int> framesStill_;  ///< Of the marks of the list being planned, and then of `last_`.
    Rect view_;
    Point pixels_;
    double unitsAPixel_ = 1;
    bool known_ = false;
    DrawList composed_;                        ///< The list that the layers were composed of,
    std::vector<Plan::Layer> composedLayers_;  ///< and where its marks went.
    Plan plan_;
    int sinceComposed_ = 0;
};

}  // namespace zoppel
