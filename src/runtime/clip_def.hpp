#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/canvas.hpp"

namespace zoppel {

class Clip;

/// Runs when a frame is shown.
using Script = std::function<void(Clip&)>;
/// Paints a clip. It changes nothing.
using Look = std::function<void(Canvas&, const Clip&)>;
class ClipDef;
/// Looks, when a scene is built, for what a clip's scripts will ask of it: it throws, naming what is missing. `owner`
/// is the definition that holds this one as a child, or this one itself at the top.
using Check = std::function<void(const Clip& scene, const ClipDef& owner)>;

/// A run of frames, both ends included: one frame, several, or by default all.
struct Frames {
    int first = 1;
    int last = std::numeric_limits<int>::max();

    constexpr Frames() = default;
    constexpr Frames(int only) : first(only), last(only) {}  // NOLINT(google-explicit-constructor)
    constexpr Frames(int from, int to) : first(from), last(to) {}

    [[nodiscard]] constexpr bool contain(int frame) const { return frame >= first && frame <= last; }
};

/// What a clip is: its frames, counted from 1, with their labels, scripts, children, areas and looks.
/// It grows to hold the highest frame named. Names and labels are literals and are not copied.
class ClipDef {
public:
    struct Label {
        int frame;
        std::string_view name;
    };

    explicit ClipDef(std::string_view name = "clip", int frames = 1) : name_(name), totalFrames_(frames) {}

    /// The clip rests on frame 1 until it is played or sent elsewhere.
    ClipDef& still();
    ClipDef& label(int frame, std::string_view name);
    /// The scripts of one frame run in the order given.
    ClipDef& at(int frame, Script script);
    /// A child that is made when the clip enters those frames, and removed when it leaves them.
    ClipDef& child(std::string_view name, ClipDef def, Frames frames = {}, Point at = {});
    /// Where the clip can be pressed and hit on those frames.
    ClipDef& area(Rect rect, Frames frames = {});
    ClipDef& look(Look look, Frames frames = {});
    ClipDef& picture(Art art, Frames frames = {}, const Place& place = {});
    ClipDef& check(Check check);

    /// Runs the checks of this definition and of all its children's, on every frame.
    void checkIn(const Clip& scene) const { checkIn(scene, *this); }
    [[nodiscard]] bool hasLabel(std::string_view label) const;
    /// The definition of a child of that name, on whichever frame it is made.
    [[nodiscard]] const ClipDef* childDef(std::string_view childName) const;
    /// Whether the test holds for the definition of any child, on any frame.
    [[nodiscard]] bool anyChild(const std::function<bool(const ClipDef&)>& test) const;

    [[nodiscard]] std::string_view name() const { return name_; }
    [[nodiscard]] int totalFrames() const { return totalFrames_; }
    [[nodiscard]] const std::vector<Label>& labels() const { return labels_; }

private:
    friend class Clip;

    template <class T>
    struct On {
        Frames frames;
        T what;
    };
    struct Child {
        std::string_view name;
        std::shared_ptr<const ClipDef> def;
        Point at;
    };

    void reach(Frames frames);
    void checkIn(const Clip& scene, const ClipDef& owner) const;

    std::string_view name_;
    int totalFrames_;
    bool still_ = false;
    std::vector<Label> labels_;
    std::vector<On<Script>> scripts_;
    std::vector<On<Child>> children_;
    std::vector<On<Rect>> areas_;
    std::vector<On<Look>> looks_;
    std::vector<Check> checks_;
};

/// The script that stops the clip on its frame.
void halt(Clip& clip);

}  // namespace zoppel
