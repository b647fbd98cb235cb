#pragma once

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/recording_audio.hpp"
#include "platform/audio/sound_file.hpp"

namespace zoppel {

inline const std::filesystem::path kSoundFolder = ZOPPEL_SOUND_FOLDER;
inline constexpr std::size_t kTickFrames = kSampleRate / 25;

/// An empty folder that is gone again after the test.
struct ScratchFolder {
    ScratchFolder() { create_directories(path); }
    ~ScratchFolder() { remove_all(path); }

    std::filesystem::path path = std::filesystem::temp_directory_path() / ("zoppel-audio-" + std::to_string(getpid()));
};

inline SoundFile openSound(std::string_view sound) {
    return SoundFile::open(soundPath(kSoundFolder, sound)).value();
}

inline float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The greatest difference between the stereo `heard` and `sound` played as `playback` asks, with silence after it.
inline double errorOf(std::span<const float> heard, std::string_view sound, const Playback& playback) {
    SoundFile file = openSound(sound);
    const std::vector<float> samples = file.readAll();
    double error = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        const std::size_t frame = i / 2 + std::llround(playback.start * kSampleRate);
        const bool over = frame >= file.frames() * (playback.repeats + 1);
        const float sample = over ? 0 : samples[frame % file.frames() * file.channels() + i % file.channels()];
        error = std::max(error, std::abs(heard[i] - sample * playback.volume));
    }
    return error;
}

/// All that a RecordingAudio mixes, kept in memory, as a test's short run can afford.
struct KeptMix {
    std::vector<float> samples;

    RecordingAudio::Listener listener() {
        return [this](std::span<const float> tick) { samples.insert(samples.end(), tick.begin(), tick.end()); };
    }
};

}  // namespace zoppel
