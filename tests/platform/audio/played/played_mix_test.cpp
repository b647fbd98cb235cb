// The sound of a level as it is played: all that the story starts, over its music, in one mix.

#include <gtest/gtest.h>

#include "autoplay/mischief.hpp"
#include "autoplay/player.hpp"
#include "platform/audio/sound_fixtures.hpp"

namespace zoppel {
namespace {

/// Every level of the game.
std::vector<int> levels() {
    std::vector<int> all;
    for (int level = 1; level <= Game::maxLevel; ++level) all.push_back(level);
    return all;
}

constexpr std::size_t kSecond = 2 * kSampleRate;

/// The quietest second of the mix, in dB below full scale.
double quietestSecondOf(const std::vector<float>& mix) {
    double quietest = 0;
    for (std::size_t start = 0; start + kSecond <= mix.size(); start += kSecond / 4) {
        double power = 0;
        for (std::size_t i = start; i < start + kSecond; ++i) power += static_cast<double>(mix[i]) * mix[i];
        quietest = std::min(quietest, 10 * std::log10(std::max(power / kSecond, 1e-20)));
    }
    return quietest;
}

TEST(PlayedMix, ALevelPlayedAsTheGuideLeadsNeverClipsNorFallsSilent) {
    for (const int level : levels()) {
        SCOPED_TRACE("level " + std::to_string(level));
        KeptMix kept;
        HeadlessGame game{{.level = level, .mixAudio = kept.listener()}};
        ASSERT_TRUE(finishLevel(game));
        const std::vector<float>& mix = kept.samples;
        ASSERT_EQ(mix.size(), static_cast<std::size_t>(game.ticks()) * kTickFrames * 2);

        EXPECT_LT(peakOf(mix), 0.9) << "the mix clips, or all but clips";
        EXPECT_GT(peakOf(mix), 0.25) << "the mix is faint";
        EXPECT_GT(quietestSecondOf(mix), -40) << "the music has fallen silent";
    }
}

TEST(PlayedMix, ALevelPlayedByAToddlerNeverClips) {
    for (const int level : levels()) {
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE("level " + std::to_string(level) + ", seed " + std::to_string(seed));
            KeptMix mix;
            HeadlessGame game{{.seed = seed, .level = level, .mixAudio = mix.listener()}};
            Mischief toddler(game, seed, Mischief::BackKey::Never);
            while (game.level() || game.game()->Paused) {
                if (game.level() && game.level()->levelUp.isAt("end")) break;
                toddler.playOn();
            }
            EXPECT_LT(peakOf(mix.samples), 0.9);
        }
    }
}

TEST(PlayedMix, AWholeGameFromTheIntroToTheWinScreenNeverClipsNorFallsSilent) {
    KeptMix kept;
    HeadlessGame game{{.mixAudio = kept.listener()}};
    // The intro is quiet, as it should be: the music begins with the game. Skipping it leaves it out of the mix.
    game.skipIntro();
    ASSERT_EQ(game.ticks(), 0);
    while (game.screenName() != "YouWin_Zoppel") {
        ASSERT_NE(game.screenName(), "YouLose_Zoppel");
        playOn(game);
    }
    game.tick(100);
    const std::vector<float>& mix = kept.samples;
    EXPECT_LT(peakOf(mix), 0.9) << "the mix clips, or all but clips";
    EXPECT_GT(quietestSecondOf(mix), -40) << "the music falls silent somewhere";
}

}  // namespace
}  // namespace zoppel
