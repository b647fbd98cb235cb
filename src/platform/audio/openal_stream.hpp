#pragma once

#include <AL/al.h>

#include <array>
#include <cstddef>
#include <vector>

#include "platform/audio/sound_file.hpp"
#include "runtime/audio.hpp"

namespace zoppel {

/// An OpenAL source fed from a sound file, which is decoded no further ahead than is needed to ride out a slow frame.
class OpenAlStream {
public:
    /// Takes over `source` and starts it.
    OpenAlStream(ALuint source, SoundFile file, const Playback& playback);
    ~OpenAlStream();
    OpenAlStream(const OpenAlStream&) = delete;
    OpenAlStream& operator=(const OpenAlStream&) = delete;

    /// Tops up the queue. False once everything has been heard.
    bool feed();
    void setVolume(double volume);
    [[nodiscard]] double position() const;

private:
    static constexpr std::size_t kBufferFrames = 4096;
    static constexpr std::size_t kBuffers = 8;  // Three quarters of a second in all.

    [[nodiscard]] ALint property(ALenum name) const;
    /// Decodes the next stretch into `buffer`, going round as often as it may. False when nothing is left.
    bool fill(ALuint buffer);

    ALuint source_;
    SoundFile file_;
    int repeatsLeft_;
    std::array<ALuint, kBuffers> buffers_{};
    std::vector<ALuint> idleBuffers_;
    std::size_t framesQueued_ = 0;   ///< Since the start.
    std::size_t framesRetired_ = 0;  ///< Those of them whose buffers have left the queue.
};

}  // namespace zoppel
