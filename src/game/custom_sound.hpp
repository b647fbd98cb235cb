#pragma once

#include <memory>
#include <string_view>

#include "runtime/audio.hpp"

namespace zoppel {

/// One sound of the library. It never holds more than one channel, so `stopSound` always silences it.
class CustomSound {
public:
    /// The text behind `soundClass` must outlive the sound.
    CustomSound(Audio& audio, std::string_view soundClass) : audio_(&audio), soundClass_(soundClass) {}

    /// The sound's own factor, multiplied into every volume that it is given.
    void setCustomVolume(double volume = 1) { customVolumeMax_ = volume; }
    void setLoop(bool loop) { isLooping_ = loop; }

    /// Plays from the beginning at `volume` (1 is full), except that a running loop is left as it is.
    void playSound(double volume);
    void stopSound();
    /// Changes the volume of the channel, if there is one.
    void setVolume(double percent);

    /// True from a successful play until `stopSound`, even once a one-shot has run out.
    [[nodiscard]] bool hasChannel() const { return channel_ != nullptr; }
    [[nodiscard]] bool loops() const { return isLooping_; }

private:
    Audio* audio_;
    std::string_view soundClass_;
    std::unique_ptr<SoundChannel> channel_;
    double customVolumeMax_ = 1;
    bool isLooping_ = false;
};

}  // namespace zoppel
