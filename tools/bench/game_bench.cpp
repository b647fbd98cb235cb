// How light the game is: a tick of the busiest scene with its draw list, the start of each level, and a whole game
// played with no drawing at all.

#include <benchmark/benchmark.h>

#include "autoplay/player.hpp"

namespace zoppel {
namespace {

/// Plays a level as the guide leads until a dozen wishes are done, where most of the cast is on the stage.
void playHalfway(HeadlessGame& game) {
    while (game.level() && game.level()->gameScore() < 1200) playOn(game);
}

void tickWithDrawList(benchmark::State& state) {
    HeadlessGame game({.level = static_cast<int>(state.range(0))});
    playHalfway(game);
    for (auto _ : state) {
        game.tick();
        benchmark::DoNotOptimize(game.stage.draw().marks.size());
    }
}
BENCHMARK(tickWithDrawList)->DenseRange(1, Game::maxLevel)->Unit(benchmark::kMicrosecond);

/// From the press on the tutorial page's start button to the level on the stage, its pictures already loaded once.
void startLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    { HeadlessGame warmUp({.level = level}); }
    for (auto _ : state) {
        state.PauseTiming();
        HeadlessGame game;
        game.skipIntro();
        game.game()->currentLevel = level;
        game.tap("BtnPlay");
        const Point start = game.centreOf("btnStart");
        state.ResumeTiming();
        game.tap(start);
        benchmark::DoNotOptimize(game.level());
        state.PauseTiming();
        if (!game.level()) state.SkipWithError("the start button did not start the level");
        state.ResumeTiming();
    }
}
BENCHMARK(startLevel)->DenseRange(1, Game::maxLevel)->Unit(benchmark::kMillisecond);

/// From the intro to the win screen, as a child who follows the guide plays it; nothing is drawn.
void wholeGame(benchmark::State& state) {
    for (auto _ : state) {
        HeadlessGame game;
        while (game.screenName() != "YouWin_Zoppel") {
            if (game.screenName() == "YouLose_Zoppel") {
                state.SkipWithError("the game was lost");
                break;
            }
            playOn(game);
        }
        benchmark::DoNotOptimize(game.game()->finalScore);
    }
}
BENCHMARK(wholeGame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zoppel

BENCHMARK_MAIN();
