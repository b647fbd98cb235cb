/*
 * Checks RecordingAudio, which counts time in game ticks, reports plays and stops through a
 * callback and passes its mix on to a listener. The fixture gathers the reports and the samples,
 * and run() is what moves time on, so positions and endings can be checked to the tick.
 */
#include "platform/audio/recording_audio.hpp"

#include <gmock/gmock.h>

#include "platform/audio/sound_fixtures.hpp"

namespace zoppel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

constexpr std::string_view kBell = "BellSound_Zoppel";
// Two plays are over after 58 ticks but not after 57.
constexpr int kBellTicks = 29;

class RecordingAudioTest : public testing::Test {
protected:
    RecordingAudioTest() {
        audio.report = [this](std::string_view what, std::string_view /*sound*/) { reports.emplace_back(what); };
    }
    void run(int ticks) {
        for (int i = 0; i < ticks; ++i) audio.tick();
    }

    std::vector<std::string> reports;
    KeptMix mix;
    // Declared last, so it is built after the mix it feeds and destroyed before the mix and the
    // reports that its callbacks write to.
    RecordingAudio audio{kSoundFolder, mix.listener()};
};

TEST_F(RecordingAudioTest, AChannelRunsInGameTimeAndEndsUnreported) {
    const auto channel = audio.play(kBell, {.repeats = 1});
    EXPECT_EQ(channel->position(), 0);

    channel->setVolume(2.4);
    run(2 * kBellTicks - 1);
    EXPECT_DOUBLE_EQ(channel->position(), (2 * kBellTicks - 1) / 25.0);
    EXPECT_THAT(audio.sounding(), ElementsAre(Pair(kBell, 2.4)));

    run(1);
    EXPECT_THAT(audio.sounding(), IsEmpty());
    // The bell has already ended, so this stop adds no report.
    channel->stop();
    EXPECT_THAT(reports, ElementsAre("play"));
}

TEST_F(RecordingAudioTest, EachWayOfStoppingIsReportedOnce) {
    audio.play(kBell, {})->stop();
    audio.play(kBell, {}).reset();
    auto channel = audio.play(kBell, {});
    audio.stopAll();
    EXPECT_THAT(audio.sounding(), IsEmpty());
    // The stop was reported by stopAll, so letting go of the channel must not report a second one.
    channel.reset();
    EXPECT_THAT(reports, ElementsAre("play", "stop", "play", "stop", "play", "stop"));
}

TEST_F(RecordingAudioTest, TheMixHoldsWhatWasPlayed) {
    const Playback playback{.volume = 1.5, .repeats = 1, .start = 0.25};
    const auto channel = audio.play(kBell, playback);
    // 75 ticks are 3 seconds, longer than both plays, so the comparison takes in the silence after
    // the end as well.
    run(75);
    ASSERT_EQ(mix.samples.size(), 75 * kTickFrames * 2);
    EXPECT_LT(errorOf(mix.samples, kBell, playback), 1e-4);
}

TEST_F(RecordingAudioTest, AnUnknownSoundIsAnErrorThatNamesIt) {
    // Here an unknown sound throws, whereas OpenAlAudio answers it with an empty channel.
    EXPECT_THAT([&] { return audio.play("Trombone_Zoppel", {}); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Trombone_Zoppel")));
    EXPECT_THAT(audio.sounding(), IsEmpty());
}

}  // namespace
}  // namespace zoppel
