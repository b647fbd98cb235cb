#include "platform/audio/openal_stream.hpp"

// The browser's OpenAL has no extensions header, and mixes stereo sources straight to the speakers anyway.
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace zoppel {
namespace {

constexpr float kGreatestGain = 16;
constexpr std::size_t kFrameBytes = 2 * sizeof(std::int16_t);

std::int16_t toPcm(float sample) {
    return static_cast<std::int16_t>(std::clamp(sample, -1.0F, 1.0F) * INT16_MAX);
}

}  // namespace

OpenAlStream::OpenAlStream(ALuint source, SoundFile file, const Playback& playback)
    : source_(source), file_(std::move(file)), repeatsLeft_(playback.repeats) {
    alGenBuffers(kBuffers, buffers_.data());
    idleBuffers_.assign(buffers_.begin(), buffers_.end());
    alSourcef(source_, AL_MAX_GAIN, kGreatestGain);
#ifdef AL_DIRECT_CHANNELS_SOFT
    // Left to left and right to right, with no placing in a room.
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
#endif
    setVolume(playback.volume);
    if (playback.start > 0)
        file_.seek(std::min<std::size_t>(std::llround(playback.start * kSampleRate), file_.frames() - 1));
    feed();
}

OpenAlStream::~OpenAlStream() {
    alSourceStop(source_);
    alDeleteSources(1, &source_);
    alDeleteBuffers(kBuffers, buffers_.data());
}

bool OpenAlStream::feed() {
    // Asked first: were the source to run dry after its spent buffers are counted, a restart would play some again.
    const bool playing = property(AL_SOURCE_STATE) == AL_PLAYING;

    for (ALint spent = property(AL_BUFFERS_PROCESSED); spent > 0; --spent) {
        ALuint buffer = 0;
        ALint bytes = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        alGetBufferi(buffer, AL_SIZE, &bytes);
        framesRetired_ += bytes / kFrameBytes;
        idleBuffers_.push_back(buffer);
    }
    while (!idleBuffers_.empty() && fill(idleBuffers_.back())) {
        alSourceQueueBuffers(source_, 1, &idleBuffers_.back());
        idleBuffers_.pop_back();
    }

    if (framesRetired_ == framesQueued_) return false;
    if (!playing) alSourcePlay(source_);
    return true;
}

void OpenAlStream::setVolume(double volume) {
    alSourcef(source_, AL_GAIN, static_cast<float>(std::max(volume, 0.0)));
}

double OpenAlStream::position() const {
    const std::size_t offset = property(AL_SAMPLE_OFFSET);
    const bool ranDry = property(AL_SOURCE_STATE) == AL_STOPPED;
    return static_cast<double>(ranDry ? framesQueued_ : framesRetired_ + offset) / kSampleRate;
}

ALint OpenAlStream::property(ALenum name) const {
    ALint value = 0;
    alGetSourcei(source_, name, &value);
    return value;
}

bool OpenAlStream::fill(ALuint buffer) {
    const std::size_t channels = file_.channels();
    std::array<float, 2 * kBufferFrames> storage;
    const auto decoded = std::span(storage).first(kBufferFrames * channels);

    std::size_t samples = file_.read(decoded);
    while (samples < decoded.size() && repeatsLeft_ > 0) {
        --repeatsLeft_;
        file_.seek(0);
        const std::size_t more = file_.read(decoded.subspan(samples));
        if (more == 0) repeatsLeft_ = 0;
        samples += more;
    }
    const std::size_t frames = samples / channels;
    if (frames == 0) return false;

    // Mono goes out as stereo too, since OpenAL would pan it and make it quieter than the music.
    std::array<std::int16_t, 2 * kBufferFrames> stereo;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        stereo[2 * frame] = toPcm(decoded[frame * channels]);
        stereo[2 * frame + 1] = toPcm(decoded[frame * channels + channels - 1]);
    }
    alBufferData(buffer, AL_FORMAT_STEREO16, stereo.data(), static_cast<ALsizei>(frames * kFrameBytes), kSampleRate);
    framesQueued_ += frames;
    return true;
}

}  // namespace zoppel
