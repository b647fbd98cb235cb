#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/sound_controller.hpp"
#include "levels/common/acting.hpp"

namespace zoppel {

/// Whether the effect is one of Pemmi's six voices, which the frames of her clips keep or stop.
bool isPemmisVoice(SoundId id);
/// Stops Pemmi's six voices, but for one that is to go on.
void hushPemmi(SoundController_Zoppel& sounds, std::optional<SoundId> keeping = std::nullopt);

/// Builds the clip of a character: a frame for each label, in the order given, some of them holding an action.
/// The clip stands at the level's origin, so its acting and its hit child use the level's coordinates.
class Role {
public:
    explicit Role(std::string_view className) : def_(className) {}

    /// Starts one of Pemmi's clips with its seven standard poses: "normal", "cry", "laugh", "watch", "tense",
    /// "sobbing" and "clap". Every frame of hers stops those of her voices that it does not keep.
    static Role pemmi(std::string_view className);

    /// The voices that only some of the frames keep; every frame stops the others. Pemmi's are her six.
    Role& voices(std::vector<SoundId> ids);

    /// The child that takes drops and presses, wherever the character is to be seen.
    Role& hit(std::string_view childName, Rect area);

    /// Adds a frame. `voice` is the one of the character's voices that may go on sounding there.
    Role& pose(std::string_view label, std::optional<SoundId> voice = std::nullopt);
    /// Adds a frame that plays an action; or gives one to the frame that has the label already.
    Role& action(std::string_view label, ClipDef action, std::optional<SoundId> voice = std::nullopt);
    /// Adds the three frames along which a mood moves while she holds on to something.
    Role& moodGroup(std::string_view normal, std::string_view tense, std::string_view sobbing);
    /// Adds "blank": the character is not there.
    Role& blank() { return pose("blank").outOfReach(); }

    // These speak of the frame added last.

    /// It has no hit child.
    Role& outOfReach();
    /// It has a second label.
    Role& alias(std::string_view label);
    /// Gives it a named child; the next frames may have it too.
    Role& holding(std::string_view childName, ClipDef child, int frames = 1);

    /// The finished clip. A label that nobody acts is an error, but for "blank". Of two performances, the later one
    /// counts.
    [[nodiscard]] ClipDef acted(const Acting& acting) const;

private:
    struct Frame {
        std::optional<SoundId> voice;
        bool inReach = true;
    };

    [[nodiscard]] int lastFrame() const { return static_cast<int>(frames_.size()); }

    ClipDef def_;
    std::vector<Frame> frames_;
    std::vector<SoundId> voices_;
    std::string_view hitName_;
    Rect hitArea_;
};

}  // namespace zoppel
