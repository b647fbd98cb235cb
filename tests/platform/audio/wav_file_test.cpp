// The mix as a WAV file: written as it comes, and true to its sizes however long the run.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/audio/sound_fixtures.hpp"
#include "platform/audio/wav_file.hpp"

namespace zoppel {
namespace {

struct WavRead {
    // Both sizes are what the header claims; the samples are what the file really holds, so the
    // tests can compare them.
    std::uint32_t riffSize = 0;
    std::uint32_t dataSize = 0;
    std::vector<std::int16_t> samples;
};

// Bytes 0C 00 00 00 give 12. The caller must keep at + size within the bytes, as nothing here
// checks it.
std::uint32_t littleEndianAt(const std::string& bytes, std::size_t at, std::size_t size = 4) {
    std::uint32_t value = 0;
    // Without the cast, a byte from 0x80 up could be sign-extended and spoil the higher bits.
    for (std::size_t i = size; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

WavRead readWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    WavRead read{.riffSize = littleEndianAt(bytes, 4), .dataSize = littleEndianAt(bytes, 40)};
    EXPECT_EQ(bytes.substr(0, 4) + bytes.substr(8, 8) + bytes.substr(36, 4), "RIFFWAVEfmt data");
    // Goes by the end of the file and not by dataSize, so that samples beyond the stated size
    // would show up.
    for (std::size_t at = WavFile::kHeaderBytes; at + 1 < bytes.size(); at += 2) {
        // Two bytes read as 49152 become -16384 here.
        read.samples.push_back(static_cast<std::int16_t>(littleEndianAt(bytes, at, 2)));
    }
    return read;
}

TEST(WavFile, HoldsTheSamplesAsTheyCameAndSaysHowMany) {
    const ScratchFolder folder;
    const auto file = folder.path / "mix.wav";
    WavFile wav(file, kSampleRate);
    wav.write(std::vector<float>{0, 0.5F, -0.5F, 1});
    wav.write(std::vector<float>{2, -3});  // Clipped, as a loudspeaker would.
    ASSERT_TRUE(wav.finish());

    const WavRead read = readWav(file);
    EXPECT_EQ(read.dataSize, 12U);
    // The RIFF size leaves out its own first eight bytes: 44 of header less 8 is 36, plus 6
    // samples of 2 bytes.
    EXPECT_EQ(read.riffSize, 36U + 12U);
    // Full scale is 32767 either way: 0.5 gives 16383.5, rounded away from zero to 16384, and -3
    // is held to -1, hence -32767.
    EXPECT_EQ(read.samples, (std::vector<std::int16_t>{0, 16384, -16384, 32767, 32767, -32767}));
    EXPECT_FALSE(wav.full());
}

TEST(WavFile, LeavesOutWhatItsSizesCannotTellOfAndStaysTrueToThem) {
    EXPECT_LE(WavFile::kMostDataBytes + 36, 0xFFFFFFFFULL) << "the RIFF size would wrap";
    EXPECT_EQ(WavFile::kMostDataBytes % WavFile::kFrameBytes, 0U) << "the last frame would be halved";
    EXPECT_GT(WavFile::kMostDataBytes, 0xFFFFFFFFULL - 64) << "room is lost";

    // The same, with the room of two frames and a half.
    const ScratchFolder folder;
    const auto file = folder.path / "mix.wav";
    WavFile wav(file, kSampleRate, 10);
    // Each write ends within a frame, so the second must carry on from the half left by the first.
    wav.write(std::vector<float>{0.25F, 0.25F, 0.5F});
    wav.write(std::vector<float>{0.5F, 0.75F, 0.75F});
    ASSERT_TRUE(wav.finish());
    EXPECT_TRUE(wav.full());
    const WavRead read = readWav(file);
    // Twelve bytes come and ten would fit, but only whole frames of four are kept: two frames, or
    // four samples.
    EXPECT_EQ(read.dataSize, 8U);
    EXPECT_EQ(read.riffSize, 36U + 8U);
    EXPECT_EQ(read.samples.size(), 4U);
}

TEST(WavFile, ThatCannotBeMadeIsAnErrorThatNamesIt) {
    const std::filesystem::path nowhere = "/no/such/folder/mix.wav";
    try {
        WavFile wav(nowhere, kSampleRate);
        // Reached only if the constructor did not throw.
        FAIL() << "made";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "cannot write " + nowhere.string());
    }
}

}  // namespace
}  // namespace zoppel
