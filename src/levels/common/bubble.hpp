#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "cast/people.hpp"
#include "runtime/clip.hpp"

namespace zoppel {

/// Paints around the centre of a bubble; about 84 by 64 fits.
using Vignette = std::function<void(Canvas&)>;

/// What a bubble shows for one demand.
struct Thought {
    std::string_view label;
    Point owner;  ///< The puffs lead here: to the edge of the owner's head.
    Vignette picture;
    /// Where the cloud floats, from the bubble's own place, in the room's directions however the bubble is
    /// mirrored: it may stand a little aside, so that it floats by its owner and over nothing that she needs.
    Point cloud{};
};

/// The picture of a thing, as large as fits into a bubble.
Vignette thing(Art art, double angle = 0);
Vignette headOf(const Who& who, const Outfit& outfit = {});
/// "Take this there": something at the top left, an arrow, and where it belongs at the bottom right.
Vignette errand(Vignette what, Vignette where);
/// A small arrow that nudges towards that heading: "take it there".
void drawArrow(Canvas& canvas, Point at, double degrees);
/// A small finger that taps a spot: "press this".
void drawTap(Canvas& canvas, Point at);

struct BubbleDef {
    std::string_view className;
    Point at;
    std::vector<Thought> thoughts;
};

/// A thought bubble. Frame 1 shows nothing; played from frame 2 it pops up and rests at "end". Its child `hint`
/// stands at the label of the demand, also while the bubble is hidden. However it is mirrored, it reads upright.
class Bubble final : public Clip {
public:
    /// `opened` runs each time the bubble reaches "end", seen or not. `ownerWaits` is the flag, if any, that says
    /// that the bubble's owner waits for her wish.
    Bubble(Stage& theStage, const BubbleDef& def, std::function<void()> opened, bool* ownerWaits = nullptr);

    Clip& hint;

    [[nodiscard]] std::string_view demand() const { return hint.currentLabel(); }
    /// Seen and done popping up.
    [[nodiscard]] bool isOpen() const { return visible && isAt("end"); }
    [[nodiscard]] bool asksFor(std::string_view label) const { return isOpen() && demand() == label; }

    void popUp();
    void showNow(std::string_view label);
    /// The wish has come true: the bubble goes and its owner waits no more.
    void grant();

private:
    void paint(Canvas& canvas) const override;
    /// Its area goes where its cloud floats.
    [[nodiscard]] std::optional<Rect> area() const override;
    [[nodiscard]] const Thought* thought() const;

    std::vector<Thought> thoughts_;
    bool* ownerWaits_;
};

}  // namespace zoppel
