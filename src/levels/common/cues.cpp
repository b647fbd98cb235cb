#include "levels/common/cues.hpp"

#include "levels/common/level.hpp"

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

Cue hush(const Speaker& speaker) {
    return [speaker](Level& level, Clip&) { level.speech.hush(speaker); };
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

Cue pressable(std::string_view what, bool yes) {
    return [what, yes](Level& level, Clip&) { level.clip(what).mouseEnabled = yes; };
}

Cue moveTo(std::string_view what, Point at) {
    return [what, at](Level& level, Clip&) { level.clip(what).position = at; };
}

Cue pemmiIs(std::string_view who) {
    return [who](Level& level, Clip&) { level.currentBaby = &level.clip(who); };
}

Cue ask(std::string_view demand) {
    return [demand](Level& level, Clip&) { level.showHint(demand); };
}

Cue bubbleNow(std::string_view label, std::string_view bubble) {
    return [label, bubble](Level& level, Clip&) { level.bubble(bubble).showNow(label); };
}

Cue bubbleAt(Point at, std::string_view bubble) {
    return moveTo(bubble, at);
}

Cue mirrorBubble(std::string_view bubble) {
    return [bubble](Level& level, Clip&) { level.clip(bubble).scaleX *= -1; };
}

Cue resetMood() {
    return [](Level& level, Clip&) { level.responseTime = 0; };
}

}  // namespace zoppel
