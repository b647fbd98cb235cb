// Each level's short recorded play, made again press for press, has to draw and sound as it did when it was recorded.

#include <fstream>
#include <sstream>

#include "autoplay/replay.hpp"
#include "support/play.hpp"

namespace zoppel::testing {
namespace {

// Only an absent file is met with the hint to record one; a file that is there but holds no
// checkpoint makes readReplay() throw.
Replay recorded(int level) {
    std::ifstream in(replayFile(level));
    if (!in) stop("no recorded play at " + replayFile(level).string() + "; `make replays` records one");
    std::ostringstream text;
    text << in.rdbuf();
    return readReplay(text.str());
}

class Replayed : public ::testing::TestWithParam<int> {};

// replay() makes the recorded presses again and calls the lambda at each recorded checkpoint,
// while the game still stands at that moment and can be shot. Sounds are compared afterwards, from
// the checkpoints that replay() returns.
TEST_P(Replayed, DrawsAndSoundsAsRecorded) {
    const int level = GetParam();
    const Replay wanted = recorded(level);
    const std::filesystem::path pictures = replayPictures();
    const std::vector<Checkpoint> found = replay(wanted, [&](HeadlessGame& game, std::size_t number) {
        // Checkpoints are numbered from 1, so number 1 is entry 0.
        const Checkpoint& was = wanted.checkpoints[number - 1];
        // replay() has taken its own checkpoint by now, and that emptied the happenings. What was
        // heard can't be digested again here, so the recorded value is carried over; the picture
        // is drawn anew, with no tick in between.
        const Checkpoint now{.tick = game.ticks(), .drawn = digestOf(game.stage.draw()), .heard = was.heard};
        const std::string name = "level" + std::to_string(level) + "-" + std::to_string(number) + ".png";
        if (now.drawn == was.drawn) {
            // The look that was accepted, for comparing when it changes; kept once, for it takes a while to draw.
            std::filesystem::create_directories(pictures / "accepted");
            if (!std::filesystem::exists(pictures / "accepted" / name)) (void)game.shoot(pictures / "accepted" / name);
            return;
        }
        std::filesystem::create_directories(pictures / "now");
        (void)game.shoot(pictures / "now" / name);
        // This does not end the test: the replay goes on, and later checkpoints get their own
        // report and picture.
        ADD_FAILURE() << "level " << level << " draws otherwise at its checkpoint " << number << " (tick " << was.tick
                      << ") than when its play was recorded; it now looks like " << (pictures / "now" / name).string()
                      << ". If the change is meant, `make replays` records the plays again and writes each changed "
                         "checkpoint, as it was beside as it is, into "
                      << (pictures / "changed").string() << "; the commit says why they changed.";
    });
    // Each digest covers just the sounds since the checkpoint before, so the first one that
    // differs tells where to listen.
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].heard, wanted.checkpoints[i].heard)
            << "level " << level << " sounds otherwise before its checkpoint " << i + 1 << " (tick "
            << wanted.checkpoints[i].tick
            << ") than when its play was recorded. If the change is meant, `make replays` records the plays again; "
               "the commit says why they changed.";
    }
}

// Range leaves out its end, hence the + 1 to take in the last level.
INSTANTIATE_TEST_SUITE_P(Levels, Replayed, ::testing::Range(1, Game::maxLevel + 1),
                         [](const auto& level) { return "Level" + std::to_string(level.param); });

}  // namespace
}  // namespace zoppel::testing
