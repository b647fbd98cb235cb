// The music as composed: each piece a tune of its own, long enough not to weary, with all its parts.

#include <gtest/gtest.h>

#include <set>

#include "game/sound_library.hpp"
#include "platform/audio/score.hpp"
#include "platform/audio/sound_fixtures.hpp"

namespace zoppel {
namespace {

// Pitches count in semitones, as MIDI note numbers do, so 12 is an octave.
constexpr int kMiddleC = 60;

// A missing score is reported with its path, but the check does not end the test, so readScore is
// still called.
Score scoreOf(std::string_view sound) {
    const auto file = kSoundFolder / "scores" / (std::string(sound) + ".abc");
    EXPECT_TRUE(exists(file)) << file;
    return readScore(file);
}

TEST(Music, EveryPieceHasAtLeastSixteenBarsOfMelodyBassAndAccompaniment) {
    for (const auto& music : musicLibrary()) {
        SCOPED_TRACE(music.sound);
        const Score score = scoreOf(music.sound);
        ASSERT_GE(score.voices.size(), 2U);

        const ScoreVoice& melody = score.voices.front();
        EXPECT_GE(melody.bars, 16);
        // At least one note a bar on average; single bars may be empty.
        EXPECT_GE(melody.pitches.size(), static_cast<std::size_t>(melody.bars)) << "hardly a tune";
        EXPECT_GE(melody.medianPitch(), kMiddleC + 2) << "the tune lies low";
        for (const ScoreVoice& voice : score.voices) EXPECT_EQ(voice.bars, melody.bars) << "the parts differ in length";

        // Below middle C, and an octave or more below the tune.
        const int bassAtMost = std::min(kMiddleC - 6, melody.medianPitch() - 12);
        // A tune with median 62 allows a bass up to min(54, 50) = 50, one with median 80 up to
        // min(54, 68) = 54. The melody can never match itself, and voices without notes are passed
        // over before their median is asked for.
        const auto bass = std::find_if(score.voices.begin(), score.voices.end(), [&](const ScoreVoice& voice) {
            return !voice.pitches.empty() && voice.medianPitch() <= bassAtMost;
        });
        // Has to stop the test here, since the next line dereferences the iterator.
        ASSERT_NE(bass, score.voices.end()) << "no bass";
        EXPECT_GE(bass->pitches.size(), static_cast<std::size_t>(bass->bars)) << "a bass that hardly plays";

        // Chord names must cover half the bars, rounded down: 8 of 16, and also 8 of 17.
        const bool chords = std::any_of(score.voices.begin(), score.voices.end(), [](const ScoreVoice& voice) {
            return voice.playsChords && voice.chordNames >= voice.bars / 2;
        });
        // Melody and bass are among the three, so this asks for one more voice with notes.
        const bool thirdPart = std::count_if(score.voices.begin(), score.voices.end(),
                                             [](const ScoreVoice& voice) { return !voice.pitches.empty(); }) >= 3;
        EXPECT_TRUE(chords || thirdPart) << "no accompaniment";
    }
}

TEST(Music, EachFileIsItsScoreOnceThrough) {
    for (const auto& music : musicLibrary()) {
        SCOPED_TRACE(music.sound);
        const Score score = scoreOf(music.sound);
        const double seconds = static_cast<double>(openSound(music.sound).frames()) / kSampleRate;
        // The length follows from the score alone: 16 bars of 2 seconds must give 32 seconds,
        // within 2 milliseconds. A tail or a gap at the end would spoil the loop and fails here.
        EXPECT_NEAR(seconds, score.voices.front().bars * score.secondsPerBar(), 0.002);
    }
}

TEST(Music, NoTwoPiecesShareATune) {
    std::set<std::vector<int>> tunes;
    for (const auto& music : musicLibrary()) {
        const std::vector<int> notes = scoreOf(music.sound).voices.front().pitches;
        // Compares just the first 16 pitches, or fewer if the tune is shorter, and leaves rhythm
        // out. Two pieces that open on the same notes fall together in the set, which then has
        // fewer entries than the library.
        tunes.emplace(notes.begin(), notes.begin() + static_cast<long>(std::min<std::size_t>(notes.size(), 16)));
    }
    EXPECT_EQ(tunes.size(), musicLibrary().size());
}

}  // namespace
}  // namespace zoppel
