#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

struct stb_vorbis;

namespace zoppel {

/// Every sound of the library has this many frames a second.
inline constexpr int kSampleRate = 44100;

/// A library sound's Ogg file, decoded a piece at a time. Samples are floats, with the channels interleaved.
class SoundFile {
public:
    /// Gives nothing when the file is missing, or is not mono or stereo Ogg Vorbis at `kSampleRate`.
    [[nodiscard]] static std::optional<SoundFile> open(const std::filesystem::path& file);

    [[nodiscard]] int channels() const { return channels_; }
    [[nodiscard]] std::size_t frames() const { return frames_; }

    void seek(std::size_t frame);
    /// Decodes onwards and says how many samples it gave: fewer than were asked for only at the end.
    std::size_t read(std::span<float> samples);
    [[nodiscard]] std::vector<float> readAll();

private:
    struct Close {
        void operator()(stb_vorbis* decoder) const;
    };

    SoundFile() = default;

    std::unique_ptr<stb_vorbis, Close> decoder_;
    int channels_ = 0;
    std::size_t frames_ = 0;
};

[[nodiscard]] std::filesystem::path soundPath(const std::filesystem::path& soundFolder, std::string_view sound);

/// The file of the first of `sounds` that is missing, cannot be played, or differs from the file that the sound
/// renderer wrote, by its checksum.
[[nodiscard]] std::optional<std::filesystem::path> firstBadSoundFile(const std::filesystem::path& soundFolder,
                                                                     std::span<const std::string_view> sounds);

}  // namespace zoppel
