#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "runtime/draw_list.hpp"

namespace zoppel {

/// Whether two marks draw the same, points and all.
[[nodiscard]] bool sameMark(const DrawList& a, const Mark& ofA, const DrawList& b, const Mark& ofB);

/// How to paint a frame over the last one with as little work as will show the same.
///
/// Only what changed is painted anew: the frame keeps the last one's pixels everywhere else. Where a mark came, went
/// or changed, or two swapped places in the order, the frame is repainted, every mark that reaches there clipped to
/// it; elsewhere every pixel is covered by the same marks in the same order as before, and so looks as it did.
///
/// What stands still is composed once into pictures of its own: the backdrop, such as a room with its furniture
/// behind the characters, and the foreground, such as a page or a panel over something that sways. A frame paints the
/// one opaque backdrop, then only what moves, then the foreground. What stands still between things that move, such
/// as a card between balloons behind it and confetti falling over it, is composed into the middle layer, which is
/// laid in its place among what moves, when its marks paint enough over one another to pay for it.
///
/// A mark may stand in the backdrop while it draws just as it did when the backdrop was composed and nothing that is
/// drawn before it, and not in the backdrop, touches it; in the foreground, while nothing that is drawn after it,
/// and not in the foreground, touches it. Then every pixel shows the marks in their order, and a frame painted so has
/// the pixels of one painted from scratch. The platform composes the backdrop on the white ground on which it paints
/// a frame, and the foreground on a clear one, which it then lays over the frame as it would lay its marks. The
/// middle layer is a run of marks with nothing between them that is painted with the moving ones, so that laid in
/// their place, composed on a clear ground, it shows what they would; something that moves and comes among them
/// later is painted over all of it, and may while it touches none of the marks after it.
///
/// What lies under an opaque box over all of the view, such as a level under the still picture of it that the pause
/// screen shows, is not painted at all, and does not count as a change.
class Backdrop {
public:
    /// Which layers a platform composes: the middle one pays where laying a picture costs much less than painting
    /// what it holds, as it does in the window, but not where the platform lays pictures as dearly as it paints.
    enum class Layers : unsigned char { kBackAndFront, kWithMiddle };

    explicit Backdrop(Layers layers = Layers::kBackAndFront) : layers_(layers) {}

    struct Plan {
        enum Layer : unsigned char { kMoving, kBackdrop, kMiddle, kForeground, kHidden };

        /// For each mark of the list: which layer shows it, if any; empty when there are no layers to show.
        std::vector<Layer> layers;
        /// Whether the layers are to be composed of their marks first.
        bool compose = false;
        /// On the stage, around all that the foreground shows: only there need it be laid over the frame.
        Rect foreground;
        /// In whole pixels, within the canvas: around all that the middle layer shows, the size of its picture,
        Rect middle;
        /// and the mark in whose place it is laid: the moving marks before this one go under it, the rest over it.
        std::size_t middleAt = 0;
        /// In whole pixels, within the canvas: where the frame is painted anew, each region on its own. Empty when
        /// it shows nothing new.
        std::vector<Rect> repaint;
        /// For each mark of the list, in pixels, around all that it paints.
        std::vector<Rect> boxes;

        /// Which layers hold any marks.
        std::array<bool, 5> held{};

        [[nodiscard]] Layer layerOf(std::size_t mark) const { return mark < layers.size() ? layers[mark] : kMoving; }
        [[nodiscard]] bool has(Layer layer) const { return held[layer]; }
        /// Whether the mark paints anything in the region.
        [[nodiscard]] bool meets(std::size_t mark, const Rect& region) const { return boxes[mark].meets(region); }
    };

    /// How to paint this list, onto a canvas of `pixels` over which the `view` of the stage is laid. All of the
    /// frame is painted anew the first time, on another view or canvas, and when `again`, as when the picture
    /// shown so far is lost.
    ///
    /// Marks join the backdrop once they have stood still for a while. When the backdrop no longer holds, it is
    /// composed anew of what stands still now; it takes in more only once a while has passed, so that one restless
    /// thing does not have it composed over and over.
    const Plan& plan(const DrawList& list, const Rect& view, Point pixels, bool again = false);

    /// After the platform has lost the composed pictures, or what it last showed.
    void forget();

private:
    /// A backdrop of fewer marks is not worth its composing.
    static constexpr std::size_t kFewestMarks = 2;
    /// Frames between looks for more that could join the layers.
    static constexpr int kFramesToGrow = 250;
    /// A mark joins the layers once it has stood still for this many frames, so that one that only pauses does not.
    static constexpr int kFramesToJoin = 10;
    /// The marks of the middle layer must paint this many times the pixels of the box around them, which it costs
    /// to lay; fewer, and they are painted with what moves. A card of nested boxes paints about four times; runs
    /// that paint less than twice save a few hundredths of a frame's painting, not worth another picture.
    static constexpr double kMiddlePays = 2;
    /// The least that the middle layer must save painting, where all of it is painted anew, in shares of the canvas.
    static constexpr double kLeastMiddleGain = 0.01;
    /// In pixels: what is not in the backdrop keeps this far clear of what is, when the backdrop is composed, so that
    /// a thing that sways a little does not break it.
    static constexpr double kRoom = 8;
    /// In pixels: what smoothing spreads a picture's edge over.
    static constexpr double kSmoothing = 2;
    /// How far ahead a mark is looked for in the last frame's, past marks that have come or gone.
    static constexpr std::size_t kLookAhead = 8;
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    /// The first mark that shows: those before it lie under an opaque box over the whole view.
    [[nodiscard]] std::size_t firstShown(const DrawList& list, const Rect& view) const;
    /// For each mark of the list, the same mark of the last frame's, or `kNone`; they keep their order.
    [[nodiscard]] std::vector<std::size_t> matches(const DrawList& list) const;
    /// Where the marks that are not matched lie, in the list and in the last frame's.
    [[nodiscard]] std::vector<Rect> changed(const DrawList& list, const std::vector<std::size_t>& matched) const;
    /// The layers of this list's marks, when the layers as composed can be shown with the rest of it.
    [[nodiscard]] std::optional<std::vector<Plan::Layer>> layersNow(const DrawList& list) const;
    void layer(const DrawList& list, bool sameGround);
    void compose(const DrawList& list, std::vector<Plan::Layer> layers);
    /// The layers that the marks could make now.
    [[nodiscard]] std::vector<Plan::Layer> stillLayers(const DrawList& list) const;
    /// Of the marks that still move between the backdrop and the foreground, the run that pays most as the middle
    /// layer, if any does, into it.
    void takeMiddle(const DrawList& list, const std::vector<bool>& same, std::vector<Plan::Layer>& layers) const;
    /// In whole pixels, within the canvas, around what the middle layer shows.
    [[nodiscard]] Rect middleOf(const DrawList& list, const std::vector<Plan::Layer>& layers) const;
    [[nodiscard]] Rect foregroundOf(const DrawList& list, const std::vector<Plan::Layer>& layers) const;
    [[nodiscard]] Rect boundsOf(const DrawList& list, const Mark& mark, double margin) const;
    /// In whole pixels, within the canvas.
    [[nodiscard]] Rect pixelsOf(const DrawList& list, const Mark& mark) const;

    DrawList last_;                 ///< What showed of the last frame's list.
    std::vector<int> framesStill_;  ///< Of the marks of the list being planned, and then of `last_`.
    Rect view_;
    Point pixels_;
    Transform toPixels_;
    double unitsAPixel_ = 1;
    bool known_ = false;
    DrawList composed_;                        ///< The list that the layers were composed of,
    std::vector<Plan::Layer> composedLayers_;  ///< and where its marks went.
    Plan plan_;
    int sinceComposed_ = 0;
    Layers layers_;
};

/// Regions around these boxes of whole pixels, as few as are worth the painting: boxes that cost less painted as
/// one are joined. All of the canvas where that is about as much.
[[nodiscard]] std::vector<Rect> regionsOf(const std::vector<Rect>& boxes, Point pixels);

}  // namespace zoppel
