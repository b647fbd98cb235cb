// How light the game's desktop window is, held against the least that a window can do, in one run on one X display:
// the time from starting each program to its first picture on the screen, and each one's peak memory, the game's on
// its welcome screen and in level 1; and then, played through once by zoppel-bench-walk, the memory of every
// screen and level of a whole game.
//
// How we know what a window shows: only by its pixels, read back from the X server. The first picture is the first
// moment the window holds more than one colour, in a few rows spread over it (a window that is only mapped or cleared
// holds one). Each program is started once unmeasured before the rounds, and the figures are medians. A screen of the
// game is reached when, several looks in a row, the window is nearer to that screen, as the headless game draws it
// once it has settled, than to any other screen of the walk; a button is there to press when the window, where the
// button is, looks much as the headless game's does. A press that does not lead on is tried again a few times; a
// screen that is not reached in good time ends the run with an error rather than a figure.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "median.hpp"
#include "sights.hpp"
#include "x_screen.hpp"

namespace zoppel {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// The limits that the game's window is held to.
constexpr double kMostTimesSlower = 1.2;
constexpr double kMostMoreOnWelcome = 40;  // MB
constexpr double kMostMoreInALevel = 64;   // MB

/// A window's picture farther than this from the headless game's, where a button is, does not show the button yet.
/// Pictures of the same settled button differ by a few units, mostly where it breathes; a scene without it, by tens.
constexpr double kButtonThere = 12;
/// Looks in a row that must agree before a screen counts as reached; they are this far apart.
constexpr int kLooksInARow = 3;
constexpr auto kBetweenLooks = 100ms;
/// Between looks at a window while waiting for its first picture.
constexpr auto kBetweenLooksAtFirst = 1ms;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A program under test, started as a child on the current display and stopped, at the latest, with this.
class Program {
public:
    explicit Program(const std::filesystem::path& file) : name_(file.filename()) {
        std::string path = file.string();
        char* arguments[] = {path.data(), nullptr};
        started_ = Clock::now();
        if (posix_spawn(&id_, path.c_str(), nullptr, nullptr, arguments, environ) != 0) {
            throw std::runtime_error("cannot start " + path);
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { stop(); }

    [[nodiscard]] pid_t id() const { return id_; }
    [[nodiscard]] Clock::time_point started() const { return started_; }
    [[nodiscard]] const std::string& name() const { return name_; }

    /// The most memory that the process has held in its life so far (VmHWM), in MB.
    [[nodiscard]] double peakMemory() const { return memory("VmHWM"); }

    /// Starts the peak afresh from what the process holds now, where the system lets us; returns whether it did.
    bool restartPeak() const {
        return static_cast<bool>(std::ofstream("/proc/" + std::to_string(id_) + "/clear_refs") << "5");
    }

    /// One of the process's figures of memory in /proc/PID/status, in MB.
    [[nodiscard]] double memory(std::string_view figure) const {
        std::ifstream status("/proc/" + std::to_string(id_) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with(figure) && line.size() > figure.size() && line[figure.size()] == ':') {
                return std::stod(line.substr(figure.size() + 1)) * 1024 / 1e6;
            }
        }
        throw std::runtime_error(name_ + " has gone before its memory could be read");
    }

    [[nodiscard]] bool running() {
        if (id_ <= 0) return false;
        int status = 0;
        if (waitpid(id_, &status, WNOHANG) != id_) return true;
        id_ = 0;
        return false;
    }

    /// Asks it to close, as its window's close button does, and forces it after a while.
    void stop() {
        if (!running()) return;
        kill(id_, SIGTERM);
        for (auto deadline = Clock::now() + 5s; running() && Clock::now() < deadline;)
            std::this_thread::sleep_for(10ms);
        if (running()) kill(id_, SIGKILL);
        if (id_ > 0) waitpid(id_, nullptr, 0);
        id_ = 0;
    }

private:
    std::string name_;
    pid_t id_ = 0;
    Clock::time_point started_;
};

struct Options {
    int rounds = 7;
    std::filesystem::path pictures;  ///< Where to keep what the windows showed; nowhere if empty.
    bool verbose = false;
};

/// What a window showed, kept where the options ask for it.
void keep(const Options& options, const Screenshot& shot, const std::string& name) {
    if (options.pictures.empty()) return;
    std::filesystem::create_directories(options.pictures);
    if (!shot.writePng(options.pictures / (name + ".png"))) std::fprintf(stderr, "cannot write %s.png\n", name.c_str());
}

/// With --verbose, what the memory is made of at the moment: resident now, of it the program's own and that of
/// files (libraries, the drawing driver among them), and the peak.
void tellMemory(const Options& options, const Program& program, const std::string& where) {
    if (!options.verbose) return;
    std::fprintf(stderr, "  %s, %s: resident %.1f MB (own %.1f, files %.1f), peak %.1f MB\n", program.name().c_str(),
                 where.c_str(), program.memory("VmRSS"), program.memory("RssAnon"), program.memory("RssFile"),
                 program.peakMemory());
}

struct FirstPicture {
    XScreen::WindowId window = 0;
    double milliseconds = 0;
    Screenshot shot;
};

/// Watches for the program's window and looks at it as often as the server allows without crowding the program.
/// The figure is late by at most one look and one pause; --verbose tells how long a look takes.
FirstPicture awaitFirstPicture(const XScreen& screen, Program& program, const Options& options) {
    std::optional<double> mapped;
    int looks = 0;
    for (const auto deadline = program.started() + 30s; Clock::now() < deadline;) {
        if (!program.running()) throw std::runtime_error(program.name() + " ended before it showed anything");
        if (const auto window = screen.windowOf(program.id())) {
            if (!mapped) mapped = millisecondsSince(program.started());
            const Clock::time_point looking = Clock::now();
            ++looks;
            if (screen.showsAPicture(*window)) {
                const double milliseconds = millisecondsSince(program.started());
                if (options.verbose) {
                    std::fprintf(stderr, "  %s: window at %.1f ms, first picture at %.1f ms, on look %d (%.2f ms)\n",
                                 program.name().c_str(), *mapped, milliseconds, looks, millisecondsSince(looking));
                }
                std::optional<Screenshot> shot = screen.shoot(*window);
                if (!shot) throw std::runtime_error(program.name() + "'s window went as soon as it showed something");
                return {*window, milliseconds, std::move(*shot)};
            }
        }
        std::this_thread::sleep_for(kBetweenLooksAtFirst);
    }
    throw std::runtime_error(program.name() + " showed no picture within 30 s");
}

struct BareFigures {
    double firstPicture = 0;  // ms
    double peakMemory = 0;    // MB
};

BareFigures measureBareWindow(const XScreen& screen, const std::filesystem::path& file, const Options& options,
                              int round) {
    Program bare(file);
    const FirstPicture first = awaitFirstPicture(screen, bare, options);
    keep(options, first.shot, "bare-" + std::to_string(round));
    // It does nothing more once its picture is up; a second is ample for whatever the libraries do after that.
    std::this_thread::sleep_for(1s);
    tellMemory(options, bare, "its picture up");
    return {first.milliseconds, bare.peakMemory()};
}

struct GameFigures {
    double firstPicture = 0;   // ms
    double welcomeMemory = 0;  // MB, the peak until the welcome screen
    double levelMemory = 0;    // MB, the peak until a few seconds into level 1
};

/// Leads the game's window from the intro to level 1 by presses on its buttons, looking at it all the while.
class Walk {
public:
    Walk(const XScreen& screen, Program& game, XScreen::WindowId window, const std::vector<Sight>& sights,
         const Options& options)
        : screen_(screen), game_(game), window_(window), sights_(sights), options_(options) {}

    /// Waits until the window shows the button of sight `at`, presses it, and waits for the next sight.
    void pressOn(std::size_t at, Clock::duration patience) {
        const Sight& sight = sights_.at(at);
        awaitButton(sight, patience);
        for (int tries = 1;; ++tries) {
            const Rect place = screen_.placeOf(window_);
            const Point centre = sight.buttonBox.centre();
            screen_.click({place.x + centre.x * place.width / Stage::kWideArea.width,
                           place.y + centre.y * place.height / Stage::kWideArea.height});
            if (reached(at + 1, 5s)) return;
            if (tries == 3) {
                throw std::runtime_error("pressing " + sight.button + " three times did not lead from " + sight.screen +
                                         " to " + sights_.at(at + 1).screen);
            }
        }
    }

    /// Throws unless the window still shows sight `at`.
    void expect(std::size_t at) {
        if (!reached(at, 2s)) throw std::runtime_error("the window does not show " + sights_.at(at).screen);
    }

    void keep(const std::string& name) {
        if (auto shot = screen_.shoot(window_)) zoppel::keep(options_, *shot, name);
    }

private:
    Glance glance() {
        if (!game_.running()) throw std::runtime_error("the game ended on its own");
        const std::optional<Screenshot> shot = screen_.shoot(window_);
        if (!shot) throw std::runtime_error("the game's window cannot be read");
        return Glance(*shot);
    }

    std::size_t nearest(const Glance& now) {
        std::vector<double> distances;
        for (const Sight& sight : sights_) distances.push_back(now.distance(sight.glance));
        const auto found = std::min_element(distances.begin(), distances.end()) - distances.begin();
        if (options_.verbose) {
            std::fprintf(stderr, "  nearest %-16s", sights_[found].screen.c_str());
            for (const double distance : distances) std::fprintf(stderr, " %6.1f", distance);
            std::fprintf(stderr, "\n");
        }
        return static_cast<std::size_t>(found);
    }

    bool reached(std::size_t at, Clock::duration patience) {
        int inARow = 0;
        for (const auto deadline = Clock::now() + patience; Clock::now() < deadline;) {
            inARow = nearest(glance()) == at ? inARow + 1 : 0;
            if (inARow == kLooksInARow) return true;
            std::this_thread::sleep_for(kBetweenLooks);
        }
        return false;
    }

    void awaitButton(const Sight& sight, Clock::duration patience) {
        for (const auto deadline = Clock::now() + patience; Clock::now() < deadline;) {
            const Glance now = glance();
            const double distance = now.distance(sight.glance, sight.buttonBox);
            if (options_.verbose) std::fprintf(stderr, "  %s: %.1f from the button\n", sight.button.c_str(), distance);
            if (distance < kButtonThere && &sights_.at(nearest(now)) == &sight) return;
            std::this_thread::sleep_for(kBetweenLooks);
        }
        throw std::runtime_error("the window never showed " + sight.button + " on " + sight.screen);
    }

    const XScreen& screen_;
    Program& game_;
    XScreen::WindowId window_;
    const std::vector<Sight>& sights_;
    const Options& options_;
};

GameFigures measureGame(const XScreen& screen, const std::filesystem::path& file, const std::vector<Sight>& sights,
                        const Options& options, int round) {
    enum : std::size_t { kIntro, kWelcome, kTutorial, kLevel };
    const std::string suffix = "-" + std::to_string(round);
    Program game(file);
    GameFigures figures;
    const FirstPicture first = awaitFirstPicture(screen, game, options);
    figures.firstPicture = first.milliseconds;
    keep(options, first.shot, "game-first" + suffix);
    tellMemory(options, game, "first picture");

    Walk walk(screen, game, first.window, sights, options);
    // The intro loads the game behind its start button, which can take a while on a busy machine.
    walk.pressOn(kIntro, 60s);
    // The welcome screen's own pictures are up once it is recognised; a second more lets anything late arrive.
    std::this_thread::sleep_for(1s);
    walk.expect(kWelcome);
    figures.welcomeMemory = game.peakMemory();
    tellMemory(options, game, "welcome screen");
    walk.keep("game-welcome" + suffix);

    walk.pressOn(kWelcome, 10s);
    tellMemory(options, game, "tutorial page");
    walk.pressOn(kTutorial, 10s);
    // The peak so far, then the peak within the level on its own: the figure is the greater, and --verbose tells
    // both, so that a peak while the scene changes can be told from one in play.
    const double untilLevel = game.peakMemory();
    const bool restarted = game.restartPeak();
    std::this_thread::sleep_for(3s);
    walk.expect(kLevel);
    figures.levelMemory = std::max(untilLevel, game.peakMemory());
    tellMemory(options, game, "level 1");
    if (options.verbose && restarted) {
        std::fprintf(stderr, "  zoppel: peak until level 1 began %.1f MB, within it %.1f MB\n", untilLevel,
                     game.peakMemory());
    }
    walk.keep("game-level1" + suffix);
    return figures;
}

/// A stretch of a whole game: a screen or a level, with its figures in MB.
struct Stretch {
    std::string name;
    double peak = 0;
    double held = 0;
};

/// Runs the walk through a whole game (walk.cpp) and reads what it tells of each stretch.
std::vector<Stretch> walkAWholeGame(const std::filesystem::path& walker) {
    std::printf("Playing a whole game in the window, to know the memory of every screen and level...\n");
    const std::unique_ptr<FILE, int (*)(FILE*)> out(popen(walker.c_str(), "r"), pclose);
    if (!out) throw std::runtime_error("cannot start " + walker.string());
    std::vector<Stretch> stretches;
    char line[256];
    while (std::fgets(line, sizeof line, out.get())) {
        char name[64];
        Stretch stretch;
        if (std::sscanf(line, "%63[^\t]\t%lf\t%lf", name, &stretch.peak, &stretch.held) != 3) continue;
        stretch.name = name;
        stretches.push_back(stretch);
    }
    if (stretches.empty() || stretches.back().name != "win") {
        throw std::runtime_error(walker.filename().string() + " did not walk through to the win screen");
    }
    return stretches;
}

/// Times on a busy machine are slower and spread wider; this tells how busy it was.
void tellLoad(const char* when) {
    std::ifstream loads("/proc/loadavg");
    double load = 0;
    loads >> load;
    std::printf("Load average %s: %.1f on %u cores\n", when, load, std::thread::hardware_concurrency());
}

std::filesystem::path besideThisProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

int run(const Options& options) {
    const XScreen screen;
    const std::filesystem::path bareFile = besideThisProgram("zoppel-bench-bare-window");
    const std::filesystem::path gameFile = besideThisProgram("zoppel");
    std::printf("Drawing the screens of a walk to level 1 headless, to know them in the window...\n");
    const std::vector<Sight> sights = sightsOfAWalkToLevel1();

    // One start of each first, unmeasured, so that neither is timed reading its libraries from the disk.
    for (const auto& file : {bareFile, gameFile}) {
        Program warmUp(file);
        awaitFirstPicture(screen, warmUp, options);
    }

    tellLoad("before the rounds");
    std::vector<BareFigures> bare;
    std::vector<GameFigures> game;
    std::printf("%-6s %16s %16s %16s %16s %16s\n", "round", "bare: picture", "bare: memory", "game: picture",
                "game: welcome", "game: level 1");
    for (int round = 1; round <= options.rounds; ++round) {
        // Taking turns at going first, so that neither always finds the machine fresher.
        if (round % 2) bare.push_back(measureBareWindow(screen, bareFile, options, round));
        game.push_back(measureGame(screen, gameFile, sights, options, round));
        if (!(round % 2)) bare.push_back(measureBareWindow(screen, bareFile, options, round));
        const BareFigures& b = bare.back();
        const GameFigures& g = game.back();
        std::printf("%-6d %13.0f ms %13.1f MB %13.0f ms %13.1f MB %13.1f MB\n", round, b.firstPicture, b.peakMemory,
                    g.firstPicture, g.welcomeMemory, g.levelMemory);
    }

    const auto of = [](const auto& rounds, auto figure) {
        std::vector<double> values;
        values.reserve(rounds.size());
        for (const auto& r : rounds) values.push_back(std::invoke(figure, r));
        return median(values);
    };
    const double barePicture = of(bare, &BareFigures::firstPicture);
    const double bareMemory = of(bare, &BareFigures::peakMemory);
    struct Row {
        const char* what;
        double bare, game, limit;
        const char* unit;
    };
    const Row rows[] = {
        {"time to first picture", barePicture, of(game, &GameFigures::firstPicture), barePicture * kMostTimesSlower,
         "ms"},
        {"peak memory, welcome screen", bareMemory, of(game, &GameFigures::welcomeMemory),
         bareMemory + kMostMoreOnWelcome, "MB"},
        {"peak memory, level 1", bareMemory, of(game, &GameFigures::levelMemory), bareMemory + kMostMoreInALevel, "MB"},
    };
    const std::vector<Stretch> walk = walkAWholeGame(besideThisProgram("zoppel-bench-walk"));
    tellLoad("after them");
    std::printf("\nMedians of %d rounds; MB are millions of bytes.\n", options.rounds);
    std::printf("%-28s %12s %12s %14s  %s\n", "", "bare window", "game", "limit", "holds");
    bool allHold = true;
    for (const Row& row : rows) {
        const bool holds = row.game <= row.limit;
        allHold = allHold && holds;
        std::printf("%-28s %9.1f %s %9.1f %s   <= %7.1f %s  %s\n", row.what, row.bare, row.unit, row.game, row.unit,
                    row.limit, row.unit, holds ? "yes" : "NO");
    }

    std::printf(
        "\nA whole game, played through by zoppel-bench-walk in a window of its own: the peak memory within\n"
        "each stretch, and what is held as it is left. Its process has no loudspeaker and holds the headless\n"
        "game besides; the game's own window above is the truer figure where both are measured.\n");
    std::printf("%-28s %12s %12s %12s %12s  %s\n", "", "peak", "held", "over bare", "limit", "holds");
    for (const Stretch& stretch : walk) {
        const double over = stretch.peak - bareMemory;
        const std::optional<double> limit = stretch.name == "welcome"            ? std::optional(kMostMoreOnWelcome)
                                            : stretch.name.starts_with("level ") ? std::optional(kMostMoreInALevel)
                                                                                 : std::nullopt;
        const bool holds = !limit || over <= *limit;
        allHold = allHold && holds;
        std::printf("%-28s %9.1f MB %9.1f MB %+9.1f MB ", stretch.name.c_str(), stretch.peak, stretch.held, over);
        if (limit) {
            std::printf("  <= %+6.1f MB  %s\n", *limit, holds ? "yes" : "NO");
        } else {
            std::printf("\n");
        }
    }
    return allHold ? 0 : 1;
}

}  // namespace
}  // namespace zoppel

int main(int argc, char** argv) try {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    zoppel::Options options;
    CLI::App app("The game's window against a bare SDL window: time to first picture and peak memory");
    app.add_option("--rounds", options.rounds, "How many times to start each")->check(CLI::Range(1, 50));
    app.add_option("--pictures", options.pictures, "Keep what the windows showed in this folder");
    app.add_flag("--verbose", options.verbose, "Tell how near the window is to each screen at every glance");
    CLI11_PARSE(app, argc, argv);
    return zoppel::run(options);
} catch (const std::exception& error) {
    std::fprintf(stderr, "zoppel-bench-window: %s\n", error.what());
    return 2;
}
