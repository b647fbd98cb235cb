// zoppel-soak: seeded toddlers on every level and on the whole game, many at once. Exits non-zero on any fault,
// which it prints with its seed.

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <vector>

#include "game/game.hpp"
#include "soak/soak.hpp"

namespace {

/// What a job is at, kept where its parent can read it after a crash.
struct Progress {
    int seed = 0;
    int level = 0;  ///< 0 for a roam of the whole game, -1 for the games in a row.
    bool done = false;
};

struct Options {
    int seeds = 100;  ///< Per level, and as many roams of the whole game.
    int jobs = 1;
    int roamTicks = 20000;
    int games = 20;
    int onlySeed = 0;    ///< To replay one fault.
    int onlyLevel = -1;  ///< The same; 0 stands for the roam of the whole game.
};

/// Runs seeds job, job + jobs, ... and prints each fault. Returns the number of faults.
int work(const Options& options, int job, Progress& at) {
    int faults = 0;
    long events = 0;
    const auto note = [&](const zoppel::soak::Outcome& outcome) {
        events += outcome.events;
        if (!outcome.fault) return;
        ++faults;
        std::printf("fault: %s\n", outcome.fault->c_str());
        std::fflush(stdout);
    };
    const int first = options.onlySeed > 0 ? options.onlySeed : 1;
    const int last = options.onlySeed > 0 ? options.onlySeed : options.seeds;
    const auto wanted = [&](int level) { return options.onlyLevel < 0 || options.onlyLevel == level; };
    for (int seed = first + job; seed <= last; seed += options.jobs) {
        at.seed = seed;
        for (int level = 1; level <= zoppel::Game::maxLevel; ++level) {
            if (!wanted(level)) continue;
            at.level = level;
            note(zoppel::soak::playLevel(level, static_cast<std::uint32_t>(seed)));
        }
        at.level = 0;
        if (wanted(0)) note(zoppel::soak::roamTheGame(static_cast<std::uint32_t>(seed), options.roamTicks));
    }
    at.level = -1;
    if (job == 0 && options.games > 0) note(zoppel::soak::playGamesInARow(options.games));
    at.done = true;
    std::printf("job %d: %ld events, %d faults\n", job, events, faults);
    std::fflush(stdout);
    return faults;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"Lets seeded toddlers loose on every level and on the whole game"};
    app.add_option("--seeds", options.seeds, "Seeds per level, and as many roams of the whole game")
        ->check(CLI::PositiveNumber);
    app.add_option("--jobs", options.jobs, "Processes at once")->check(CLI::Range(1, 256));
    app.add_option("--roam-ticks", options.roamTicks, "Ticks of each roam of the whole game")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--games", options.games, "Whole games in a row, watching the heap (0: none)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--seed", options.onlySeed, "Only this seed")->check(CLI::PositiveNumber);
    app.add_option("--level", options.onlyLevel, "Only this level, or 0 for only the roams")
        ->check(CLI::Range(0, zoppel::Game::maxLevel));
    CLI11_PARSE(app, argc, argv);

    void* shared = mmap(nullptr, sizeof(Progress) * static_cast<std::size_t>(options.jobs), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        std::perror("mmap");
        return 2;
    }
    auto* progress = new (shared) Progress[static_cast<std::size_t>(options.jobs)];

    std::vector<pid_t> children;
    for (int job = 0; job < options.jobs; ++job) {
        const pid_t child = fork();
        if (child < 0) {
            std::perror("fork");
            return 2;
        }
        // Each job is a process of its own, so that one crash names its seeds and spares the others.
        if (child == 0) std::exit(work(options, job, progress[job]) == 0 ? 0 : 1);
        children.push_back(child);
    }
    int failed = 0;
    for (std::size_t job = 0; job < children.size(); ++job) {
        int status = 0;
        waitpid(children[job], &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) continue;
        ++failed;
        const Progress& at = progress[job];
        if (at.done) continue;
        if (at.level > 0)
            std::printf("crash: level %d (seed %d)\n", at.level, at.seed);
        else if (at.level == 0)
            std::printf("crash: roaming the game (seed %d)\n", at.seed);
        else
            std::printf("crash: playing games in a row\n");
    }
    std::printf(failed == 0 ? "soak: no faults\n" : "soak: %d of %d jobs found faults\n", failed, options.jobs);
    return failed == 0 ? 0 : 1;
}
