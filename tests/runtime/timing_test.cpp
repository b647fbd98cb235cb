// The clock, the tweens and chance: what makes every run the same for the same seed.

#include <cmath>

#include "on_a_stage.hpp"
#include "runtime/pacer.hpp"
#include "runtime/random.hpp"
#include "runtime/tween.hpp"

namespace zoppel::testing {
namespace {

using ::testing::ElementsAre;

/// The ticks that a pacer hands out when it is asked every `step` milliseconds until `until`.
std::vector<int> ticksWhenAskedEvery(Pacer& pacer, double from, double step, double until) {
    std::vector<int> due;
    // The first question comes at `from` itself. The pacer keeps its state between calls, so a
    // second call with a later `from` goes on where the first left off.
    for (double now = from; now <= until; now += step) due.push_back(pacer.takeDue(now));
    return due;
}

int total(const std::vector<int>& ticks) {
    return std::accumulate(ticks.begin(), ticks.end(), 0);
}

TEST(Pacer, TicksTwentyFiveTimesASecondHoweverOftenItIsAsked) {
    for (const double step : {1.0, 7.0, 16.7, 39.0, 40.0, 41.0, 100.0}) {
        Pacer pacer(1000);
        const std::vector<int> due = ticksWhenAskedEvery(pacer, 1000, step, 11000);
        // Ten seconds hold 250 ticks. The last question can come up to one step before the end,
        // and the longest step of 100 ms is worth 2.5 ticks, hence the slack.
        EXPECT_NEAR(total(due), 250, 1 + 100.0 / 40) << "asked every " << step << " ms";
        EXPECT_LE(*std::max_element(due.begin(), due.end()), 3) << "asked every " << step << " ms";
    }
}

TEST(Pacer, SaysHowLongItIsToTheNextTick) {
    Pacer pacer(0);
    EXPECT_EQ(pacer.millisecondsToNext(0), 40);
    EXPECT_EQ(pacer.takeDue(39.9), 0);
    EXPECT_EQ(pacer.takeDue(40), 1);
    EXPECT_EQ(pacer.millisecondsToNext(50), 30);
    EXPECT_EQ(pacer.takeDue(79), 0);
    // The ticks of 80 and 120 are both due by now. The next one is at 160, so at 125 there are 35
    // ms to go, and at 200 the wait is 0 and not negative.
    EXPECT_EQ(pacer.takeDue(125), 2);
    EXPECT_EQ(pacer.millisecondsToNext(125), 35);
    EXPECT_EQ(pacer.millisecondsToNext(200), 0);
}

TEST(Pacer, AfterAStallCatchesUpAFewTicksAtTheMostAndThenKeepsItsPace) {
    for (const double stall : {130.0, 500.0, 60000.0}) {
        Pacer pacer(0);
        EXPECT_EQ(pacer.takeDue(40), 1);
        const double back = 40 + stall;
        // After 130 ms the clock stands at 170, and the ticks of 80, 120 and 160 are really due.
        // After 500 ms twelve would be, and the limit hands out 3.
        EXPECT_EQ(pacer.takeDue(back), 3) << "after " << stall << " ms";
        // The lost time is let go: from here on the ticks come at the usual pace, and not in a rush.
        EXPECT_THAT(ticksWhenAskedEvery(pacer, back + 1, 10, back + 400), ::testing::Each(::testing::Le(1)));
        EXPECT_NEAR(total(ticksWhenAskedEvery(pacer, back + 401, 10, back + 4400)), 100, 1) << "after " << stall;
    }
}

/// The value of a tween after each tick, until it has ended.
std::vector<double> course(Stage& stage, Ease ease, int& ends) {
    // A value outside the tween's range, so that the check for 100 below proves that start()
    // writes the first value itself, before any tick. The tween is declared later and so is
    // destroyed before the value it moves.
    double value = -1;
    Tween tween(stage);
    tween.start(value, {.from = 100, .to = 300, .seconds = 0.4, .ease = ease, .finished = [&ends] { ++ends; }});
    std::vector<double> values;
    EXPECT_EQ(value, 100);
    while (tween.playing()) {
        stage.tick();
        values.push_back(value);
    }
    return values;
}

using Tweening = OnAStage;

TEST_F(Tweening, EasesOutOverItsTimeAndEndsExactlyOnce) {
    struct Case {
        const char* name;
        Ease ease;
    };
    for (const Case& test : {Case{"quadratic", quadraticOut}, Case{"back", backOut}}) {
        int ends = 0;
        const std::vector<double> values = course(stage, test.ease, ends);
        ASSERT_EQ(values.size(), 10U) << test.name;
        for (std::size_t tick = 1; tick <= values.size(); ++tick) {
            // The tween must follow its ease by the tick: the quadratic one is at 0.75 halfway, so
            // the fifth value is 100 + 200 * 0.75 = 250.
            EXPECT_DOUBLE_EQ(values[tick - 1], 100 + 200 * test.ease(double(tick) / 10)) << test.name << " " << tick;
        }
        EXPECT_EQ(values.back(), 300) << test.name;
        EXPECT_EQ(ends, 1) << test.name;
        tick(3);
        EXPECT_EQ(ends, 1) << test.name;
    }
}

TEST(Ease, QuadraticSlowsDownAndBackOvershootsAndSettles) {
    EXPECT_EQ(quadraticOut(0), 0);
    EXPECT_EQ(quadraticOut(0.5), 0.75);
    EXPECT_EQ(quadraticOut(1), 1);
    EXPECT_NEAR(backOut(0), 0, 1e-12);
    EXPECT_EQ(backOut(1), 1);
    double highest = 0;
    for (double t = 0; t <= 1; t += 0.01) {
        EXPECT_LE(quadraticOut(t), quadraticOut(t + 0.01));
        highest = std::max(highest, backOut(t));
    }
    // The classic overshoot of a tenth.
    EXPECT_NEAR(highest, 1.1, 0.005);
}

TEST_F(Tweening, StopsWhenTold) {
    double x = 0;
    Tween tween(stage);
    bool ended = false;
    tween.start(x, {.from = 0, .to = 10, .seconds = 1, .finished = [&] { ended = true; }});
    tick(5);
    tween.stop();
    const double stoppedAt = x;
    // The tween would have needed 25 ticks. With the 5 before the stop these 30 go past its end,
    // so a tween that went on would move x and call `finished`.
    tick(30);
    EXPECT_EQ(x, stoppedAt);
    EXPECT_FALSE(ended);
    EXPECT_FALSE(tween.playing());
}

TEST_F(Tweening, ThatEndsMayStartAnotherWhichMovesFromTheNextTickOn) {
    double x = 0;
    double y = 0;
    Tween first(stage);
    Tween second(stage);
    first.start(x, {.from = 0, .to = 10, .seconds = 0.08, .finished = [&] {
                        // This runs in the second tick, as the first tween ends. The new one must
                        // not move in that same tick, so y is still 0 after it and takes two more
                        // ticks to reach 10.
                        second.start(y, {.from = 0, .to = 10, .seconds = 0.08});
                    }});
    tick(2);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 0);
    tick(2);
    EXPECT_EQ(y, 10);
}

TEST(Random, GivesTheSameNumbersForTheSameSeedOnEveryMachine) {
    Random one(1);
    Random again(1);
    Random other(2);
    // The standard fixes this engine's numbers: the first for seed 1 is 1791095845.
    EXPECT_EQ(Random(1).fraction(), 1791095845 / 4294967296.0);
    int same = 0;
    for (int i = 0; i < 1000; ++i) {
        const double drawn = one.fraction();
        EXPECT_EQ(drawn, again.fraction());
        same += drawn == other.fraction();
        ASSERT_GE(drawn, 0);
        ASSERT_LT(drawn, 1);
    }
    EXPECT_EQ(same, 0);
}

TEST(Random, DrawsEveryNumberBelowACountAboutEquallyOften) {
    Random random(7);
    std::vector<int> drawn(6);
    for (int i = 0; i < 6000; ++i) {
        const std::size_t number = random.below(drawn.size());
        ASSERT_LT(number, drawn.size());
        ++drawn[number];
    }
    // Each of the six numbers is expected 1000 times. The spread of such a count is about 29, so
    // 120 is roughly four times that, and the fixed seed makes each run give the same counts.
    for (const int count : drawn) EXPECT_NEAR(count, 1000, 120);
}

TEST_F(Tweening, TheStageDrawsFromThePlatformsSeed) {
    Random seven(7);
    // Both generators must draw in step: a single number taken from the stage's before this loop
    // would shift its whole sequence.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(stage.random.below(100), seven.below(100));
}

}  // namespace
}  // namespace zoppel::testing
