/*
 * Builds one CustomSound for each id in the two libraries and routes play, stop and volume calls
 * to them. Starting a different music stops the current one first, while effects may overlap. The
 * last id of each kind is remembered even after a stop, so playMusic checks the channel to learn
 * whether the current music needs starting again.
 */
#include "game/sound_controller.hpp"

#include <algorithm>

#include "game/sound_library.hpp"

namespace zoppel {
namespace {

template <typename Id>
std::map<Id, CustomSound> createObjects(Audio& audio, std::span<const LibraryEntry<Id>> library) {
    std::map<Id, CustomSound> objects;
    for (const auto& entry : library) {
        // If an id occurs twice, the first entry's sound stays, but the later entry's volume and
        // loop setting win.
        CustomSound& object = objects.try_emplace(entry.id, audio, entry.sound).first->second;
        object.setCustomVolume(entry.volume);
        object.setLoop(entry.loops);
    }
    return objects;
}

template <typename Id>
CustomSound* objectOf(std::map<Id, CustomSound>& objects, Id id) {
    const auto found = objects.find(id);
    return found == objects.end() ? nullptr : &found->second;
}

}  // namespace

SoundController_Zoppel::SoundController_Zoppel(Audio& audio)
    : musics_(createObjects(audio, musicLibrary())), sounds_(createObjects(audio, effectLibrary())) {}

bool SoundController_Zoppel::loopsOn(SoundId id) const {
    const auto found = sounds_.find(id);
    return found != sounds_.end() && found->second.loops() && found->second.hasChannel();
}

void SoundController_Zoppel::playMusic(MusicId id) {
    CustomSound* music = objectOf(musics_, id);
    if (!music) return;
    if (currentMusicIndex_ != id) {
        stopCurrentMusic();
        music->playSound(musicVolume_);
    }
    // Either it is current but was stopped, or the platform had no channel just now and gets a second chance.
    if (!music->hasChannel()) music->playSound(musicVolume_);
    // The id is stored even if no channel was given, so the next call for it tries again.
    currentMusicIndex_ = id;
}

void SoundController_Zoppel::stopMusic(std::optional<MusicId> /*expected*/) {
    stopCurrentMusic();
}

void SoundController_Zoppel::stopCurrentMusic() {
    // at cannot throw here, because playMusic stores only ids that it has found in the map.
    if (currentMusicIndex_) musics_.at(*currentMusicIndex_).stopSound();
}

void SoundController_Zoppel::stopAllMusics() {
    for (auto& [id, music] : musics_) music.stopSound();
}

void SoundController_Zoppel::playSound(SoundId id) {
    CustomSound* sound = objectOf(sounds_, id);
    if (!sound) return;
    currentSoundIndex_ = id;
    sound->playSound(soundVolume_);
}

void SoundController_Zoppel::stopSound(SoundId id) {
    if (CustomSound* sound = objectOf(sounds_, id)) sound->stopSound();
}

void SoundController_Zoppel::stopCurrentSound() {
    if (currentSoundIndex_) stopSound(*currentSoundIndex_);
}

void SoundController_Zoppel::stopAllSoundEffects() {
    for (auto& [id, sound] : sounds_) sound.stopSound();
}

void SoundController_Zoppel::setMusicVolume(int percent) {
    percent = std::clamp(percent, 0, 100);
    musicVolume_ = percent / 100.0;
    // Only the current music can have a channel, and any other takes musicVolume_ when it starts.
    if (currentMusicIndex_) musics_.at(*currentMusicIndex_).setVolume(percent);
}

void SoundController_Zoppel::setSoundVolume(int percent) {
    // Effects have no upper limit here: 150 percent gives a soundVolume_ of 1.5.
    percent = std::max(percent, 0);
    soundVolume_ = percent / 100.0;
    for (auto& [id, sound] : sounds_) sound.setVolume(percent);
}

}  // namespace zoppel
