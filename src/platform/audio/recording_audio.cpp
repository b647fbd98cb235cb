/*
 * Plays sounds without a device or a clock, moving them along one tick at a time. Each tick()
 * first mixes the sounding channels into one stereo block for the listener, if there is one, and
 * then advances them. Without a listener no sound is mixed, and a file is opened only to learn its
 * length. Channels enter themselves in `sounding_` and leave it when stopped or run out.
 */
#include "platform/audio/recording_audio.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>

#include "platform/audio/sound_file.hpp"

namespace zoppel {
namespace {

constexpr std::size_t kFramesPerTick = kSampleRate / 25;
constexpr int kMixChannels = 2;

SoundFile openOrThrow(const std::filesystem::path& file) {
    auto sound = SoundFile::open(file);
    if (!sound)
        throw std::runtime_error("The sound " + file.stem().string() + " has no playable file " + file.string());
    return std::move(*sound);
}

// Lengths are kept for the life of the process and shared between all instances, hence the lock.
// When the file cannot be opened, the throw comes before the map is touched, so no entry of 0 is
// left behind.
std::size_t lengthInFrames(const std::filesystem::path& file) {
    static std::mutex mutex;
    static std::map<std::string, std::size_t> known;

    const std::scoped_lock lock(mutex);
    if (const auto found = known.find(file.native()); found != known.end()) return found->second;
    return known[file.native()] = openOrThrow(file).frames();
}

}  // namespace

class RecordingAudio::Channel final : public SoundChannel {
public:
    // Members are worked out from those before them, so their declared order matters. With 1000
    // frames and 2 repeats `end_` is 3000. The start is held between 0 and 1000, and a negative
    // repeat count is taken as 0. Entry in the list comes last, so a file that fails to open
    // throws with nothing to undo.
    Channel(RecordingAudio& audio, std::string_view sound, const Playback& playback)
        : audio_(&audio),
          sound_(sound),
          volume_(playback.volume),
          file_(audio.mixing_ ? std::optional(openOrThrow(soundPath(audio.soundFolder_, sound))) : std::nullopt),
          length_(file_ ? file_->frames() : lengthInFrames(soundPath(audio.soundFolder_, sound))),
          end_(length_ * (std::max(playback.repeats, 0) + 1)),
          frame_(std::min<std::size_t>(std::llround(std::max(playback.start, 0.0) * kSampleRate), length_)),
          firstFrame_(frame_) {
        // A start at the very end wraps to the beginning, 1000 % 1000 being 0, ready for a repeat.
        if (file_) file_->seek(frame_ % length_);
        audio.sounding_.push_back(this);
    }
    ~Channel() override { stop(); }

    void stop() override {
        if (!audio_) return;
        // leave() nulls `audio_`, so the reference is kept for the report, which is made with this
        // channel already off the list.
        const RecordingAudio& audio = *audio_;
        leave();
        if (audio.report) audio.report("stop", sound_);
    }
    void setVolume(double volume) override { volume_ = volume; }
    [[nodiscard]] double position() const override { return static_cast<double>(frame_ - firstFrame_) / kSampleRate; }

    [[nodiscard]] const std::string& sound() const { return sound_; }
    [[nodiscard]] double volume() const { return volume_; }

    /// Decodes the coming tick's worth of this channel and adds it to the stereo frames of `out`.
    void mixInto(std::span<float> out) {
        const std::size_t channels = file_->channels();
        const auto gain = static_cast<float>(volume_);
        std::array<float, 2 * kFramesPerTick> decoded;
        const std::size_t frames = std::min(kFramesPerTick, end_ - frame_);
        bool roundAgain = false;
        for (std::size_t done = 0; done < frames;) {
            const std::size_t got = file_->read(std::span(decoded).first((frames - done) * channels)) / channels;
            if (got == 0 && roundAgain) return;  // A damaged file gives less than it said: the rest is silence.
            roundAgain = got == 0;
            if (roundAgain) file_->seek(0);  // For a repeat.
            for (std::size_t i = 0; i < got; ++i, ++done) {
                out[done * kMixChannels] += gain * decoded[i * channels];
                // For mono, `channels - 1` is 0 and both sides get the same sample; for stereo it
                // picks the right one.
                out[done * kMixChannels + 1] += gain * decoded[i * channels + channels - 1];
            }
        }
    }

    void advance() {
        frame_ = std::min(frame_ + kFramesPerTick, end_);
        // Running out, unlike stop(), goes unreported.
        if (frame_ == end_) leave();
    }

    /// Falls silent without a report.
    void leave() {
        std::erase(audio_->sounding_, this);
        audio_ = nullptr;
        file_.reset();
    }

private:
    RecordingAudio* audio_;  ///< Null once silent.
    std::string sound_;
    double volume_;
    std::optional<SoundFile> file_;  ///< Only while mixing: it is decoded as it plays.
    std::size_t length_;
    std::size_t end_;  ///< Frames are counted on through the repeats.
    std::size_t frame_;
    std::size_t firstFrame_;
};

RecordingAudio::RecordingAudio(std::filesystem::path soundFolder, Listener mix)
    : soundFolder_(std::move(soundFolder)),
      listener_(std::move(mix)),
      mixing_(static_cast<bool>(listener_)),
      mix_(mixing_ ? kFramesPerTick * kMixChannels : 0) {}

// Uses leave() so that closing down reports no stops, and channels that outlive this object find
// `audio_` null.
RecordingAudio::~RecordingAudio() {
    while (!sounding_.empty()) sounding_.front()->leave();
}

std::unique_ptr<SoundChannel> RecordingAudio::play(std::string_view sound, const Playback& playback) {
    // When making the channel throws, no play is reported.
    auto channel = std::make_unique<Channel>(*this, sound, playback);
    if (report) report("play", sound);
    return channel;
}

void RecordingAudio::stopAll() {
    while (!sounding_.empty()) sounding_.front()->stop();
}

void RecordingAudio::tick() {
    if (mixing_) {
        std::fill(mix_.begin(), mix_.end(), 0.0F);
        for (Channel* channel : sounding_) channel->mixInto(mix_);
        listener_(mix_);
    }
    // Backwards, because a channel that runs out takes itself off the list.
    for (std::size_t i = sounding_.size(); i-- > 0;) sounding_[i]->advance();
}

std::map<std::string, double> RecordingAudio::sounding() const {
    std::map<std::string, double> volumes;
    for (const Channel* channel : sounding_) {
        // A sound on several channels shows its loudest: 0.3 and 0.7 give 0.7.
        double& volume = volumes[channel->sound()];
        volume = std::max(volume, channel->volume());
    }
    return volumes;
}

}  // namespace zoppel
