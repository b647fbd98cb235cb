// Everything that a level's rules and story name is looked for once, when the level is built, so that a name that
// does not exist fails the build of the level with that name, and never a child's game.

#include <stdexcept>
#include <string>

#include "game/sound_library.hpp"
#include "levels/common/level.hpp"

namespace zoppel {
namespace {

// Builds a message such as: Soup: a pick rule names the clip "cup", which does not exist. As it
// never returns, callers go on to use the pointer or iterator they have just tested, with no else
// branch.
[[noreturn]] void unknown(std::string_view level, std::string_view by, const std::string& what,
                          std::string_view why = "which does not exist") {
    throw std::out_of_range(std::string(level) + ": " + std::string(by) + " names " + what + ", " + std::string(why));
}

std::string quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

/// The definition of the clip at that path from the level: of a clip placed now, or of a child that one of its
/// frames makes.
const ClipDef* defAt(const Clip& level, std::string_view path) {
    // The walk keeps two views of the same spot: the clip that stands there now, and its
    // definition. An empty path gives the level's own definition.
    const Clip* placed = &level;
    const ClipDef* def = &level.def();
    while (!path.empty()) {
        const std::size_t dot = path.find('.');
        const std::string_view step = path.substr(0, dot);
        // For "a.b" the steps are "a" and then "b". The last step has no dot, and npos + 1 wraps
        // round to 0, which would hand back the same path again, so that case empties the path by
        // hand.
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
        const Node* child = placed ? placed->find(step) : nullptr;
        placed = child ? dynamic_cast<const Clip*>(child) : nullptr;
        // Once a step is not a placed clip, the rest of the path is followed through definitions
        // alone.
        def = placed ? &placed->def() : def->childDef(step);
        if (!def) return nullptr;
    }
    return def;
}

// Looks at the direct children first, then goes down into each child's own definition until one of
// them has the name.
bool namedAnywhere(const ClipDef& def, std::string_view name) {
    return def.childDef(name) || def.anyChild([&](const ClipDef& child) { return namedAnywhere(child, name); });
}

}  // namespace

// Throws unless the level can honour the reference; a normal return means that it can. Only an
// OwnLabel looks at `owner`; the other kinds are resolved from the level, its bubbles or its sound
// keys.
void Level::require(const Reference& named, const ClipDef& owner, std::string_view by) const {
    using Kind = Reference::Kind;
    const std::string_view level = def().name();
    switch (named.kind) {
        case Kind::Clip:
            if (!defAt(*this, named.what)) unknown(level, by, "the clip " + quoted(named.what));
            return;
        case Kind::Label: {
            const ClipDef* of = defAt(*this, named.what);
            if (!of) unknown(level, by, "the clip " + quoted(named.what));
            if (!of->hasLabel(named.label))
                unknown(level, by, "the label " + quoted(named.label) + " of " + quoted(named.what));
            return;
        }
        case Kind::Frame: {
            const ClipDef* of = defAt(*this, named.what);
            if (!of) unknown(level, by, "the clip " + quoted(named.what));
            // Frames count from 1, and the last one is included: a clip of three frames takes 1, 2
            // and 3, but neither 0 nor 4.
            if (named.frame < 1 || named.frame > of->totalFrames()) {
                unknown(level, by, "the frame " + std::to_string(named.frame) + " of " + quoted(named.what));
            }
            return;
        }
        case Kind::OwnLabel:
            if (!owner.hasLabel(named.label))
                unknown(level, by, "the label " + quoted(named.label) + " of " + quoted(owner.name()));
            return;
        case Kind::SoundKey:
            // A key has to pass twice: it must be in the catalogue, and the level must have listed
            // it among its own keys. Each failure has its own message.
            if (!soundOfKey(named.what))
                unknown(level, by, "the sound key " + quoted(named.what) + " (see the catalogue of sounds)");
            if (!among(parameters_.soundKeys, named.what)) {
                unknown(level, by, "the sound key " + quoted(named.what), "which is not among the level's sound keys");
            }
            return;
        case Kind::Demand: {
            // A wish is a pair: the name of a bubble, and a label on the clip of that bubble's
            // hint. The bubbles must therefore be in bubbles_ before this runs.
            const auto known =
                std::find_if(bubbles_.begin(), bubbles_.end(), [&](const Bubble* b) { return b->name == named.what; });
            if (known == bubbles_.end()) unknown(level, by, "the bubble " + quoted(named.what));
            if (!(*known)->hint.def().hasLabel(named.label)) {
                unknown(level, by, "the wish " + quoted(named.label) + " in the bubble " + quoted(named.what));
            }
            return;
        }
        case Kind::Anywhere:
            // A press reports the bare name of its target, not a path, so the name may belong to
            // something at any depth. What find() does not give is looked for in the definitions
            // of the placed clips.
            if (!find(named.what) && std::none_of(children().begin(), children().end(), [&](const auto& child) {
                    const Clip* clip = child->asClip();
                    return clip && namedAnywhere(clip->def(), named.what);
                })) {
                unknown(level, by, "the clip " + quoted(named.what));
            }
            return;
    }
}

// Stops at the first name that fails, because require() throws. The second argument of each helper
// says who used the name, and ends up in the message.
void Level::checkNames() const {
    const auto clips = [&](const Names& names, std::string_view by) {
        for (const std::string_view each : names) require({.kind = Reference::Kind::Clip, .what = each}, def(), by);
    };
    const auto cues = [&](const Cues& said, std::string_view by) {
        for (const Cue& cue : said) {
            for (const Reference& named : cue.names()) require(named, def(), by);
        }
    };
    // An empty wish asks for nothing and is passed over, as is an empty path in the helper below.
    const auto wish = [&](const Wish& wanted, std::string_view by) {
        if (wanted)
            require({.kind = Reference::Kind::Demand, .what = wanted.bubble, .label = wanted.demand}, def(), by);
    };
    const auto clip = [&](std::string_view path, std::string_view by) {
        if (!path.empty()) require({.kind = Reference::Kind::Clip, .what = path}, def(), by);
    };

    for (const std::string_view key : parameters_.soundKeys) {
        if (!soundOfKey(key))
            unknown(def().name(), "its sound keys", "the sound key " + quoted(key) + " (see the catalogue of sounds)");
    }
    // Every level needs this key, whatever its rules say, because setTweenValue() plays "drop"
    // each time a thing flies back home.
    require({.kind = Reference::Kind::SoundKey, .what = "drop"}, def(), "a wrong drop");
    for (const MoodLadder* ladder : {&parameters_.patience, &parameters_.misses}) {
        for (const MoodStep& step : *ladder) {
            // A step without a voice is a silent one and names no sound.
            if (!step.voice.empty())
                require({.kind = Reference::Kind::SoundKey, .what = step.voice}, def(), "a mood step");
        }
    }
    clip(parameters_.firstBaby, "its first Pemmi");
    require({.kind = Reference::Kind::Label, .what = parameters_.endCharacter, .label = "happy"}, def(), "its ending");

    for (const std::string_view who : rules.startBlank) {
        require({.kind = Reference::Kind::Label, .what = who, .label = "blank"}, def(), "its start");
    }
    clips(rules.startDeaf, "its start");
    clips(rules.startHidden, "its start");
    clips(rules.listedHomes, "its listed homes");
    // Calm wishes are given as bare demands; the bubble they belong to is the one named "hint".
    for (const std::string_view calm : rules.calmWishes) wish(Wish(std::string_view("hint"), calm), "its calm wishes");

    // A row is known by the name that is pressed, so its other names are reported under that one.
    // Copy and home may be empty here, and `home` often matters: without it the thing has no place
    // to fly back to.
    for (const PickRule& row : rules.picks) {
        require({.kind = Reference::Kind::Anywhere, .what = row.pressed}, def(), "a pick rule");
        wish(row.wish, row.pressed);
        clip(row.copy, row.pressed);
        clip(row.home, row.pressed);
        cues(row.then, row.pressed);
    }
    // A drop rule has no pressed name. Its copy is checked first, and then stands for the row in
    // the messages about its wish, target and cues.
    for (const DropRule& row : rules.drops) {
        clip(row.copy, "a drop rule");
        wish(row.wish, row.copy);
        clip(row.target, row.copy);
        cues(row.then, row.copy);
    }
    for (const TapRule& row : rules.taps) {
        require({.kind = Reference::Kind::Anywhere, .what = row.pressed}, def(), "a tap rule");
        wish(row.wish, row.pressed);
        clip(row.target, row.pressed);
        cues(row.then, row.pressed);
    }
    for (const GuideRule& row : rules.guide) {
        // An empty `carrying` is allowed: SetHand() takes such a row whatever is being carried.
        clip(row.carrying, "a guide rule");
        wish(row.wish, "a guide rule");
        cues(row.also, "a guide rule");
    }

    // Each placed clip's definition then gets the level to check itself against. Children that are
    // not clips are passed over.
    for (const auto& child : children()) {
        if (const Clip* placed = child->asClip()) placed->def().checkIn(*this);
    }
}

}  // namespace zoppel
