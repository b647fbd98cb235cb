/*
 * Builds the conditions, cues and frame scripts from which a level's story is put together.
 * Everything here only stores functions; they look up the level and its clips when they run, so
 * they see the state of that moment.
 */
#include "levels/common/story.hpp"

namespace zoppel {

Condition isAt(std::string_view what, std::string_view label) {
    return [what, label](const Level& level) { return level.clip(what).isAt(label); };
}

Condition isAt(std::string_view what, int frame) {
    return [what, frame](const Level& level) { return level.clip(what).currentFrame() == frame; };
}

Cue count(Counter counter) {
    return [counter = std::move(counter)](Level& level, Clip&) { ++counter(level); };
}

Action& Action::script(int frame, Cues cues) {
    // The names are taken here because the cues are moved away into the frame script below.
    def_.check([names = namesOf(cues), action = def_.name()](const Clip& scene, const ClipDef& owner) {
        const auto& level = dynamic_cast<const Level&>(scene);
        for (const Reference& name : names) level.require(name, owner, action);
    });
    def_.at(frame, [cues = std::move(cues)](Clip& self) {
        Level& level = *self.ancestor<Level>();
        for (const Cue& cue : cues) cue(level, self);
    });
    return *this;
}

Action& Action::passes(const Loop& loop, Cues afterLast) {
    // With three passes, the counts 1 and 2 send the clip back to `from`, and 3 lets it go on.
    at(loop.from, count(loop.counter));
    References names = namesOf(afterLast);
    const auto test = [loop, afterLast = std::move(afterLast)](Level& level, Clip& self) {
        int& passesMade = loop.counter(level);
        if (passesMade < loop.passes) return self.gotoAndPlay(loop.from);
        // Set back before the cues run, so that one of them may use the same counter afresh.
        passesMade = 0;
        for (const Cue& cue : afterLast) cue(level, self);
    };
    return at(loop.to, Cue(test, std::move(names)));
}

}  // namespace zoppel
