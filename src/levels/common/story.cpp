#include "levels/common/story.hpp"

namespace zoppel {

Cue sound(std::string_view key) {
    return [key](Level& level, Clip&) { level.playEffects(key); };
}

Cue silence(SoundId id) {
    return [id](Level& level, Clip&) { level.game.soundController.stopSound(id); };
}

Cue say(const Speaker& speaker, std::string_view words, Art picture) {
    return [speaker, words, picture](Level& level, Clip&) { level.speech.say(speaker, words, picture); };
}

Cue send(std::string_view who, std::string_view label) {
    return [who, label](Level& level, Clip&) { level.clip(who).gotoAndStop(label); };
}

Cue send(std::string_view what, int frame) {
    return [what, frame](Level& level, Clip&) { level.clip(what).gotoAndStop(frame); };
}

Cue become(std::string_view label) {
    return [label](Level&, Clip& action) { action.ancestor<Clip>()->gotoAndStop(label); };
}

Cue playIn(std::string_view what) {
    return [what](Level& level, Clip&) { level.clip(what).gotoAndPlay(2); };
}

Cue show(std::string_view what) {
    return [what](Level& level, Clip&) { level.clip(what).show(); };
}

Cue hide(std::string_view what) {
    return [what](Level& level, Clip&) { level.clip(what).hide(); };
}

Cue ask(std::string_view demand) {
    return [demand](Level& level, Clip&) { level.showHint(demand); };
}

Cue bubbleNow(std::string_view label, std::string_view bubble) {
    return [label, bubble](Level& level, Clip&) { dynamic_cast<Bubble&>(level.clip(bubble)).showNow(label); };
}

Cue bubbleAt(Point at, std::string_view bubble) {
    return [at, bubble](Level& level, Clip&) { level.clip(bubble).position = at; };
}

Cue mirrorBubble(std::string_view bubble) {
    return [bubble](Level& level, Clip&) { level.clip(bubble).scaleX *= -1; };
}

Cue resetMood() {
    return set(&Level::responseTime, 0);
}

Cue count(Counter counter) {
    return [counter = std::move(counter)](Level& level, Clip&) { ++counter(level); };
}

Action& Action::script(int frame, std::vector<Cue> cues) {
    def_.at(frame, [cues = std::move(cues)](Clip& self) {
        Level& level = *self.ancestor<Level>();
        for (const Cue& cue : cues) cue(level, self);
    });
    return *this;
}

Action& Action::passes(const Loop& loop, std::vector<Cue> afterLast) {
    at(loop.from, count(loop.counter));
    return at(loop.to, [loop, afterLast = std::move(afterLast)](Level& level, Clip& self) {
        int& passesMade = loop.counter(level);
        if (passesMade < loop.passes) return self.gotoAndPlay(loop.from);
        passesMade = 0;
        for (const Cue& cue : afterLast) cue(level, self);
    });
}

}  // namespace zoppel
