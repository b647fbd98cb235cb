/*
 * Moves a playhead over a shared definition and keeps the child clips in step with it. Changes of
 * frame go through `enter`, which swaps children and marks the scripts as due. `runDueScripts`
 * runs them afterwards: at once for a jump from outside a script, while `advance` leaves that to
 * its caller.
 */
#include "runtime/clip.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "runtime/missing.hpp"
#include "runtime/stage.hpp"

namespace zoppel {

Clip::Clip(Stage& theStage, ClipDef def) : Clip(theStage, std::make_shared<const ClipDef>(std::move(def))) {}

Clip::Clip(Stage& theStage, std::shared_ptr<const ClipDef> def)
    : Node(theStage), def_(std::move(def)), placed_(def_->children_.size()), playing_(!def_->still_) {
    // `frame_` is still 0, so this does enter frame 1 and makes its children; the scripts wait for
    // `onEntered`.
    enter(1);
}

int Clip::ticksOnFrame() const {
    return static_cast<int>(std::min<Ticks>(stage.ticks() - enteredAt_, std::numeric_limits<int>::max()));
}

int Clip::frameOf(std::string_view label) const {
    for (const ClipDef::Label& known : def_->labels_) {
        if (known.name == label) return known.frame;
    }
    missing("label", label, def_->name_);
}

Clip& Clip::clip(std::string_view path) const {
    Node* node = find(path);
    if (!node || !node->asClip()) missing("clip", path, name == kUnnamed ? def_->name_ : name);
    return *node->asClip();
}

void Clip::stop() {
    playing_ = false;
    resumeAt_ = 0;
}

void Clip::gotoAndStop(int frame) {
    // Stopping comes first, so that the new frame's script can set the clip playing again.
    stop();
    enter(frame);
    runDueScripts();
}

void Clip::gotoAndStop(std::string_view label) {
    const int frame = frameOf(label);
    stop();
    enter(frame);
    // Two labels may share a frame: the clip answers to the one that it was sent to.
    for (const ClipDef::Label& known : def_->labels_) {
        if (known.name == label) label_ = known.name;
    }
    runDueScripts();
}

void Clip::gotoAndPlay(int frame) {
    playing_ = true;
    // When a script on frame 10 asks for 3, `advance` shows 3 next; entering 3 now would make it
    // show 4.
    resumeAt_ = inScript_ ? frame : 0;
    if (inScript_) return;
    enter(frame);
    runDueScripts();
}

void Clip::advance() {
    if (const int frame = std::exchange(resumeAt_, 0)) {
        enter(frame);
        // Needed because `enter` does nothing for the same frame: a script that asks for its own
        // frame runs again.
        scriptDue_ = true;
    } else {
        enter(frame_ % def_->totalFrames_ + 1);
    }
}

void Clip::enter(int frame) {
    frame = std::clamp(frame, 1, def_->totalFrames_);
    if (frame == frame_) return;

    frame_ = frame;
    enteredAt_ = stage.ticks();
    scriptDue_ = true;
    const auto& labels = def_->labels_;
    const auto label = std::find_if(labels.begin(), labels.end(), [&](const auto& l) { return l.frame == frame; });
    label_ = label == labels.end() ? std::string_view() : label->name;
    placeChildren();
}

void Clip::placeChildren() {
    std::size_t depth = 0;
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        const auto& [frames, child] = def_->children_[i];
        const bool wanted = frames.contain(frame_);
        if (!wanted && placed_[i]) removeChild(*std::exchange(placed_[i], nullptr));
        if (wanted && !placed_[i]) {
            auto made = std::make_unique<Clip>(stage, child.def);
            made->name = child.name;
            made->position = child.at;
            placed_[i] = made.get();
            // `depth` counts the wanted children so far: with A and C in place, a B defined
            // between them goes in at 1.
            insertChild(std::move(made), std::min(depth, children().size()));
        }
        if (wanted) ++depth;
    }
}

void Clip::runDueScripts() {
    if (!scriptDue_ || removed()) return;
    // Cleared before the scripts run, as one of them may jump and make the new frame's scripts
    // due.
    scriptDue_ = false;

    const int frame = frame_;
    const bool wasInScript = std::exchange(inScript_, true);
    for (const auto& [frames, script] : def_->scripts_) {
        if (frames.contain(frame) && !removed()) script(*this);
    }
    // A run nested in another script must leave the flag set for that outer script.
    inScript_ = wasInScript;

    // Only children that this frame has just made: the others wait for their turn in the tick.
    for (Clip* child : placed_) {
        if (child && child->frame_ == 1) child->runDueScripts();
    }
}

void Clip::paint(Canvas& canvas) const {
    for (const auto& [frames, look] : def_->looks_) {
        if (frames.contain(frame_)) look(canvas, *this);
    }
}

std::optional<Rect> Clip::area() const {
    // Where areas overlap in frames, the first one given wins.
    for (const auto& [frames, rect] : def_->areas_) {
        if (frames.contain(frame_)) return rect;
    }
    return std::nullopt;
}

}  // namespace zoppel
