/*
 * Makes the definitions of common scene objects. Their looks capture copies of the item, room or
 * painter, so a definition may outlive what it was made from. The names in a `Room` are only
 * views, though, and their text must last as long as the clip.
 */
#include "kit/things.hpp"

#include "cast/signs.hpp"
#include "runtime/clip.hpp"
#include "runtime/stage.hpp"

namespace zoppel {

void Item::draw(Canvas& canvas, Point at) const {
    const auto there = canvas.group({.at = at});
    if (castsShadow) {
        // The box leaves out `at`, which the group already adds. A box 100 wide gets a shadow 52
        // wide, drawn first so that it lies behind the picture.
        const Rect box = how.transform().around(canvas.art().sprite(art).extent);
        shadow(canvas, {box.centre().x, box.bottom() - 3}, box.width * 0.52);
    }
    canvas.draw(art, how);
}

ClipDef Item::home() const {
    return ClipDef("item", 3)
        .still()
        .look([item = *this](Canvas& canvas, const Clip&) { item.draw(canvas); }, 1)
        .area(Rect::around({}, size.x, size.y), 1);
}

ClipDef Item::copy() const {
    // A little larger than life, so that it shows from under a finger.
    const auto lifted = [item = *this](Canvas& canvas) {
        const auto swinging = canvas.group({.angle = 4 * canvas.sway(24), .scale = 1.2});
        // Drawn directly and not through `Item::draw`, so a carried thing has no shadow. The scale
        // of 1.2 enlarges the picture alone, not the press area.
        canvas.draw(item.art, item.how);
    };
    return painted(lifted).area(Rect::around({}, size.x, size.y));
}

void Room::draw(Canvas& canvas) const {
    // The calm colours lie only where the room is not drawn, so that nothing is painted twice.
    constexpr Rect all = Stage::kEverywhere;
    constexpr Rect room = kDrawnRoom;
    // Splits a band at `floorLine` where it crosses it. In the garden, with the line at 316, the
    // strip above the room ends at -24 and gets only wall, and the one below starts at 624 and
    // gets only floor.
    const auto band = [&](double left, double right, double top, double bottom) {
        if (top < floorLine) canvas.box(Rect::between({left, top}, {right, std::min(bottom, floorLine)}), wall);
        if (bottom > floorLine) canvas.box(Rect::between({left, std::max(top, floorLine)}, {right, bottom}), floor);
    };
    // The side bands take the full height and the other two just the room's width, so the corners
    // are filled once.
    band(all.x, room.x, all.y, all.bottom());
    band(room.right(), all.right(), all.y, all.bottom());
    band(room.x, room.right(), all.y, room.y);
    band(room.x, room.right(), room.bottom(), all.bottom());
    // The sides overlap the middle a little, so that no seam shows where they meet.
    canvas.draw(Art(sheet, middle));
    canvas.draw(Art(sheet, "left_side"));
    canvas.draw(Art(sheet, "right_side"));
}

ClipDef backdrop(const Room& room) {
    return painted([room](Canvas& canvas) { room.draw(canvas); }).area(Stage::kEverywhere);
}

ClipDef scenery(Art art, const Place& how) {
    return ClipDef().still().picture(art, {}, how);
}

ClipDef pressArea(Point size) {
    return ClipDef().still().area(Rect::around({}, size.x, size.y));
}

// The two flags are set to opposites, so either the clip or its children take a press, not both.
Script takesPresses(bool asAWhole) {
    return [asAWhole](Clip& self) {
        self.mouseEnabled = asAWhole;
        self.mouseChildren = !asAWhole;
    };
}

ClipDef painted(std::function<void(Canvas&)> painter) {
    return ClipDef().still().look([painter = std::move(painter)](Canvas& canvas, const Clip&) { painter(canvas); });
}

}  // namespace zoppel
