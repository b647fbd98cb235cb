#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "runtime/clip_def.hpp"
#include "runtime/node.hpp"

namespace zoppel {

/// A playhead on a `ClipDef`. While it plays it moves on one frame a tick, and from its last frame to its first.
///
/// Sending a clip to a frame takes effect at once: that frame's script runs, then the frame-1 scripts of the
/// children that the frame brings. Sending it to the frame that it is on restarts nothing.
class Clip : public Node {
public:
    explicit Clip(Stage& theStage, ClipDef def = ClipDef());
    Clip(Stage& theStage, std::shared_ptr<const ClipDef> def);

    [[nodiscard]] const ClipDef& def() const { return *def_; }
    [[nodiscard]] int currentFrame() const { return frame_; }
    /// The label on this very frame, or "".
    [[nodiscard]] std::string_view currentLabel() const { return label_; }
    [[nodiscard]] bool isAt(std::string_view label) const { return label_ == label; }
    [[nodiscard]] bool playing() const { return playing_; }
    /// Ticks since the clip came to its frame.
    [[nodiscard]] int ticksOnFrame() const;
    [[nodiscard]] int frameOf(std::string_view label) const;

    void play() { playing_ = true; }
    void stop();
    /// Frames before the first and after the last count as those.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    /// Said by the clip's own script, this names the frame that the next tick shows: a loop loses no frame.
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label) { gotoAndPlay(frameOf(label)); }
    void nextFrame() { gotoAndStop(frame_ + 1); }
    void prevFrame() { gotoAndStop(frame_ - 1); }

    /// The clip at a dotted path of instance names; it has to be there.
    [[nodiscard]] Clip& clip(std::string_view path) const;
    /// Places a child clip on top of the others.
    Clip& place(std::string_view childName, ClipDef def, Point at = {}) {
        return add<Clip>(childName, at, std::move(def));
    }

    Clip* asClip() override { return this; }

protected:
    void paint(Canvas& canvas) const override;
    [[nodiscard]] std::optional<Rect> area() const override;

private:
    friend class Stage;

    void onEntered() override { runDueScripts(); }

    void advance();
    void enter(int frame);
    void placeChildren();
    void runDueScripts();

    std::shared_ptr<const ClipDef> def_;
    std::vector<Clip*> placed_;  ///< For each child of the definition, the clip that stands for it now.
    int frame_ = 0;
    std::string_view label_;
    Ticks enteredAt_ = 0;
    int resumeAt_ = 0;  ///< The frame that the clip's own script asked for; 0 for the next one.
    bool playing_;
    bool scriptDue_ = false;
    bool inScript_ = false;
};

}  // namespace zoppel
