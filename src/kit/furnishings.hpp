#pragma once

// The clips that every level shows around its scene.

#include <optional>
#include <vector>

#include "runtime/clip_def.hpp"

namespace zoppel {

inline constexpr int kFullBar = 100;

/// Where the guide's glove lies from its fingertip. Of itself it comes from the side where it covers the least of
/// what can be pressed, and the top of anyone standing, within the screen; a spot may name the side it prefers, which
/// holds unless the glove would leave the screen there.
enum class GuideFrom { Auto, BelowRight, BelowLeft, AboveRight, AboveLeft, Right, Left };

/// A frame of the guide, and its spot there: a point on the thing to press, where a press lands on it. The fingertip
/// goes out from it to the thing's edge.
struct GuideSpot {
    int frame;
    Point at;
    GuideFrom from = GuideFrom::Auto;
};

/// How the glove is laid, on the stage.
struct GuidePose {
    Point tip;  ///< Where the fingertip touches.
    double angle;
    bool flip;
    Rect covers;  ///< The box around the glove.
    GuideFrom from;
};

/// Lays the glove for a spot on a thing with that box (or on nothing known), among the boxes of everything else that
/// can be pressed. Only the fingertip reaches onto the thing, at its edge on the glove's side, so that the thing stays
/// in sight; a thin thing is touched at an end, and a thing too big to reach across a little way out from the spot.
/// The thing's `picture`, where known, is what must stay in sight of it.
GuidePose layGuide(Point spot, const std::optional<Rect>& thing, const std::vector<Rect>& around, GuideFrom from,
                   const std::optional<Rect>& picture = std::nullopt);

/// The pointing hand. Frame 1, like any frame without a spot, shows nothing. Each frame's tip is its spot, where a
/// press lands on the thing; the glove is laid anew by what lies there as it is drawn.
ClipDef guideClip(const std::vector<GuideSpot>& spots);
/// The hand that stands in for the system pointer.
ClipDef bighandcursorcopy_89();
/// The happiness bar: frame 1 is empty and frame `kFullBar` full.
ClipDef happinessBar();
/// A round button with a picture. Played from frame 2 it pops up, rests at "end", and has the guide point at it.
ClipDef iconButton(std::string_view className, Look picture, int guideFrame);
/// A button that is one picture and takes presses as a whole.
ClipDef pictureButton(Art art, Point size, std::string_view className = "button");

}  // namespace zoppel
