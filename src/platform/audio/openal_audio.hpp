#pragma once

#include <AL/alc.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/audio.hpp"

namespace zoppel {

class OpenAlStream;

/// The desktop's loudspeaker. Every sound is streamed from its file, so nothing stays decoded. Only one may be open.
class OpenAlAudio final : public Audio {
public:
    /// Opens the system's sound device. Gives null, and prints nothing, when there is none.
    [[nodiscard]] static std::unique_ptr<OpenAlAudio> open(const std::filesystem::path& soundFolder);
    /// Takes over a device that the caller has opened; `attributes` are for its context.
    [[nodiscard]] static std::unique_ptr<OpenAlAudio> openOn(ALCdevice* device, const ALCint* attributes,
                                                             const std::filesystem::path& soundFolder);
    ~OpenAlAudio() override;

    /// Gives no channel when the file cannot be played or the device has no source left.
    std::unique_ptr<SoundChannel> play(std::string_view sound, const Playback& playback) override;
    void stopAll() override;

    /// Keeps the sounds flowing. To be called at least once a tick.
    void update();

private:
    class Channel;
    using Clock = std::chrono::steady_clock;

    /// A stopped sound is turned down and runs on for a moment, because cutting it dead would click.
    struct Fading {
        std::unique_ptr<OpenAlStream> stream;
        Clock::time_point until;
    };

    OpenAlAudio(ALCdevice* device, ALCcontext* context, std::filesystem::path soundFolder);

    ALCdevice* device_;
    ALCcontext* context_;
    std::filesystem::path soundFolder_;
    std::vector<Channel*> sounding_;  ///< Owned by whoever played them.
    std::vector<Fading> fading_;
};

}  // namespace zoppel
