#pragma once

// The things that happen in a story. Whatever they act on is named by its instance name.

#include <functional>
#include <string_view>
#include <vector>

#include "game/sound_ids.hpp"
#include "levels/common/speech.hpp"

namespace zoppel {

class Level;

/// One thing that happens, on a frame or by a rule. It is given the level, and the clip whose frame it is.
using Cue = std::function<void(Level&, Clip&)>;
using Cues = std::vector<Cue>;

Cue sound(std::string_view key);
Cue silence(SoundId id);
Cue say(const Speaker& speaker, std::string_view words, Art picture = {});
/// The speaker has gone, and so have their words.
Cue hush(const Speaker& speaker);

/// Sends a character or an object of the level to a label or a frame.
Cue send(std::string_view who, std::string_view label);
Cue send(std::string_view what, int frame);
/// Sends the action's own character on. That ends the action, so it comes last.
Cue become(std::string_view label);
/// Plays a clip of the level from its frame 2.
Cue playIn(std::string_view what);
Cue show(std::string_view what);
Cue hide(std::string_view what);
/// Whether a place or a thing takes presses.
Cue pressable(std::string_view what, bool yes = true);
Cue moveTo(std::string_view what, Point at);
/// From here on it is this clip whose mood moves.
Cue pemmiIs(std::string_view who);

/// Asks for Pemmi's next wish.
Cue ask(std::string_view demand);
/// Shows a bubble without the usual delay.
Cue bubbleNow(std::string_view label, std::string_view bubble = "hint");
Cue bubbleAt(Point at, std::string_view bubble = "hint");
Cue mirrorBubble(std::string_view bubble = "hint");
/// Pemmi's mood waits its full time from here.
Cue resetMood();

}  // namespace zoppel
