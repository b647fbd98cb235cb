#pragma once

// The clips that every level shows around its scene.

#include <vector>

#include "runtime/clip_def.hpp"

namespace zoppel {

inline constexpr int kFullBar = 100;

/// Where the guide's glove lies from its fingertip. Of itself it comes from below, unless the edge of the screen
/// is in its way; a spot names another side where the glove would hide what it points at.
enum class GuideFrom { Auto, BelowRight, BelowLeft, AboveRight, AboveLeft };

/// A frame of the guide, and the spot that its fingertip touches there.
struct GuideSpot {
    int frame;
    Point at;
    GuideFrom from = GuideFrom::Auto;
};

/// The pointing hand. Frame 1, like any frame without a spot, shows nothing.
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
