#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/audio.hpp"

namespace zoppel {

/// A loudspeaker that runs in game time: channels advance and run out only by `tick`.
/// It tells what starts and stops, and can hand on the mix of what plays, a tick at a time.
class RecordingAudio final : public Audio {
public:
    /// Takes each tick's mix, left and right interleaved.
    using Listener = std::function<void(std::span<const float> mix)>;

    /// Without a listener nothing is decoded; only the length of each sound is read, once for the whole process.
    /// With one, each channel decodes its sound as it plays, so nothing stays decoded that does not sound.
    explicit RecordingAudio(std::filesystem::path soundFolder, Listener mix = {});
    ~RecordingAudio() override;

    /// Throws std::runtime_error, naming the sound, when it has no file that can be played.
    std::unique_ptr<SoundChannel> play(std::string_view sound, const Playback& playback) override;
    void stopAll() override;

    /// Lets 1/25 s pass.
    void tick();

    /// The volume of each sound that plays now; the greater one if it plays on two channels.
    [[nodiscard]] std::map<std::string, double> sounding() const;

    /// Told "play" for every start, and "stop" when a sound is stopped or let go of while it is sounding.
    std::function<void(std::string_view what, std::string_view sound)> report;

private:
    class Channel;

    std::filesystem::path soundFolder_;
    Listener listener_;
    bool mixing_;
    std::vector<Channel*> sounding_;  ///< Owned by whoever played them.
    std::vector<float> mix_;          ///< This tick's, left and right interleaved.
};

}  // namespace zoppel
