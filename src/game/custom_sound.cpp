/*
 * Plays one sound on a channel of its own, which is replaced on each new start and dropped on
 * stop.
 */
#include "game/custom_sound.hpp"

namespace zoppel {
namespace {

constexpr int kLoopRepeats = 9999;

}  // namespace

void CustomSound::playSound(double volume) {
    // A loop whose position is still 0 is started afresh.
    if (isLooping_ && channel_ && channel_->position() > 0) return;
    stopSound();
    channel_ =
        audio_->play(soundClass_, {.volume = volume * customVolumeMax_, .repeats = isLooping_ ? kLoopRepeats : 0});
}

void CustomSound::stopSound() {
    if (!channel_) return;
    channel_->stop();
    channel_.reset();
}

void CustomSound::setVolume(double percent) {
    if (channel_) channel_->setVolume(percent / 100 * customVolumeMax_);
}

}  // namespace zoppel
