// The sound of a level as it is played: all that the story starts, over its music, in one mix.

#include <gtest/gtest.h>

#include "autoplay/mischief.hpp"
#include "autoplay/player.hpp"
#include "platform/audio/sound_fixtures.hpp"

namespace zoppel {
namespace {

/// The levels that the game has so far; those still to come are passed over.
const std::vector<int>& builtLevels() {
    static std::vector<int> levels;
    if (!levels.empty()) return levels;
    for (int level = 1; level <= Game::maxLevel; ++level) {
        try {
            const HeadlessGame game{{.level = level}};
            levels.push_back(level);
        } catch (const std::out_of_range& error) {
            if (std::string(error.what()) != "no level \"" + std::to_string(level) + "\" in the game") throw;
        }
    }
    return levels;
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
    ASSERT_FALSE(builtLevels().empty());
    for (const int level : builtLevels()) {
        SCOPED_TRACE("level " + std::to_string(level));
        HeadlessGame game{{.level = level, .mixAudio = true}};
        ASSERT_TRUE(finishLevel(game));
        const std::vector<float> mix = mixOf(game.audio);
        ASSERT_EQ(mix.size(), static_cast<std::size_t>(game.ticks()) * kTickFrames * 2);

        EXPECT_LT(peakOf(mix), 0.9) << "the mix clips, or all but clips";
        EXPECT_GT(peakOf(mix), 0.25) << "the mix is faint";
        EXPECT_GT(quietestSecondOf(mix), -40) << "the music has fallen silent";
    }
}

TEST(PlayedMix, ALevelPlayedByAToddlerNeverClips) {
    for (const int level : builtLevels()) {
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE("level " + std::to_string(level) + ", seed " + std::to_string(seed));
            HeadlessGame game{{.seed = seed, .level = level, .mixAudio = true}};
            Mischief toddler(game, seed, Mischief::BackKey::Never);
            while (game.level() || game.game()->Paused) {
                if (game.level() && game.level()->levelUp.isAt("end")) break;
                toddler.playOn();
            }
            EXPECT_LT(peakOf(mixOf(game.audio)), 0.9);
        }
    }
}

}  // namespace
}  // namespace zoppel
