/*
 * Builds a clip's definition by chained calls. Entries are kept in the order given, with the
 * frames they hold for, and `reach` lengthens the clip to fit them. The child queries look at
 * direct children, while `checkIn` goes down through all levels.
 */
#include "runtime/clip_def.hpp"

#include <algorithm>

#include "runtime/clip.hpp"

namespace zoppel {

void ClipDef::reach(Frames frames) {
    // An open end counts by its first frame: 5 to the end reaches 5, 3 to 8 reaches 8. Otherwise
    // the clip would be `int`'s maximum of frames long and its loop would hardly ever close.
    totalFrames_ = std::max(totalFrames_, frames.last == Frames().last ? frames.first : frames.last);
}

ClipDef& ClipDef::still() {
    still_ = true;
    return *this;
}

ClipDef& ClipDef::label(int frame, std::string_view name) {
    reach(frame);
    labels_.push_back({frame, name});
    return *this;
}

ClipDef& ClipDef::at(int frame, Script script) {
    reach(frame);
    scripts_.push_back({frame, std::move(script)});
    return *this;
}

ClipDef& ClipDef::child(std::string_view name, ClipDef def, Frames frames, Point at) {
    reach(frames);
    children_.push_back({frames, {name, std::make_shared<const ClipDef>(std::move(def)), at}});
    return *this;
}

ClipDef& ClipDef::area(Rect rect, Frames frames) {
    reach(frames);
    areas_.push_back({frames, rect});
    return *this;
}

ClipDef& ClipDef::look(Look look, Frames frames) {
    reach(frames);
    looks_.push_back({frames, std::move(look)});
    return *this;
}

ClipDef& ClipDef::picture(Art art, Frames frames, const Place& place) {
    // The copied `art` holds views, so the name behind it has to outlive the definition.
    return look([art, place](Canvas& canvas, const Clip&) { canvas.draw(art, place); }, frames);
}

ClipDef& ClipDef::check(Check check) {
    checks_.push_back(std::move(check));
    return *this;
}

void ClipDef::checkIn(const Clip& scene, const ClipDef& owner) const {
    for (const Check& check : checks_) check(scene, owner);
    // One level down, this definition is the owner; the scene stays the same.
    for (const auto& child : children_) child.what.def->checkIn(scene, *this);
}

bool ClipDef::hasLabel(std::string_view label) const {
    return std::any_of(labels_.begin(), labels_.end(), [label](const Label& known) { return known.name == label; });
}

const ClipDef* ClipDef::childDef(std::string_view childName) const {
    // Where several children share the name, the first given is found.
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [childName](const auto& child) { return child.what.name == childName; });
    return found == children_.end() ? nullptr : found->what.def.get();
}

bool ClipDef::anyChild(const std::function<bool(const ClipDef&)>& test) const {
    return std::any_of(children_.begin(), children_.end(), [&](const auto& child) { return test(*child.what.def); });
}

void halt(Clip& clip) {
    // This also drops a `gotoAndPlay` that an earlier script of the frame asked for.
    clip.stop();
}

}  // namespace zoppel
