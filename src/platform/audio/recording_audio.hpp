#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/audio.hpp"

namespace zoppel {

/// A loudspeaker that runs in game time: channels advance and run out only by `tick`.
/// It tells what starts and stops, and can keep the mix of all that was played.
class RecordingAudio final : public Audio {
public:
    /// Without `mix` nothing is decoded; only the length of each sound is read, once for the whole process. With it,
    /// each channel decodes its sound as it plays, so nothing stays decoded that does not sound.
    RecordingAudio(std::filesystem::path soundFolder, bool mix);
    ~RecordingAudio() override;

    /// Throws std::runtime_error, naming the sound, when it has no file that can be played.
    std::unique_ptr<SoundChannel> play(std::string_view sound, const Playback& playback) override;
    void stopAll() override;

    /// Lets 1/25 s pass.
    void tick();

    /// The volume of each sound that plays now; the greater one if it plays on two channels.
    [[nodiscard]] std::map<std::string, double> sounding() const;

    /// Writes the mix so far as 16-bit stereo. False when mixing is off or the file cannot be written.
    bool writeWav(const std::filesystem::path& file) const;

    /// Told "play" for every start, and "stop" when a sound is stopped or let go of while it is sounding.
    std::function<void(std::string_view what, std::string_view sound)> report;

private:
    class Channel;

    std::filesystem::path soundFolder_;
    bool mixing_;
    std::vector<Channel*> sounding_;  ///< Owned by whoever played them.
    std::vector<float> mix_;          ///< Left and right, interleaved.
};

}  // namespace zoppel
