// The order of one tick, and how sending clips to frames fits into it.

#include <limits>

#include "on_a_stage.hpp"
#include "runtime/tween.hpp"

namespace zoppel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using ATick = OnAStage;

TEST_F(ATick, AdvancesClipsAndTweensBeforeItsListenersAndRunsTheScriptsOfTheFramesEnteredLast) {
    double x = 0;
    Tween tween(stage);
    // At 25 ticks a second, 0.4 seconds are ten ticks. After the first one the ease stands at 1 -
    // 0.9 * 0.9 = 0.19, which puts x at 19.
    tween.start(x, {.from = 0, .to = 100, .seconds = 0.4});
    Clip& walker = place("walker", ClipDef("walker", 3).at(2, noting("walker's frame 2")));
    stage.root().listen(EventType::Tick, [&](Event&) {
        note("listener sees frame " + std::to_string(walker.currentFrame()) + " and x " +
             std::to_string(std::lround(x)));
    });

    tick();
    EXPECT_THAT(log, ElementsAre("listener sees frame 2 and x 19", "walker's frame 2"));
}

TEST_F(ATick, IsCountedWideEnoughForYearsOfPlay) {
    // A device left on with the game open ticks 25 times a second: an int would wrap in under three years.
    constexpr std::int64_t kTicksInTenYears = std::int64_t{25} * 60 * 60 * 24 * 366 * 10;
    // Ten years of 366 days make 7,905,600,000 ticks, more than the 2,147,483,647 that a 32-bit
    // int holds. Only the type inside decltype matters; the call is not made.
    EXPECT_GE(std::numeric_limits<decltype(stage.ticks())>::max(), kTicksInTenYears);
    DrawList list;
    EXPECT_GE(std::numeric_limits<decltype(Canvas(art, list, 0).time())>::max(), kTicksInTenYears);
}

TEST_F(ATick, RunsScriptsParentsFirstAndFromTheBottomUp) {
    // The first tick takes lower to frame 2, where the newcomer appears and runs its own frame 1
    // in the same tick. It is given before inner, which stands on both frames, so its script comes
    // first.
    place("lower", ClipDef("lower", 2)
                       .at(2, noting("lower"))
                       .child("newcomer", ClipDef("newcomer", 2).at(1, noting("newcomer's frame 1")), 2)
                       .child("inner", ClipDef("inner", 3).at(2, noting("inner"))));
    place("upper", ClipDef("upper", 2).at(2, noting("upper")));

    tick();
    EXPECT_THAT(log, ElementsAre("lower", "newcomer's frame 1", "inner", "upper"));
    log.clear();
    tick();  // All but the inner clip loop back to a frame 1 without a script; the newcomer goes.
    EXPECT_THAT(log, IsEmpty());
}

class SendingAClip : public OnAStage {
protected:
    SendingAClip()
        : character(
              place("character", ClipDef("character", 3)
                                     .still()
                                     .at(2, noting("frame 2"))
                                     .at(3, noting("frame 3"))
                                     .child("hat", ClipDef("hat", 9).at(1, noting("hat's frame 1")), {1, 3})
                                     .child("prop", ClipDef("prop", 9).at(1, noting("prop's frame 1")), {2, 3}))) {
        // Placing the character already runs scripts, such as the hat's for frame 1. Their notes
        // are dropped so that each test starts with an empty log.
        log.clear();
    }

    Clip& character;
};

TEST_F(SendingAClip, TakesEffectAtOnceWithTheFrameScriptAndTheFirstScriptsOfItsNewChildren) {
    character.gotoAndStop(2);
    EXPECT_EQ(character.currentFrame(), 2);
    EXPECT_THAT(log, ElementsAre("frame 2", "prop's frame 1"));

    log.clear();
    character.gotoAndPlay(3);
    EXPECT_EQ(character.currentFrame(), 3);
    EXPECT_THAT(log, ElementsAre("frame 3"));
    tick();
    EXPECT_EQ(character.currentFrame(), 1);
}

TEST_F(SendingAClip, ToTheFrameItIsOnRestartsNothing) {
    character.gotoAndStop(2);
    tick(4);
    Clip& prop = character.clip("prop");
    ASSERT_EQ(prop.currentFrame(), 5);

    log.clear();
    character.gotoAndStop(2);
    character.gotoAndPlay(2);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(&character.clip("prop"), &prop);
    EXPECT_EQ(prop.currentFrame(), 5);
}

TEST_F(SendingAClip, KeepsTheStateOfAChildThatStandsOnBothFrames) {
    Clip& hat = character.clip("hat");
    tick(3);
    hat.position = {5, 6};
    hat.stop();

    character.gotoAndStop(3);
    character.gotoAndStop(2);
    EXPECT_EQ(&character.clip("hat"), &hat);
    EXPECT_EQ(hat.currentFrame(), 4);
    EXPECT_EQ(hat.position, Point(5, 6));
    EXPECT_FALSE(hat.playing());
    EXPECT_THAT(log, ElementsAre("frame 3", "prop's frame 1", "frame 2"));
}

TEST_F(SendingAClip, ToAFrameWithoutAChildTakesItAway) {
    character.gotoAndStop(2);
    character.gotoAndStop(1);
    EXPECT_EQ(character.find("prop"), nullptr);
    character.gotoAndStop(3);
    // Going to frame 1 took the prop off, so frame 3 gets a new one that starts at its own frame
    // 1: hence the second note.
    EXPECT_THAT(log, ElementsAre("frame 2", "prop's frame 1", "frame 3", "prop's frame 1"));
}

/// The character shows the label "clap", whose action claps `passes` times before it sends its character back.
class ALoop : public OnAStage {
protected:
    // Frames 1 and 5 get two scripts each, and both run, because at() adds to what a frame already
    // has. The scripts hold `count` by reference, so it must outlive the clip.
    ClipDef clapping(int& count, int passes) {
        ClipDef def("clapping", 5);
        for (int frame = 1; frame <= 5; ++frame)
            def.at(frame, [this](Clip& clip) { entered.push_back(clip.currentFrame()); });
        return def.at(1, [&count](Clip&) { ++count; }).at(5, [&count, passes](Clip& clip) {
            halt(clip);
            // With `passes` 2, the first pass ends at a count of 1 and plays again from frame 1,
            // which raises it to 2. The second pass falls through to the reset and sends the
            // character back.
            if (count < passes) return clip.gotoAndPlay(1);
            count = 0;
            clip.parent()->asClip()->gotoAndStop("normal");
        });
    }

    /// Claps until the end and returns the frames that the action entered, one a tick.
    std::vector<int> framesOfAClap(Clip& character) {
        entered.clear();
        character.gotoAndStop("clap");
        // The jump has entered frame 1 before this reading, which is why 1 is added below: a
        // single pass of five frames takes four ticks.
        const int begun = stage.ticks();
        while (character.isAt("clap")) tick();
        EXPECT_EQ(stage.ticks() - begun + 1, int(entered.size()));
        return entered;
    }

    std::vector<int> entered;
};

TEST_F(ALoop, ThatPlaysFromItsFirstFrameShowsItNextAndLosesNoFrame) {
    int claps = 0;
    Clip& character =
        place("pemmi",
              ClipDef("pemmi", 2).still().label(1, "normal").label(2, "clap").child("action", clapping(claps, 2), 2));
    EXPECT_THAT(framesOfAClap(character), ElementsAre(1, 2, 3, 4, 5, 1, 2, 3, 4, 5));
    EXPECT_EQ(claps, 0);

    // A loop cut short leaves its count behind, and the next one ends a pass sooner.
    character.gotoAndStop("clap");
    // The action has counted 1 and stands on frame 3, so it is taken off before the reset in frame
    // 5.
    tick(2);
    character.gotoAndStop("normal");
    EXPECT_THAT(framesOfAClap(character), ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(ALoop, OfTwentyNineFramesRingsEveryTwentyNineTicks) {
    std::vector<int> rings;
    // Frame 1 halts the bell until it is sent to frame 2. The loop runs over frames 2 to 30, and
    // the jump in the last one's script shows frame 2 on the following tick, so frame 30 keeps a
    // tick of its own.
    Clip& bell = place(
        "bell",
        ClipDef("bell", 30).at(1, halt).at(2, [&](Clip&) { rings.push_back(stage.ticks()); }).at(30, [](Clip& clip) {
            clip.gotoAndPlay(2);
        }));
    tick(5);
    EXPECT_THAT(rings, IsEmpty());

    bell.gotoAndPlay(2);
    tick(3 * 29);
    // Sent to frame 2 after five ticks, the bell rings at once. The 87 ticks that follow end at
    // tick 92, just in time for the fourth ring.
    EXPECT_THAT(rings, ElementsAre(5, 5 + 29, 5 + 2 * 29, 5 + 3 * 29));

    bell.gotoAndStop(1);
    tick(60);
    EXPECT_EQ(rings.size(), 4U);
}

}  // namespace
}  // namespace zoppel::testing
