/*
 * Decodes Ogg Vorbis sounds piece by piece and checks sound files before they are relied on.
 * `open` hands out a SoundFile only after the decoder, rate, channels and length have been
 * accepted, so the reading methods do not test them again. The decoder's position is shared
 * between calls: `read` goes on from where the last `seek` or `read` left it. `firstBadSoundFile`
 * puts each file through `open`, `isWhole` and `hasItsChecksum`.
 */
#include "platform/audio/sound_file.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "runtime/art_library.hpp"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace zoppel {
namespace {

/// A file that was cut short still decodes, but its last page lacks the mark of the end.
bool isWhole(const std::filesystem::path& file) {
    // An Ogg page is at most 27 + 255 + 255 * 255 = 65307 bytes, so a tail of this length reaches
    // back to the start of the last page.
    constexpr std::streamoff kLongestPage = 65307;
    constexpr std::size_t kFlagsOffset = 5;
    constexpr char kEndOfStream = 4;

    std::ifstream in(file, std::ios::binary | std::ios::ate);
    // `tellg` gives -1 for a file that did not open; the clamp makes that 0, the tail stays empty
    // and the answer is false. A file shorter than a page is read whole.
    const std::streamoff length = std::clamp<std::streamoff>(in.tellg(), 0, kLongestPage);
    std::string tail(length, '\0');
    in.seekg(-length, std::ios::end).read(tail.data(), length);
    const std::size_t page = tail.rfind("OggS");
    return page != std::string::npos && page + kFlagsOffset < tail.size() && (tail[page + kFlagsOffset] & kEndOfStream);
}

/// Whether the file's bytes are those that the sound renderer wrote for the sound.
bool hasItsChecksum(const std::filesystem::path& file, std::string_view sound) {
    static const std::map<std::string, std::uint64_t, std::less<>> known = [] {
        std::map<std::string, std::uint64_t, std::less<>> sums;
        std::istringstream in(
#include "sound_checksums.inc"
        );
        std::string name;
        // The text alternates names and hexadecimal sums; the loop ends at the first pair that
        // does not parse.
        for (std::uint64_t sum = 0; in >> name >> std::hex >> sum;) sums[name] = sum;
        return sums;
    }();
    const auto expected = known.find(sound);
    std::ifstream in(file, std::ios::binary);
    if (expected == known.end() || !in) return false;
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    return checksumOf(bytes) == expected->second;
}

}  // namespace

void SoundFile::Close::operator()(stb_vorbis* decoder) const {
    stb_vorbis_close(decoder);
}

std::optional<SoundFile> SoundFile::open(const std::filesystem::path& file) {
    SoundFile sound;
    int error = 0;
    sound.decoder_.reset(stb_vorbis_open_filename(file.c_str(), &error, nullptr));
    if (!sound.decoder_) return std::nullopt;

    const stb_vorbis_info info = stb_vorbis_get_info(sound.decoder_.get());
    sound.channels_ = info.channels;
    // Zero here means that the decoder could not find the length, which the next line turns down.
    sound.frames_ = stb_vorbis_stream_length_in_samples(sound.decoder_.get());
    if (info.sample_rate != kSampleRate || info.channels > 2 || sound.frames_ == 0) return std::nullopt;
    return sound;
}

void SoundFile::seek(std::size_t frame) {
    if (frame == 0) {
        stb_vorbis_seek_start(decoder_.get());
    } else {
        stb_vorbis_seek(decoder_.get(), static_cast<unsigned>(frame));
    }
}

std::size_t SoundFile::read(std::span<float> samples) {
    // The decoder is asked for a number of floats but answers in frames: a stereo span of 1000
    // floats gives up to 500 frames, returned as 1000 samples.
    const int frames = stb_vorbis_get_samples_float_interleaved(decoder_.get(), channels_, samples.data(),
                                                                static_cast<int>(samples.size()));
    return static_cast<std::size_t>(frames) * channels_;
}

std::vector<float> SoundFile::readAll() {
    seek(0);
    std::vector<float> samples(frames_ * channels_);
    read(samples);
    return samples;
}

std::filesystem::path soundPath(const std::filesystem::path& soundFolder, std::string_view sound) {
    return soundFolder / (std::string(sound) + ".ogg");
}

std::optional<std::filesystem::path> firstBadSoundFile(const std::filesystem::path& soundFolder,
                                                       std::span<const std::string_view> sounds) {
    for (const std::string_view sound : sounds) {
        const auto file = soundPath(soundFolder, sound);
        if (!SoundFile::open(file) || !isWhole(file) || !hasItsChecksum(file, sound)) return file;
    }
    return std::nullopt;
}

}  // namespace zoppel
