#pragma once

#include <map>
#include <optional>

#include "game/custom_sound.hpp"
#include "game/sound_ids.hpp"
#include "runtime/audio.hpp"

namespace zoppel {

/// Plays and stops the game's music and effects by id, and holds a volume for each of the two kinds.
/// Ids with no sound behind them are ignored.
class SoundController_Zoppel {
public:
    explicit SoundController_Zoppel(Audio& audio);

    /// Changes to that music, from its beginning. If it is already playing, nothing changes.
    void playMusic(MusicId id);
    /// Stops the current music, whichever it is; the argument only says which the caller expects.
    void stopMusic(std::optional<MusicId> expected = std::nullopt);
    void stopCurrentMusic();
    void stopAllMusics();

    /// A one-shot starts over; a running loop plays on.
    void playSound(SoundId id);
    void stopSound(SoundId id);
    void stopCurrentSound();
    void stopAllSoundEffects();

    /// Volumes hold for what plays now and what plays next. They neither start nor stop anything.
    void setMusicVolume(int percent);
    void setSoundVolume(int percent);

    /// Whether that effect loops and has been played and not stopped since.
    [[nodiscard]] bool loopsOn(SoundId id) const;

    /// The ids last played. Stopping does not clear them.
    [[nodiscard]] std::optional<MusicId> currentMusicIndex() const { return currentMusicIndex_; }
    [[nodiscard]] std::optional<SoundId> currentSoundIndex() const { return currentSoundIndex_; }

private:
    static constexpr double kStartVolume = 0.6;

    std::map<MusicId, CustomSound> musics_;
    std::map<SoundId, CustomSound> sounds_;
    std::optional<MusicId> currentMusicIndex_;
    std::optional<SoundId> currentSoundIndex_;
    double musicVolume_ = kStartVolume;
    double soundVolume_ = kStartVolume;
};

}  // namespace zoppel
