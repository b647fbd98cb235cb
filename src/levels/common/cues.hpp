#pragma once

// The things that happen in a story. Whatever they act on is named by its instance name.

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/sound_ids.hpp"
#include "levels/common/speech.hpp"

namespace zoppel {

class Level;

/// Something of its level that a cue or a rule names. The level looks for every one when it is built.
struct Reference {
    enum class Kind {
        Clip,      ///< `what` is a path from the level.
        Label,     ///< `label` of the clip `what`.
        Frame,     ///< `frame` of the clip `what`.
        OwnLabel,  ///< `label` of the character whose action names it.
        SoundKey,  ///< `what` is a key of the level's sounds.
        Demand,    ///< `label` of the bubble `what`.
        Anywhere,  ///< `what` is the name of a clip somewhere in the level, on some frame.
    };
    Kind kind;
    std::string_view what;
    std::string_view label = {};
    int frame = 0;
};
using References = std::vector<Reference>;

/// One thing that happens, on a frame or by a rule. It is given the level, and the clip whose frame it is.
class Cue {
public:
    using Does = std::function<void(Level&, Clip&)>;

    Cue() = default;
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Cue> && std::is_invocable_v<const F&, Level&, Clip&>)
        Cue(F does, References names = {})  // NOLINT(google-explicit-constructor): a story writes cues as lambdas
        : does_(std::move(does)), names_(std::move(names)) {}

    void operator()(Level& level, Clip& self) const { does_(level, self); }
    [[nodiscard]] const References& names() const { return names_; }

private:
    Does does_;
    References names_;
};
using Cues = std::vector<Cue>;

/// All that those cues name.
References namesOf(const Cues& cues);

Cue sound(std::string_view key);
/// A looping effect that sounds on after the action that starts it, until a rule or a later action stops it.
Cue soundOn(std::string_view key);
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
