/*
 * Checks which sounds the controller starts and stops, and how loud it makes them, without playing
 * anything. A fake audio device writes each start and stop into a diary and keeps the last volume
 * under each sound's name. The tests call the controller, then compare the diary, which is emptied
 * at each reading, so every check covers just what happened since the one before. The clock stands
 * still unless a test moves it, and that decides whether a loop counts as running.
 */
#include "game/sound_controller.hpp"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace zoppel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps a diary of starts and stops, and lets a test set the clock and refuse channels.
class FakeAudio final : public Audio {
public:
    // A refused request uses up one refusal and leaves neither a diary entry nor a volume.
    // Otherwise the name is cut at its first underscore, and a positive repeat count makes the
    // entry a "loop" instead of a "play".
    std::unique_ptr<SoundChannel> play(std::string_view sound, const Playback& playback) override {
        if (refusals > 0) {
            --refusals;
            return nullptr;
        }
        const std::string name(sound.substr(0, sound.find('_')));
        diary_.push_back((playback.repeats > 0 ? "loop " : "play ") + name);
        volume[name] = playback.volume;
        return std::make_unique<Channel>(*this, name);
    }
    void stopAll() override {}

    std::vector<std::string> news() { return std::exchange(diary_, {}); }

    std::map<std::string, double> volume;
    double now = 0;
    int refusals = 0;

private:
    // Writes to its owner's diary and volumes, so the FakeAudio must outlive it. The position is
    // the time on the owner's clock since the start.
    struct Channel final : SoundChannel {
        Channel(FakeAudio& owner, std::string sound) : audio(owner), name(std::move(sound)), started(owner.now) {}
        void stop() override { audio.diary_.push_back("stop " + name); }
        void setVolume(double value) override { audio.volume[name] = value; }
        [[nodiscard]] double position() const override { return audio.now - started; }

        FakeAudio& audio;
        std::string name;
        double started;
    };

    std::vector<std::string> diary_;
};

class SoundControllerTest : public testing::Test {
protected:
    // Declared before the controller that refers to it, so it is destroyed after it.
    FakeAudio audio;
    SoundController_Zoppel sounds{audio};
};

TEST_F(SoundControllerTest, OneMusicPlaysAtATimeAndRestartsOnlyAfterAStop) {
    sounds.playMusic(MUSIC_WELCOME);
    sounds.playMusic(MUSIC_WELCOME);
    EXPECT_THAT(audio.news(), ElementsAre("loop WelcomeSound"));

    sounds.playMusic(MUSIC_GAMEOVER);
    EXPECT_THAT(audio.news(), ElementsAre("stop WelcomeSound", "loop LoseSound"));

    // Stopping a music that is not playing leaves no entry. The stop after it is what lets the
    // same music start again.
    sounds.stopMusic(MUSIC_YOUWIN);
    sounds.stopCurrentMusic();
    sounds.playMusic(MUSIC_GAMEOVER);
    sounds.stopAllMusics();
    EXPECT_THAT(audio.news(), ElementsAre("stop LoseSound", "loop LoseSound", "stop LoseSound"));
}

TEST_F(SoundControllerTest, AOneShotStartsOverButARunningLoopPlaysOn) {
    sounds.playSound(SOUND_CLICK);
    sounds.playSound(SOUND_CRY);
    // The clock has not moved, so the loop is still at position 0 and is started over. At 0.04,
    // below, the same call leaves it running.
    sounds.playSound(SOUND_CRY);
    EXPECT_THAT(audio.news(), ElementsAre("play ClickSound", "loop CrySound", "stop CrySound", "loop CrySound"));

    audio.now += 0.04;
    sounds.playSound(SOUND_CLICK);
    sounds.playSound(SOUND_CRY);
    EXPECT_THAT(audio.news(), ElementsAre("stop ClickSound", "play ClickSound"));

    sounds.stopCurrentSound();
    sounds.stopSound(SOUND_CRY);
    EXPECT_THAT(audio.news(), ElementsAre("stop CrySound"));
}

TEST_F(SoundControllerTest, TheTwoLaughsAreIndependent) {
    sounds.playSound(SOUND_LAUGH);
    // Both ids use the same sound name, one as a loop and one as a single play, so the diary tells
    // them apart by how they start.
    sounds.playSound(SOUND_WELLAUGH);
    sounds.stopSound(SOUND_LAUGH);
    EXPECT_THAT(audio.news(), ElementsAre("loop LaughSound", "play LaughSound", "stop LaughSound"));

    sounds.playMusic(MUSIC_WELCOME);
    sounds.stopAllSoundEffects();
    EXPECT_THAT(audio.news(), ElementsAre("loop WelcomeSound", "stop LaughSound"));
}

TEST_F(SoundControllerTest, MusicVolumeIsKeptInRangeAndNeitherStartsNorStopsAnything) {
    sounds.playMusic(MUSIC_WELCOME);
    EXPECT_DOUBLE_EQ(audio.volume["WelcomeSound"], 0.3);
    // 80 percent is heard as 0.4, so a percent is worth 0.005. 120 is held at 100 and gives 0.5,
    // and -5 is held at 0.
    for (const auto& [percent, heard] : {std::pair{120, 0.5}, {-5, 0.0}, {80, 0.4}}) {
        sounds.setMusicVolume(percent);
        EXPECT_DOUBLE_EQ(audio.volume["WelcomeSound"], heard);
    }
    sounds.stopMusic();
    // With no music playing this has no lasting effect: the next one starts at 0.3, not at the
    // 0.25 that 50 percent would give.
    sounds.setMusicVolume(50);
    sounds.playMusic(MUSIC_INGAME3);
    EXPECT_DOUBLE_EQ(audio.volume["IngameSound3"], 0.3);
    EXPECT_THAT(audio.news(), ElementsAre("loop WelcomeSound", "stop WelcomeSound", "loop IngameSound3"));
}

TEST_F(SoundControllerTest, EffectsVolumeReachesWhatPlaysNowAndNextAndMayExceedOne) {
    sounds.playMusic(MUSIC_WELCOME);
    sounds.playSound(SOUND_DRINK);
    EXPECT_DOUBLE_EQ(audio.volume["DrinkSound"], 1.8);

    // The drink goes from 1.8 to 2.1, which is 0.03 a percent from a start at 60. The click has a
    // factor of 0.02 and so gets 1.4.
    sounds.setSoundVolume(70);
    sounds.playSound(SOUND_CLICK);
    EXPECT_DOUBLE_EQ(audio.volume["DrinkSound"], 2.1);
    EXPECT_DOUBLE_EQ(audio.volume["ClickSound"], 1.4);

    sounds.setSoundVolume(-5);
    EXPECT_EQ(audio.volume["DrinkSound"], 0);
    EXPECT_DOUBLE_EQ(audio.volume["WelcomeSound"], 0.3);
}

TEST_F(SoundControllerTest, OnlyMusicAsksTwiceForAChannel) {
    audio.refusals = 1;
    sounds.playMusic(MUSIC_INGAME1);
    EXPECT_THAT(audio.news(), ElementsAre("loop IngameSound1"));

    audio.refusals = 1;
    sounds.playSound(SOUND_BELL);
    // The refused bell has no channel, so neither the volume change nor the stop may leave a
    // trace.
    sounds.setSoundVolume(80);
    sounds.stopSound(SOUND_BELL);
    EXPECT_THAT(audio.news(), IsEmpty());
    sounds.playSound(SOUND_BELL);
    EXPECT_THAT(audio.news(), ElementsAre("loop BellSound"));
}

TEST_F(SoundControllerTest, IdsWithoutASoundAreIgnored) {
    sounds.stopCurrentSound();
    sounds.stopCurrentMusic();
    sounds.playMusic(MUSIC_WELCOME);
    // An id without a sound must not stop the music that is playing or replace it as the current
    // one.
    sounds.playMusic(MUSIC_INGAME5);
    sounds.playSound(SOUND_NO);
    sounds.stopSound(SOUND_JASLAUGH);
    EXPECT_THAT(audio.news(), ElementsAre("loop WelcomeSound"));
    EXPECT_EQ(sounds.currentMusicIndex(), MUSIC_WELCOME);
}

}  // namespace
}  // namespace zoppel
