/*
 * Plays sounds through OpenAL, with each channel owning a stream until it falls silent. Channels
 * enter themselves in the `sounding_` list; update() feeds those on it, and one that has been
 * heard to the end drops its stream at once. A stopped channel instead hands its stream to
 * `fading_`, where a later update() deletes it when its time is up. Once silent, a channel no
 * longer touches the audio object, so it may outlive it.
 */
#include "platform/audio/openal_audio.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <optional>

#include "platform/audio/openal_stream.hpp"
#include "platform/audio/sound_file.hpp"

namespace zoppel {
namespace {

/// Long enough for the mixer to come round and ramp a source's gain down.
constexpr std::chrono::milliseconds kFadeTime{80};

/// Discards standard error for as long as it lives. The drivers complain at length about each device that is not there.
class QuietErrors {
public:
    // The redirection holds for the whole process, so other threads' errors are lost too
    // meanwhile. If dup fails, nothing is redirected and the destructor has nothing to restore.
    QuietErrors() : saved_(dup(STDERR_FILENO)) {
        if (saved_ < 0) return;
        const int nowhere = ::open("/dev/null", O_WRONLY);
        if (nowhere < 0) return;
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietErrors() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    int saved_;
};

std::optional<ALuint> newSource() {
    // Clears any earlier error, so that the check below answers for alGenSources alone.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return std::nullopt;
    return source;
}

}  // namespace

class OpenAlAudio::Channel final : public SoundChannel {
public:
    Channel(OpenAlAudio& audio, std::unique_ptr<OpenAlStream> stream) : audio_(audio), stream_(std::move(stream)) {
        audio_.sounding_.push_back(this);
    }
    ~Channel() override { stop(); }

    void stop() override {
        if (!stream_) return;
        stream_->setVolume(0);
        audio_.fading_.push_back({.stream = release(), .until = Clock::now() + kFadeTime});
    }
    void setVolume(double volume) override {
        if (stream_) stream_->setVolume(volume);
    }
    [[nodiscard]] double position() const override { return stream_ ? stream_->position() : lastPosition_; }

    // Needs no null check, because a channel leaves `sounding_` in the same step that empties
    // `stream_`.
    void update() {
        if (!stream_->feed()) release();
    }

private:
    std::unique_ptr<OpenAlStream> release() {
        // Read before the stream goes, as position() has only this value to give afterwards.
        lastPosition_ = stream_->position();
        std::erase(audio_.sounding_, this);
        return std::move(stream_);
    }

    OpenAlAudio& audio_;
    std::unique_ptr<OpenAlStream> stream_;  ///< Null once silent.
    double lastPosition_ = 0;
};

std::unique_ptr<OpenAlAudio> OpenAlAudio::open(const std::filesystem::path& soundFolder) {
    const QuietErrors quiet;
    constexpr ALCint kAttributes[] = {ALC_FREQUENCY, kSampleRate, 0};
    return openOn(alcOpenDevice(nullptr), kAttributes, soundFolder);
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::openOn(ALCdevice* device, const ALCint* attributes,
                                                 const std::filesystem::path& soundFolder) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<OpenAlAudio>(new OpenAlAudio(device, context, soundFolder));
}

OpenAlAudio::OpenAlAudio(ALCdevice* device, ALCcontext* context, std::filesystem::path soundFolder)
    : device_(device), context_(context), soundFolder_(std::move(soundFolder)) {}

OpenAlAudio::~OpenAlAudio() {
    // Streams delete their sources and buffers, which needs the context still current, so both
    // lists are emptied before it is released and destroyed. The device can close only after its
    // context is gone.
    stopAll();
    fading_.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

std::unique_ptr<SoundChannel> OpenAlAudio::play(std::string_view sound, const Playback& playback) {
    auto file = SoundFile::open(soundPath(soundFolder_, sound));
    if (!file) return nullptr;
    // Taken only after the file has opened, so that a failed open leaves no source to delete.
    const auto source = newSource();
    if (!source) return nullptr;
    return std::make_unique<Channel>(*this, std::make_unique<OpenAlStream>(*source, std::move(*file), playback));
}

void OpenAlAudio::stopAll() {
    while (!sounding_.empty()) sounding_.back()->stop();
}

void OpenAlAudio::update() {
    // Backwards, because a channel that runs out takes itself off the list.
    for (std::size_t i = sounding_.size(); i-- > 0;) sounding_[i]->update();
    std::erase_if(fading_, [now = Clock::now()](const Fading& fading) { return fading.until <= now; });
}

}  // namespace zoppel
