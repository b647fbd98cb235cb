#pragma once

// The usual kinds of object in a scene.

#include <functional>

#include "runtime/clip_def.hpp"

namespace zoppel {

/// The x at which a copy is parked.
inline constexpr double kOutOfSight = -700;
/// No press area is smaller than this either way.
inline constexpr double kFingerSize = 48;

/// A thing that can be carried. Its picture has its pivot in the middle.
struct Item {
    Art art;
    Point size{kFingerSize, kFingerSize};  ///< Of its press area.
    Place how;
    bool castsShadow = true;  ///< Not so for what hangs or lies flat.

    /// Frame 1 shows it in its place. Frame 2, taken, and frame 3, gone, show nothing and take no presses.
    [[nodiscard]] ClipDef home() const;
    /// What hangs on the pointer.
    [[nodiscard]] ClipDef copy() const;
    /// As it looks in its place: for an action that has to draw it while the rules hide it.
    void draw(Canvas& canvas, Point at = {}) const;
};

/// A thing, and where it lies.
struct Lying {
    Item item;
    Point at;

    void draw(Canvas& canvas) const { item.draw(canvas, at); }
};

/// A room, or the garden. Its sheet's part `middle` holds the taller area and its parts "left_side" and "right_side"
/// go on from it to `kDrawnRoom` at least, drawn as an illustrator would go on with the room; past them, as far as
/// any display reaches, lie its calm colours: the wall's above `floorLine` and the floor's below.
struct Room {
    std::string_view sheet;
    std::string_view middle;
    Colour wall;
    Colour floor;
    double floorLine;

    void draw(Canvas& canvas) const;
};

/// Where every room is drawn: to 2.25:1 in the wide area, and a little above and below the taller area.
inline constexpr Rect kDrawnRoom{-140, -24, 1080, 648};

/// Pemmi's garden, where the game begins and ends: the sky's blue above the lawn, the grass below.
inline constexpr Room kGarden{
    .sheet = "garden", .middle = "garden", .wall = Colour{0xcdebf3}, .floor = Colour{0xa9dca3}, .floorLine = 316};

/// The room behind everything. It takes the presses that nothing else does, wherever they are.
ClipDef backdrop(const Room& room);
/// A picture that takes no presses.
ClipDef scenery(Art art, const Place& how = {});
/// An invisible area, centred on its place.
ClipDef pressArea(Point size);
/// The script by which a clip takes presses as a whole, or else leaves them to its parts.
Script takesPresses(bool asAWhole);
/// A clip that is drawn in code, the same on all its frames.
ClipDef painted(std::function<void(Canvas&)> painter);

}  // namespace zoppel
