/*
 * Listens to OpenAlAudio through a loopback device that renders into memory, and compares the
 * samples with what the sound files should give. Time moves only as ticks are rendered, 25 to a
 * second, and update() has to follow for the audio to do its upkeep; leaving it out imitates a
 * stalled game. The test without a device runs in a process of its own.
 */
#include "platform/audio/openal_audio.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio/sound_fixtures.hpp"

namespace zoppel {
namespace {

constexpr std::string_view kMusic = "WelcomeSound_Zoppel";
constexpr std::string_view kGulps = "DrinkSound_Zoppel";

/// Plays into memory through the loopback device, whose time passes only when it is listened to.
class OpenAlAudioTest : public testing::Test {
protected:
    void SetUp() override {
        // Stereo floats at the sounds' own rate, with the limiter off, because resampling or
        // limiting would change the samples that the tests compare. The 0 ends the list.
        constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kSampleRate,
                                      ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
        device = alcLoopbackOpenDeviceSOFT(nullptr);
        audio = OpenAlAudio::openOn(device, kFormat, kSoundFolder);
        ASSERT_TRUE(audio);
    }

    std::vector<float> listenWithoutUpdates(int ticks) {
        std::vector<float> heard(ticks * kTickFrames * 2);
        // Takes a count of frames, and a stereo frame is two floats, hence the half.
        alcRenderSamplesSOFT(device, heard.data(), static_cast<ALCsizei>(heard.size() / 2));
        return heard;
    }

    std::vector<float> listen(int ticks) {
        std::vector<float> heard;
        // Goes tick by tick so that update() runs between renders, as streamed music needs to keep
        // from running dry.
        for (int i = 0; i < ticks; ++i) {
            const std::vector<float> tick = listenWithoutUpdates(1);
            heard.insert(heard.end(), tick.begin(), tick.end());
            audio->update();
        }
        return heard;
    }

    ALCdevice* device = nullptr;
    std::unique_ptr<OpenAlAudio> audio;
};

TEST_F(OpenAlAudioTest, PlaysSampleForSampleWithRepeatsStartsAndGainsAboveOne) {
    // OpenAL caps a source's gain at AL_MAX_GAIN, which is 1 by default, so volumes of 1.6 and 2.4
    // come out right only if the audio gets past that cap.
    const std::pair<std::string_view, Playback> cases[] = {
        {"ClickSound_Zoppel", {.volume = 1.6}},
        {kGulps, {.volume = 2.4, .repeats = 2}},
        {kMusic, {.volume = 0.4, .repeats = 9999, .start = 31}},
    };
    for (const auto& [sound, playback] : cases) {
        const auto channel = audio->play(sound, playback);
        ASSERT_TRUE(channel);
        EXPECT_LT(errorOf(listen(100), sound, playback), 1e-3) << sound;
    }
}

TEST_F(OpenAlAudioTest, PositionCountsFromZeroThroughTheRepeatsAndStaysAtTheEnd) {
    const auto channel = audio->play(kGulps, {.repeats = 1});
    EXPECT_EQ(channel->position(), 0);
    listen(30);
    // 30 ticks at 25 a second are 1.2 seconds.
    EXPECT_NEAR(channel->position(), 1.2, 1e-3);
    listen(50);
    // One repeat means two plays, so the end lies at twice the length. The 80 ticks rendered, 3.2
    // seconds, run past it, and the position must neither grow further nor return to 0.
    EXPECT_NEAR(channel->position(), 2.0 * openSound(kGulps).frames() / kSampleRate, 1e-3);
}

TEST_F(OpenAlAudioTest, MutedMusicRunsOn) {
    const auto channel = audio->play(kMusic, {});
    channel->setVolume(0);
    // One tick for the gain to ramp down before the peak is measured.
    listen(1);
    EXPECT_LT(peakOf(listen(24)), 1e-4);
    channel->setVolume(0.5);
    listen(1);
    // 1 + 24 + 1 ticks have gone by, so the music must be 26/25 = 1.04 seconds in; had muting
    // paused it, the samples would not match.
    EXPECT_LT(errorOf(listen(10), kMusic, {.volume = 0.5, .start = 26 / 25.0}), 1e-3);
}

TEST_F(OpenAlAudioTest, EachWayOfStoppingSilences) {
    // The last way leaves the channel alive in the caller's hands, so stopAll must silence sounds
    // that are still held.
    const std::function<void(std::unique_ptr<SoundChannel>&)> ways[] = {
        [](auto& channel) { channel->stop(); },
        [](auto& channel) { channel.reset(); },
        [this](auto& /*channel*/) { audio->stopAll(); },
    };
    for (const auto& stop : ways) {
        auto channel = audio->play(kMusic, {});
        EXPECT_GT(peakOf(listen(5)), 0.05);
        stop(channel);
        listen(1);
        EXPECT_LT(peakOf(listen(5)), 1e-4);
    }
}

TEST_F(OpenAlAudioTest, MusicGoesOnFromWhereItRanDryAfterAStall) {
    const auto channel = audio->play(kMusic, {});
    // Two seconds without update(), longer than the music decoded ahead, so the stream runs out.
    listenWithoutUpdates(50);
    const double reached = channel->position();
    EXPECT_GT(reached, 0.5);
    EXPECT_LT(reached, 1) << "far more was decoded than is needed";
    audio->update();
    // The music must resume at the position where it ran dry, not at the 2 seconds that the device
    // has rendered.
    EXPECT_LT(errorOf(listen(25), kMusic, {.start = reached}), 1e-3);
}

TEST_F(OpenAlAudioTest, FinishedChannelsGiveTheirSourcesBack) {
    EXPECT_FALSE(audio->play("Trombone_Zoppel", {}));

    std::vector<std::unique_ptr<SoundChannel>> channels;
    while (auto channel = audio->play("ClickSound_Zoppel", {})) channels.push_back(std::move(channel));
    // Lets the clicks end while the vector still holds their channels, so it is finishing, not
    // destruction, that must free the sources.
    listen(10);
    EXPECT_TRUE(audio->play("ClickSound_Zoppel", {}));
}

TEST_F(OpenAlAudioTest, StoppedMusicIsLetGoOnceItHasFaded) {
    std::vector<std::unique_ptr<SoundChannel>> channels;
    while (auto channel = audio->play(kMusic, {.repeats = 9999})) channels.push_back(std::move(channel));
    listen(2);
    for (auto& channel : channels) channel->stop();
    // Moves the real clock only, as the loopback device stands still; listen(1) then renders a
    // tick and runs update(). The stopped channels are still held when the new music asks for a
    // place.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    listen(1);
    EXPECT_TRUE(audio->play(kMusic, {})) << "the stopped streams were kept";
}

/// OpenAL reads its choice of drivers once, so this needs a fresh process.
TEST(OpenAlAudioDeathTest, NoDeviceMeansNoAudioAndNoComplaint) {
    // The threadsafe style starts the test program anew for the child, so no earlier test has made
    // OpenAL read its settings.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto openWithoutDrivers = [] {
        setenv("ALSOFT_DRIVERS", "none", 1);
        setenv("ALSOFT_LOGLEVEL", "3", 1);
        std::_Exit(OpenAlAudio::open(kSoundFolder) ? 1 : 0);
    };
    // Exit code 0 means that open() gave no audio, and the pattern demands an empty stderr even
    // with the log level raised.
    EXPECT_EXIT(openWithoutDrivers(), testing::ExitedWithCode(0), "^$");
}

}  // namespace
}  // namespace zoppel
