// Checks the committed Ogg files, as the game decodes and plays them.

#include <gtest/gtest.h>

#include <set>

#include "game/sound_controller.hpp"
#include "game/sound_library.hpp"
#include "platform/audio/sound_fixtures.hpp"

namespace zoppel {
namespace {

constexpr double kUsualVolume = 0.8;

/// How sharply the wave bends at a frame of a loop: a click is a bend far sharper than those around it.
float bendAt(const std::vector<float>& samples, int channels, long frame) {
    const auto size = static_cast<long>(samples.size());
    float bend = 0;
    for (int channel = 0; channel < channels; ++channel) {
        const auto at = [&](long offset) { return samples[((frame + offset) * channels + channel + size) % size]; };
        bend = std::max(bend, std::abs(at(-1) - 2 * at(0) + at(1)));
    }
    return bend;
}

void expectSeamless(const std::vector<float>& samples, int channels, double volume) {
    constexpr long kAround = kSampleRate / 200;
    constexpr double kUnnoticed = 0.003;
    float around = 0;
    for (long frame = 1; frame < kAround; ++frame) {
        around = std::max({around, bendAt(samples, channels, frame), bendAt(samples, channels, -1 - frame)});
    }
    const float join = std::max(bendAt(samples, channels, -1), bendAt(samples, channels, 0));
    EXPECT_LT(join, 1.5 * around + kUnnoticed / volume) << "the loop clicks";
}

template <typename Id>
void expectFitToPlay(const LibraryEntry<Id>& entry, double startsWithin) {
    SCOPED_TRACE(entry.sound);
    SoundFile file = openSound(entry.sound);
    const std::vector<float> samples = file.readAll();
    const double volume = kUsualVolume * entry.volume;
    const float peak = peakOf(samples);
    const auto stretch = [&](double seconds) {
        return static_cast<std::size_t>(seconds * kSampleRate) * file.channels();
    };

    EXPECT_LT(peak, 0.99) << "clipped";
    EXPECT_GT(peak * volume, 0.08) << "too faint";
    EXPECT_LT(peak * volume, 0.45) << "too loud for the volume that the game gives it";
    EXPECT_GT(peakOf(std::span(samples).first(stretch(startsWithin))), 0.05 * peak) << "starts late";
    if (entry.loops) {
        expectSeamless(samples, file.channels(), volume);
    } else {
        EXPECT_LT(peakOf(std::span(samples).last(stretch(0.001))), 0.02 * peak) << "ends abruptly";
    }
}

TEST(SoundFiles, EveryClassHasAFileAndEveryFileAClass) {
    const std::vector<std::string_view> classes = librarySoundClasses();
    EXPECT_EQ(classes.size(), 68U);
    EXPECT_EQ(firstBadSoundFile(kSoundFolder, classes), std::nullopt);

    std::set<std::string> contents;
    for (const auto& file : std::filesystem::directory_iterator(kSoundFolder)) {
        if (file.path().extension() != ".ogg") continue;
        std::ifstream in(file.path(), std::ios::binary);
        contents.emplace(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    EXPECT_EQ(contents.size(), classes.size()) << "a file is left over, or is a copy of another";
}

TEST(SoundFiles, EffectsAreFitToPlay) {
    for (const auto& effect : effectLibrary()) expectFitToPlay(effect, 0.03);
}

TEST(SoundFiles, MusicIsFitToPlay) {
    for (const auto& music : musicLibrary()) expectFitToPlay(music, 0.1);
}

TEST(SoundFiles, TheBusiestMomentsDoNotClip) {
    const std::vector<SoundId> moments[] = {
        {SOUND_DOOROPEN, SOUND_JASHI, SOUND_LAYLAHI, SOUND_MIAHI, SOUND_PEMMIHI, SOUND_CLICK},
        {SOUND_TALK, SOUND_DOGTENSE, SOUND_CATLAUGH, SOUND_DROP},
        {SOUND_BOIL, SOUND_YIPEE, SOUND_LAUGH, SOUND_MOMLAUGH},
        {SOUND_RADIO, SOUND_CLAP, SOUND_DROP, SOUND_MIATENSED},
    };
    RecordingAudio audio(kSoundFolder, true);
    SoundController_Zoppel sounds(audio);
    sounds.setMusicVolume(80);
    sounds.setSoundVolume(80);
    sounds.playMusic(MUSIC_INGAME4);
    for (const auto& moment : moments) {
        for (const SoundId id : moment) sounds.playSound(id);
        for (int tick = 0; tick < 50; ++tick) audio.tick();
        sounds.stopAllSoundEffects();
    }
    const float peak = peakOf(mixOf(audio));
    EXPECT_GT(peak, 0.3);
    EXPECT_LT(peak, 0.95);
}

TEST(SoundFiles, TheStartUpCheckNamesAMissingOrDamagedFile) {
    const ScratchFolder folder;
    const std::string_view sounds[] = {"ClickSound_Zoppel", "TalkSound_Zoppel"};
    const auto talk = soundPath(folder.path, sounds[1]);
    for (const auto sound : sounds) copy_file(soundPath(kSoundFolder, sound), soundPath(folder.path, sound));
    EXPECT_EQ(firstBadSoundFile(folder.path, sounds), std::nullopt);

    resize_file(talk, file_size(talk) / 2);
    EXPECT_EQ(firstBadSoundFile(folder.path, sounds), talk) << "cut short";
    std::ofstream(talk) << "not a sound";
    EXPECT_EQ(firstBadSoundFile(folder.path, sounds), talk) << "something else";
    remove(talk);
    EXPECT_EQ(firstBadSoundFile(folder.path, sounds), talk) << "missing";
}

}  // namespace
}  // namespace zoppel
