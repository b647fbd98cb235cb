#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

namespace zoppel {

/// A 16-bit stereo WAV file, written as the mix comes, so that a run of any length needs the memory of a tick.
///
/// Its sizes are 32-bit, so a file holds a little less than 4 GiB of samples: about six and three quarter hours at
/// 44.1 kHz. Whatever comes past that is left out, and the file says exactly what it holds.
class WavFile {
public:
    static constexpr int kChannels = 2;
    static constexpr int kFrameBytes = kChannels * 2;
    static constexpr std::uint64_t kHeaderBytes = 44;
    /// The most whole frames' bytes that the sizes in the header can tell of.
    static constexpr std::uint64_t kMostDataBytes = (0xFFFFFFFFULL - (kHeaderBytes - 8)) / kFrameBytes * kFrameBytes;

    /// Throws std::runtime_error, naming the file, when it cannot be made.
    explicit WavFile(const std::filesystem::path& file, int sampleRate, std::uint64_t mostDataBytes = kMostDataBytes);
    WavFile(const WavFile&) = delete;
    WavFile& operator=(const WavFile&) = delete;
    ~WavFile() { finish(); }

    /// Adds samples, left and right interleaved, each from -1 to 1.
    void write(std::span<const float> samples);
    /// Writes the sizes into the header. False when the file could not be written.
    bool finish();

    /// How many bytes of samples the file holds.
    [[nodiscard]] std::uint64_t dataBytes() const { return dataBytes_; }
    /// Whether samples were left out, for want of room.
    [[nodiscard]] bool full() const { return full_; }

private:
    void writeHeader();

    std::ofstream out_;
    int sampleRate_;
    std::uint64_t mostDataBytes_;
    std::uint64_t dataBytes_ = 0;
    bool full_ = false;
};

}  // namespace zoppel
