#pragma once

// What an ear notices in a decoded sound: how loud it gets, how soon it starts, and whether a loop clicks.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/audio/sound_file.hpp"

namespace zoppel {

/// Decoded samples, with the channels interleaved.
struct Samples {
    std::vector<float> data;
    int channels = 1;

    [[nodiscard]] std::size_t frames() const { return data.size() / channels; }
    [[nodiscard]] double seconds() const { return static_cast<double>(frames()) / kSampleRate; }
    /// The sample of that channel at that frame, counting round the end as a loop does.
    [[nodiscard]] float at(long frame, int channel) const {
        const auto count = static_cast<long>(frames());
        return data[static_cast<std::size_t>(((frame % count) + count) % count) * channels + channel];
    }
};

inline Samples decodedSound(SoundFile file) {
    return {.data = file.readAll(), .channels = file.channels()};
}

inline double decibels(double power) {
    return 10 * std::log10(std::max(power, 1e-20));
}

/// The power of each stretch of `window` seconds, one every `hop` seconds, all channels together.
inline std::vector<double> powerOverTime(const Samples& sound, double window, double hop) {
    const auto windowFrames = static_cast<std::size_t>(window * kSampleRate);
    const auto hopFrames = static_cast<std::size_t>(hop * kSampleRate);
    std::vector<double> powers;
    for (std::size_t start = 0; start + windowFrames <= sound.frames(); start += hopFrames) {
        double sum = 0;
        for (std::size_t i = start * sound.channels; i < (start + windowFrames) * sound.channels; ++i) {
            sum += static_cast<double>(sound.data[i]) * sound.data[i];
        }
        powers.push_back(sum / static_cast<double>(windowFrames * sound.channels));
    }
    return powers;
}

/// In dB below full scale, of its loudest fifth of a second, as heard at `volume`.
inline double loudestAt(const Samples& sound, double volume) {
    const std::vector<double> powers = powerOverTime(sound, std::min(0.2, sound.seconds()), 0.01);
    return decibels(*std::max_element(powers.begin(), powers.end()) * volume * volume);
}

/// Seconds until the sound has come within 20 dB of its loudest hundredth of a second: where the ear hears it begin.
inline double startOf(const Samples& sound) {
    constexpr double kWindow = 0.01;
    constexpr double kHop = 0.001;
    const std::vector<double> powers = powerOverTime(sound, kWindow, kHop);
    const double loudest = *std::max_element(powers.begin(), powers.end());
    const auto heard = std::find_if(powers.begin(), powers.end(), [&](double power) { return power >= loudest / 100; });
    return static_cast<double>(heard - powers.begin()) * kHop + kWindow;
}

/// The longest stretch, in seconds and going round the join, that lies 40 dB or more below the loudest moment.
inline double longestHushOfLoop(const Samples& sound) {
    constexpr double kHop = 0.01;
    const std::vector<double> powers = powerOverTime(sound, kHop, kHop);
    const double loudest = *std::max_element(powers.begin(), powers.end());
    std::size_t longest = 0;
    std::size_t run = 0;
    for (std::size_t i = 0; i < 2 * powers.size(); ++i) {
        run = powers[i % powers.size()] < loudest / 1e4 ? run + 1 : 0;
        longest = std::max(longest, std::min(run, powers.size()));
    }
    return static_cast<double>(longest) * kHop;
}

/// How sharply the wave bends at a frame: a click is a bend far sharper than those around it.
inline float bendAt(const Samples& sound, long frame) {
    float bend = 0;
    for (int channel = 0; channel < sound.channels; ++channel) {
        bend = std::max(
            bend, std::abs(sound.at(frame - 1, channel) - 2 * sound.at(frame, channel) + sound.at(frame + 1, channel)));
    }
    return bend;
}

/// Whether going round from the last frame to the first, heard at `volume`, is a bend that stands out from the 5 ms
/// on either side.
inline bool clicksAtJoin(const Samples& sound, double volume) {
    constexpr long kAround = kSampleRate / 200;
    constexpr double kUnnoticed = 0.003;
    float around = 0;
    for (long frame = 1; frame < kAround; ++frame) {
        around = std::max({around, bendAt(sound, frame), bendAt(sound, -1 - frame)});
    }
    const float join = std::max(bendAt(sound, -1), bendAt(sound, 0));
    return join >= 1.5 * around + kUnnoticed / volume;
}

}  // namespace zoppel
