#pragma once

#include <memory>
#include <string_view>

namespace zoppel {

/// One playing of a sound. Letting go of a channel silences it.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    virtual void stop() = 0;
    /// 1 is the sound as recorded. Greater volumes are not clamped.
    virtual void setVolume(double volume) = 0;
    /// Seconds played since the start, repeats included; exactly 0 until the channel has begun to run.
    [[nodiscard]] virtual double position() const = 0;
};

struct Playback {
    double volume = 1;
    int repeats = 0;   ///< How often the sound starts over, without a gap, after its first pass.
    double start = 0;  ///< Seconds into the sound.
};

/// The platform's loudspeaker. It outlives the channels that it hands out.
class Audio {
public:
    virtual ~Audio() = default;

    /// Starts the library sound of that class name. Gives no channel when the platform has none to spare.
    [[nodiscard]] virtual std::unique_ptr<SoundChannel> play(std::string_view sound, const Playback& playback) = 0;
    virtual void stopAll() = 0;
};

/// Stands in when there is no sound device.
class SilentAudio final : public Audio {
public:
    std::unique_ptr<SoundChannel> play(std::string_view /*sound*/, const Playback& /*playback*/) override {
        return nullptr;
    }
    void stopAll() override {}
};

}  // namespace zoppel
