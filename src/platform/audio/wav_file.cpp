/*
 * Streams float stereo samples into a 16-bit PCM file. The constructor writes a header that tells
 * of no data, `write` appends and counts in `dataBytes_`, and `finish` overwrites the header with
 * the final count. That works in place because the header has the same length both times.
 */
#include "platform/audio/wav_file.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace zoppel {
namespace {

void putLittleEndian(std::ostream& out, std::uint64_t value, int bytes) {
    for (int byte = 0; byte < bytes; ++byte) out.put(static_cast<char>(value >> (8 * byte)));
}

}  // namespace

// The limit is rounded down to whole frames, so 10 becomes 8 and no frame is cut in half.
WavFile::WavFile(const std::filesystem::path& file, int sampleRate, std::uint64_t mostDataBytes)
    : out_(file, std::ios::binary | std::ios::trunc),
      sampleRate_(sampleRate),
      mostDataBytes_(std::min(mostDataBytes, kMostDataBytes) / kFrameBytes * kFrameBytes) {
    writeHeader();
    if (!out_.flush()) throw std::runtime_error("cannot write " + file.string());
}

void WavFile::writeHeader() {
    constexpr int kPlainPcm = 1;
    constexpr int kSampleBytes = kFrameBytes / kChannels;
    // The RIFF size leaves out its own eight bytes, the mark and the size.
    putLittleEndian(out_ << "RIFF", kHeaderBytes - 8 + dataBytes_, 4);
    putLittleEndian(out_ << "WAVEfmt ", 16, 4);
    putLittleEndian(out_, kPlainPcm, 2);
    putLittleEndian(out_, kChannels, 2);
    putLittleEndian(out_, sampleRate_, 4);
    putLittleEndian(out_, static_cast<std::uint64_t>(sampleRate_) * kFrameBytes, 4);
    putLittleEndian(out_, kFrameBytes, 2);
    putLittleEndian(out_, 8 * kSampleBytes, 2);
    putLittleEndian(out_ << "data", dataBytes_, 4);
}

void WavFile::write(std::span<const float> samples) {
    constexpr std::size_t kSampleBytes = kFrameBytes / kChannels;
    const std::uint64_t room = (mostDataBytes_ - dataBytes_) / kSampleBytes;
    if (samples.size() > room) {
        full_ = true;
        samples = samples.first(room);
    }
    std::array<char, 4096> bytes;
    while (!samples.empty()) {
        const std::size_t count = std::min(samples.size(), bytes.size() / kSampleBytes);
        for (std::size_t i = 0; i < count; ++i) {
            // The clamp keeps a loud mix from wrapping round. 0.5 becomes 16384, and -1 becomes
            // -32767, kept as the bits 0x8001.
            const auto pcm = static_cast<std::uint16_t>(std::lround(std::clamp(samples[i], -1.0F, 1.0F) * INT16_MAX));
            bytes[2 * i] = static_cast<char>(pcm);
            bytes[2 * i + 1] = static_cast<char>(pcm >> 8);
        }
        out_.write(bytes.data(), static_cast<std::streamsize>(count * kSampleBytes));
        dataBytes_ += count * kSampleBytes;
        samples = samples.subspan(count);
    }
}

bool WavFile::finish() {
    // The destructor calls this again after an explicit `finish`; the closed stream makes that
    // harmless.
    if (!out_.is_open()) return false;
    // An earlier failed write leaves the stream in a failed state, so it shows up here.
    const bool written = static_cast<bool>(out_.seekp(0));
    if (written) writeHeader();
    const bool whole = written && out_.flush() && out_.seekp(0, std::ios::end);
    out_.close();
    return whole && !out_.fail();
}

}  // namespace zoppel
