#pragma once

// The words in which a level's story is written:
//
//     Action("pemcrumblethecard_415")
//         .at(3, sound("crumble"))
//         .at(20, silence(SOUND_CRUMBLE))
//         .end(32, ask("h_gpaper"), show("table1"), resetMood(), become("normal"))

#include <functional>
#include <string_view>

#include "levels/common/level.hpp"

namespace zoppel {

/// A cue that needs more of its level than the words above: `with<Step1_Zoppel>([](Step1_Zoppel& level) { ... })`.
template <class OfLevel, class Does>
Cue with(Does does) {
    return [does](Level& level, Clip&) { std::invoke(does, dynamic_cast<OfLevel&>(level)); };
}

/// For a rule that goes by the label or the frame of a clip, and not by a bubble.
Condition isAt(std::string_view what, std::string_view label);
Condition isAt(std::string_view what, int frame);

/// Sets a field of the level.
template <class OfLevel, class T>
Cue set(T OfLevel::*field, T value) {
    return with<OfLevel>([field, value](OfLevel& level) { level.*field = value; });
}

/// One of the level's counts of passes.
class Counter {
public:
    template <class OfLevel>
    Counter(int OfLevel::*field)  // NOLINT(google-explicit-constructor): written as &Level::talkCount
        : of_([field](Level& level) -> int& { return dynamic_cast<OfLevel&>(level).*field; }) {}

    int& operator()(Level& level) const { return of_(level); }

private:
    std::function<int&(Level&)> of_;
};

Cue count(Counter counter);

/// A stretch of an action that is played several times over.
struct Loop {
    int from = 1;  ///< The frame that counts a pass, and that the next pass starts on.
    int to = 1;    ///< The frame that tests the count.
    int passes = 1;
    Counter counter = &Level::talkCount;
    std::string_view label = "continuetalk";  ///< The label on `from`.
};

/// The frame scripts of a clip that moves the story on. Frames are the clip's own, counted from 1.
class Action {
public:
    explicit Action(std::string_view className) : def_(className) {}

    template <class... Cues>
    Action& at(int frame, Cues... cues) {
        return script(frame, {Cue(std::move(cues))...});
    }
    /// The clip halts on this frame.
    template <class... Cues>
    Action& end(int frame, Cues... cues) {
        def_.at(frame, halt);
        return at(frame, std::move(cues)...);
    }
    /// After the last pass the count is set back, the cues are given, and the clip plays on.
    template <class... Cues>
    Action& talk(const Loop& loop, Cues... cues) {
        def_.label(loop.from, loop.label);
        return passes(loop, {Cue(std::move(cues))...});
    }
    /// The same, but the last pass ends the clip.
    template <class... Cues>
    Action& repeat(const Loop& loop, Cues... cues) {
        def_.at(loop.to, halt);
        return passes(loop, {Cue(std::move(cues))...});
    }

    operator ClipDef() const { return def_; }  // NOLINT(google-explicit-constructor): an action is a clip

private:
    Action& script(int frame, Cues cues);
    Action& passes(const Loop& loop, Cues afterLast);

    ClipDef def_;
};

}  // namespace zoppel
