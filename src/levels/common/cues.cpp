/*
 * Makes the cues that stories are written with. Most pair a lambda, run when the cue happens, with
 * references to the names it uses, so that a wrong name can be found when the level is built and
 * not in the middle of play. Clips are looked up by name at each run. The cues keep string views,
 * so the text behind them must outlive them.
 */
#include "levels/common/cues.hpp"

#include "levels/common/level.hpp"

namespace zoppel {
namespace {

Reference clipNamed(std::string_view path) {
    return {.kind = Reference::Kind::Clip, .what = path};
}

}  // namespace

References namesOf(const Cues& cues) {
    References names;
    for (const Cue& cue : cues) names.insert(names.end(), cue.names().begin(), cue.names().end());
    return names;
}

Cue sound(std::string_view key) {
    // A cue run with the level itself as `self` has no action to answer for the sound; otherwise
    // the action is passed on, and a loop it starts is recorded under its class.
    return {
        [key](Level& level, Clip& self) { &self == &level ? level.playEffects(key) : level.playEffects(key, self); },
        {{.kind = Reference::Kind::SoundKey, .what = key}}};
}

Cue soundOn(std::string_view key) {
    // Goes through the overload without an action, so `loopsLeftOn` does not report this loop on
    // account of this cue.
    return {[key](Level& level, Clip&) { level.playEffects(key); }, {{.kind = Reference::Kind::SoundKey, .what = key}}};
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
    return {[who, label](Level& level, Clip&) { level.clip(who).gotoAndStop(label); },
            {{.kind = Reference::Kind::Label, .what = who, .label = label}}};
}

Cue send(std::string_view what, int frame) {
    return {[what, frame](Level& level, Clip&) { level.clip(what).gotoAndStop(frame); },
            {{.kind = Reference::Kind::Frame, .what = what, .frame = frame}}};
}

Cue become(std::string_view label) {
    // The action is a clip within its character, so the nearest clip above it is the one to send
    // on. The reference names no clip, only a label, because the character is known only from
    // where the cue is used.
    return {[label](Level&, Clip& action) { action.ancestor<Clip>()->gotoAndStop(label); },
            {{.kind = Reference::Kind::OwnLabel, .label = label}}};
}

Cue playIn(std::string_view what) {
    return {[what](Level& level, Clip&) { level.clip(what).gotoAndPlay(2); }, {clipNamed(what)}};
}

Cue show(std::string_view what) {
    return {[what](Level& level, Clip&) { level.clip(what).show(); }, {clipNamed(what)}};
}

Cue hide(std::string_view what) {
    return {[what](Level& level, Clip&) { level.clip(what).hide(); }, {clipNamed(what)}};
}

Cue pressable(std::string_view what, bool yes) {
    return {[what, yes](Level& level, Clip&) { level.clip(what).mouseEnabled = yes; }, {clipNamed(what)}};
}

Cue moveTo(std::string_view what, Point at) {
    return {[what, at](Level& level, Clip&) { level.clip(what).position = at; }, {clipNamed(what)}};
}

Cue pemmiIs(std::string_view who) {
    return {[who](Level& level, Clip&) { level.currentBaby = &level.clip(who); }, {clipNamed(who)}};
}

Cue ask(std::string_view demand) {
    // The wish changes at once, but the bubble pops up only some ticks later; `bubbleNow` does
    // both together.
    return {[demand](Level& level, Clip&) { level.showHint(demand); },
            {{.kind = Reference::Kind::Demand, .what = "hint", .label = demand}}};
}

Cue bubbleNow(std::string_view label, std::string_view bubble) {
    return {[label, bubble](Level& level, Clip&) { level.bubble(bubble).showNow(label); },
            {{.kind = Reference::Kind::Demand, .what = bubble, .label = label}}};
}

Cue bubbleAt(Point at, std::string_view bubble) {
    return moveTo(bubble, at);
}

Cue mirrorBubble(std::string_view bubble) {
    // Flips the present state, so a second call turns the bubble back. Only the side changes:
    // `Bubble::paint` undoes the mirroring for cloud and picture.
    return {[bubble](Level& level, Clip&) { level.clip(bubble).scaleX *= -1; }, {clipNamed(bubble)}};
}

Cue resetMood() {
    // Counting from 0, `Level::due` first answers true on the 61st tick, and on every 60th after
    // that.
    return [](Level& level, Clip&) { level.responseTime = 0; };
}

}  // namespace zoppel
