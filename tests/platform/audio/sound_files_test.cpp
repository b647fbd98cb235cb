// Checks the committed Ogg files, as the game decodes and plays them.

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "game/sound_controller.hpp"
#include "game/sound_library.hpp"
#include "platform/audio/sound_fixtures.hpp"
#include "platform/audio/sound_measures.hpp"

namespace zoppel {
namespace {

/// What the game sets music and effects to while they are switched on.
constexpr double kUsualVolume = 0.8;
/// The story cuts most effects off within a second, and a voice has to be heard with the mouth that speaks it.
constexpr double kEffectStart = 0.03;
// Both limits are held against startOf, which adds its 10 ms window to the result: a sound that
// begins at once already measures 0.01, so this one leaves 90 ms of lead-in.
constexpr double kMusicStart = 0.1;
// In bytes: 4 × 1,048,576 = 4,194,304 for the .ogg files together.
constexpr std::uintmax_t kAllFilesAtMost = 4 << 20;

template <typename Id>
void expectFitToPlay(const LibraryEntry<Id>& entry, double startsWithin) {
    SCOPED_TRACE(entry.sound);
    const Samples sound = decodedSound(openSound(entry.sound));
    // An entry at 0.5 is judged at 0.8 × 0.5 = 0.4. The clipping check below leaves this out,
    // since turning a clipped file down does not mend its wave.
    const double volume = kUsualVolume * entry.volume;
    const float peak = peakOf(sound.data);

    EXPECT_LT(peak, 0.99) << "clipped";
    EXPECT_LT(peak * volume, 0.45) << "too loud for the volume that the game gives it";
    EXPECT_GT(loudestAt(sound, volume), -32) << "too faint to be heard over the music";
    EXPECT_LE(startOf(sound), startsWithin) << "starts late";
    if (entry.loops) {
        EXPECT_FALSE(clicksAtJoin(sound, volume)) << "the loop clicks";
    } else {
        // A sound that plays once must have died away in its last millisecond, to under 2% of its
        // own peak, so that quiet sounds are held to the same rule. Samples are interleaved, hence
        // the factor of channels; last() needs the sound to be at least that long.
        EXPECT_LT(peakOf(std::span(sound.data).last(static_cast<std::size_t>(sound.channels * kSampleRate / 1000))),
                  0.02 * peak)
            << "ends abruptly";
    }
}

TEST(SoundFiles, EveryClassHasAFileAndEveryFileAClass) {
    const std::vector<std::string_view> classes = librarySoundClasses();
    // Adding or dropping a sound class means changing this number too.
    EXPECT_EQ(classes.size(), 68U);
    EXPECT_EQ(firstBadSoundFile(kSoundFolder, classes), std::nullopt);

    // Keyed by the bytes and not by the name: 68 files of which two are alike give 67 entries.
    std::set<std::string> contents;
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(kSoundFolder)) {
        if (file.path().extension() != ".ogg") continue;
        std::ifstream in(file.path(), std::ios::binary);
        contents.emplace(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        bytes += file.file_size();
    }
    EXPECT_EQ(contents.size(), classes.size()) << "a file is left over, or is a copy of another";
    EXPECT_LE(bytes, kAllFilesAtMost);
}

TEST(SoundFiles, EffectsAreFitToPlay) {
    for (const auto& effect : effectLibrary()) expectFitToPlay(effect, kEffectStart);
}

TEST(SoundFiles, MusicIsFitToPlay) {
    for (const auto& music : musicLibrary()) {
        expectFitToPlay(music, kMusicStart);
        // The hush is counted in steps of 10 ms and round the join, so nine quiet steps in a row
        // pass and ten fail.
        EXPECT_LT(longestHushOfLoop(decodedSound(openSound(music.sound))), 0.1) << music.sound << " has a gap";
    }
}

TEST(SoundFiles, TheChecksCatchALateStartAClickAndAGap) {
    const Samples music = decodedSound(openSound("WelcomeSound_Zoppel"));
    const Samples click = decodedSound(openSound("ClickSound_Zoppel"));
    // The untouched sounds must pass first, or the failures provoked below would prove nothing.
    ASSERT_FALSE(clicksAtJoin(music, 0.4));
    ASSERT_LE(startOf(click), kEffectStart);

    Samples late = click;
    // Whole frames go in, so the channels stay in step. A window has to reach past this silence to
    // hold any sound, which puts the measured start beyond the limit.
    late.data.insert(late.data.begin(), static_cast<std::size_t>(kEffectStart * kSampleRate) * late.channels, 0.0F);
    EXPECT_GT(startOf(late), kEffectStart);

    Samples shortened = music;
    shortened.data.resize(shortened.data.size() - 4001 * shortened.channels);
    EXPECT_TRUE(clicksAtJoin(shortened, 0.4)) << "the end no longer meets the beginning";

    Samples broken = music;
    // Neither silence is long enough alone: 50 ms at the end and 60 ms at the beginning make a gap
    // only when counted round the join. The steps may not line up with the end, but four of them
    // still fall wholly within it, and 4 + 6 = 10 reaches 0.1.
    std::fill(broken.data.end() - static_cast<long>(0.05 * kSampleRate) * broken.channels, broken.data.end(), 0.0F);
    std::fill(broken.data.begin(), broken.data.begin() + static_cast<long>(0.06 * kSampleRate) * broken.channels, 0.0F);
    EXPECT_GE(longestHushOfLoop(broken), 0.1);
}

TEST(SoundFiles, TheBusiestMomentsDoNotClip) {
    const std::vector<SoundId> moments[] = {
        {SOUND_DOOROPEN, SOUND_JASHI, SOUND_LAYLAHI, SOUND_MIAHI, SOUND_PEMMIHI, SOUND_CLICK},
        {SOUND_TALK, SOUND_DOGTENSE, SOUND_CATLAUGH, SOUND_DROP},
        {SOUND_BOIL, SOUND_YIPEE, SOUND_LAUGH, SOUND_MOMLAUGH},
        {SOUND_RADIO, SOUND_CLAP, SOUND_DROP, SOUND_MIATENSED},
    };
    // Declared before the audio because the listener keeps a pointer to this object, which must
    // stay in place for as long as the audio may call it.
    KeptMix mix;
    RecordingAudio audio(kSoundFolder, mix.listener());
    SoundController_Zoppel sounds(audio);
    sounds.setMusicVolume(80);
    sounds.setSoundVolume(80);
    sounds.playMusic(MUSIC_INGAME4);
    for (const auto& moment : moments) {
        for (const SoundId id : moment) sounds.playSound(id);
        // With kTickFrames a 25th of a second, 50 ticks give each moment two seconds. The effects
        // are then stopped so that moments do not pile up, while the music is left on.
        for (int tick = 0; tick < 50; ++tick) audio.tick();
        sounds.stopAllSoundEffects();
    }
    const float peak = peakOf(mix.samples);
    // An empty or silent mix has a peak of 0 and would slip under the upper limit alone.
    EXPECT_GT(peak, 0.3);
    EXPECT_LT(peak, 0.95);
}

TEST(SoundFiles, TheStartUpCheckNamesAMissingOrDamagedFile) {
    const ScratchFolder folder;
    const std::string_view sounds[] = {"ClickSound_Zoppel", "TalkSound_Zoppel"};
    const auto talk = soundPath(folder.path, sounds[1]);
    for (const auto sound : sounds) copy_file(soundPath(kSoundFolder, sound), soundPath(folder.path, sound));
    EXPECT_EQ(firstBadSoundFile(folder.path, sounds), std::nullopt);

    {
        // Bytes changed within a page: it still decodes, and ends where it should.
        std::fstream bytes(talk, std::ios::in | std::ios::out | std::ios::binary);
        // Opening for both reading and writing keeps the old content, so three bytes are replaced
        // and the size stays. The block closes the stream, which puts them on disk before the
        // check.
        bytes.seekp(static_cast<std::streamoff>(file_size(talk) / 2));
        bytes << "hum";
    }
    EXPECT_EQ(firstBadSoundFile(folder.path, sounds), talk) << "changed within";
    // The damage adds up: this halves the file already changed above, while the click stays whole
    // throughout, so the check has to name the right one of two.
    resize_file(talk, file_size(talk) / 2);
    EXPECT_EQ(firstBadSoundFile(folder.path, sounds), talk) << "cut short";
    std::ofstream(talk) << "not a sound";
    EXPECT_EQ(firstBadSoundFile(folder.path, sounds), talk) << "something else";
    remove(talk);
    EXPECT_EQ(firstBadSoundFile(folder.path, sounds), talk) << "missing";
}

}  // namespace
}  // namespace zoppel
