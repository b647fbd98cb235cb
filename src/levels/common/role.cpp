/*
 * Gathers a character's frames, labels, voices and hit area, and turns them into one clip
 * definition. The chained calls append frames or speak of the last one, so their order is the
 * order of the frames. acted() then works on a copy: it adds the hit child, the hushing of voices
 * and the drawing for each label.
 */
#include "levels/common/role.hpp"

#include <algorithm>

#include "levels/common/level.hpp"
#include "runtime/missing.hpp"

namespace zoppel {

namespace {

const std::vector<SoundId> kPemmisVoices{SOUND_CRY, SOUND_WATCH, SOUND_SOB, SOUND_TENSED, SOUND_CLAP, SOUND_LAUGH};

// With no voice to keep, every one of them is stopped, since an empty optional equals no id.
void hush(SoundController_Zoppel& sounds, const std::vector<SoundId>& voices, std::optional<SoundId> keeping) {
    for (const SoundId voice : voices) {
        if (voice != keeping) sounds.stopSound(voice);
    }
}

}  // namespace

bool isPemmisVoice(SoundId id) {
    return std::find(kPemmisVoices.begin(), kPemmisVoices.end(), id) != kPemmisVoices.end();
}

void hushPemmi(SoundController_Zoppel& sounds, std::optional<SoundId> keeping) {
    hush(sounds, kPemmisVoices, keeping);
}

Role Role::pemmi(std::string_view className) {
    Role role(className);
    return role.voices(kPemmisVoices)
        .pose("normal")
        .pose("cry", SOUND_CRY)
        .pose("laugh", SOUND_LAUGH)
        .pose("watch", SOUND_WATCH)
        .pose("tense", SOUND_TENSED)
        .pose("sobbing", SOUND_SOB)
        .pose("clap", SOUND_CLAP);
}

Role& Role::voices(std::vector<SoundId> ids) {
    voices_ = std::move(ids);
    return *this;
}

Role& Role::hit(std::string_view childName, Rect area) {
    hitName_ = childName;
    hitArea_ = area;
    return *this;
}

// The frame is added before it is labelled, because alias() labels whatever frame is last.
Role& Role::pose(std::string_view label, std::optional<SoundId> voice) {
    frames_.push_back({voice});
    return alias(label);
}

// If the label is there already, its frame gets the action and `voice` is not used; the frame
// keeps the voice it had.
Role& Role::action(std::string_view label, ClipDef action, std::optional<SoundId> voice) {
    for (const ClipDef::Label& known : def_.labels()) {
        if (known.name != label) continue;
        def_.child(Node::kUnnamed, std::move(action), known.frame);
        return *this;
    }
    return pose(label, voice).holding(Node::kUnnamed, std::move(action));
}

Role& Role::moodGroup(std::string_view normal, std::string_view tense, std::string_view sobbing) {
    return pose(normal).pose(tense, SOUND_TENSED).pose(sobbing, SOUND_SOB);
}

// Needs a frame to speak of, so a pose must come first.
Role& Role::outOfReach() {
    frames_.back().inReach = false;
    return *this;
}

Role& Role::alias(std::string_view label) {
    def_.label(lastFrame(), label);
    return *this;
}

Role& Role::holding(std::string_view childName, ClipDef child, int frames) {
    // With `frames` at 2 on frame 3, the child is there on frames 3 and 4; frame 4 is still to be
    // added by a later call.
    def_.child(childName, std::move(child), {lastFrame(), lastFrame() + frames - 1});
    return *this;
}

ClipDef Role::acted(const Acting& acting) const {
    ClipDef def = def_;
    for (int frame = 1; frame <= lastFrame(); ++frame) {
        // Frames count from 1, the vector from 0.
        const Frame& traits = frames_[static_cast<std::size_t>(frame) - 1];
        if (traits.inReach && !hitName_.empty()) def.child(hitName_, ClipDef().still().area(hitArea_), frame);
        if (voices_.empty()) continue;
        // The voices are copied into the function, which runs long after this Role may be gone.
        def.at(frame, [voices = voices_, voice = traits.voice](Clip& self) {
            hush(self.ancestor<Level>()->game.soundController, voices, voice);
        });
    }

    for (const ClipDef::Label& label : def_.labels()) {
        // Searched from the back, so that a level can append its own performance to a shared list
        // and have it win.
        const auto acted = std::find_if(acting.rbegin(), acting.rend(),
                                        [&](const ActedLabel& row) { return row.label == label.name; });
        if (acted == acting.rend()) {
            // Nobody needs to act being away; but somebody may, for instance while she walks out.
            if (label.name == "blank") continue;
            missing("acting for the label", label.name, def_.name());
        }
        // The row is copied too. Adding 1 to the ticks makes a performance start at 1, not at 0.
        const auto look = [row = *acted](Canvas& canvas, const Clip& self) {
            if (self.isAt(row.label)) row.performance({canvas, *self.ancestor<Clip>(), self.ticksOnFrame() + 1});
        };
        def.look(look, label.frame);
    }
    return def.still();
}

}  // namespace zoppel
