// How much of a core the desktop window's drawing takes on every screen and in every level, held against the least
// that a window can do: show one texture 25 times a second. The game plays headless in this program and its pictures
// are shown by the desktop renderer in a real window, 25 ticks a second as in the game, so that the figure is all the
// processor time that a second of the game costs this process, the drawing driver's threads included.
//
// Each scene is shown twice from the same start: painted from scratch every tick, as the window did before it kept a
// backdrop, and as it is shown now. The figures are medians of a few rounds.
//
// With --shots, it times nothing: it shows each scene for a while at the window's size and writes what the window
// shows, as it is shown now and as it is painted from scratch, and tells how far apart the two are, and how far
// each picture is from the one of the same name in another folder (--against), such as one written before a change.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "autoplay/player.hpp"
#include "bench/median.hpp"
#include "bench/stripes.hpp"
#include "bench/x_screen.hpp"
#include "platform/desktop/renderer.hpp"
#include "platform/headless/picture.hpp"

namespace zoppel {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kTick = std::chrono::milliseconds(40);

/// The most, and the aim, for a scene's share of a core against the bare window's.
constexpr double kMostTimes = 2;
constexpr double kAimTimes = 1.5;

double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// Runs `frame` 25 times a second for that many ticks, and gives the share of a core that it took.
double shareOfACore(int ticks, const std::function<void()>& frame) {
    const double processor = processorSeconds();
    const Clock::time_point start = Clock::now();
    Clock::time_point next = start;
    for (int i = 0; i < ticks; ++i) {
        frame();
        next += kTick;
        std::this_thread::sleep_until(next);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return (processorSeconds() - processor) / seconds;
}

struct Scene {
    const char* name;
    int level = 0;  ///< Started in, rather than at the intro.
    std::function<void(HeadlessGame&)> reach;
};

void playHalfway(HeadlessGame& game) {
    while (game.level() && game.level()->gameScore() < 1200) playOn(game);
}

void reachScreen(HeadlessGame& game, std::string_view screen, const std::function<void(HeadlessGame&)>& step) {
    for (int steps = 0; game.screenName() != screen; ++steps) {
        if (steps > 100000) throw std::runtime_error("the scene " + std::string(screen) + " was never reached");
        step(game);
    }
    game.tick(50);
}

std::vector<Scene> scenes() {
    std::vector<Scene> all = {
        {"intro", 0, [](HeadlessGame& game) { game.tick(60); }},
        {"welcome", 0, [](HeadlessGame& game) { game.skipIntro(), game.tick(50); }},
        {"instructions", 0, [](HeadlessGame& game) { game.skipIntro(), game.tap("BtnInstruction"), game.tick(50); }},
        {"credits", 0, [](HeadlessGame& game) { game.skipIntro(), game.tap("BtnCredit"), game.tick(50); }},
        {"tutorial", 0, [](HeadlessGame& game) { game.skipIntro(), game.tap("BtnPlay"), game.tick(50); }},
    };
    static const char* const kLevels[] = {"level 1", "level 2", "level 3", "level 4"};
    for (int level = 1; level <= Game::maxLevel; ++level) all.push_back({kLevels[level - 1], level, playHalfway});
    all.push_back({"pause", 1, [](HeadlessGame& game) {
                       game.tick(100);
                       game.stage.deactivate();
                       game.stage.activate();
                       game.tick(25);
                   }});
    all.push_back({"level-up panel", 1, [](HeadlessGame& game) { finishLevel(game); }});
    all.push_back({"lose", 1,
                   [](HeadlessGame& game) { reachScreen(game, "YouLose_Zoppel", [](HeadlessGame& g) { g.tick(); }); }});
    all.push_back({"win", 0, [](HeadlessGame& game) { reachScreen(game, "YouWin_Zoppel", playOn); }});
    return all;
}

/// The bare window's picture, as a texture.
SdlPointer<SDL_Texture> stripesTexture(SDL_Renderer* renderer, int width, int height) {
    const std::vector<std::uint32_t> pixels = stripes(width, height);
    SdlPointer<SDL_Texture> texture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height),
        SDL_DestroyTexture);
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * 4);
    return texture;
}

struct Options {
    int rounds = 3;
    int ticks = 75;
    std::string scene;  ///< Only this one, if given.
    std::filesystem::path shots;
    std::filesystem::path against;
    std::string window;  ///< Such as 800x480.
};

PixelsApart apart(const Screenshot& a, const Screenshot& b) {
    if (a.width != b.width || a.height != b.height) return {.most = 256, .share = 1};
    return pixelsApart(a.pixels, b.pixels);
}

std::string describe(const PixelsApart& found) {
    char text[64];
    std::snprintf(text, sizeof text, "%3d %7.3f%%", found.most, 100 * found.share);
    return text;
}

/// Writes the pictures of every scene, as shown and as painted from scratch.
int shoot(Window& window, const Options& options) {
    int width = 0;
    int height = 0;
    if (!options.window.empty()) {
        if (std::sscanf(options.window.c_str(), "%dx%d", &width, &height) != 2) {
            throw std::runtime_error("a window's size is given as WIDTHxHEIGHT");
        }
        // At the screen's corner, so that all of it can be read back.
        SDL_SetWindowPosition(SDL_RenderGetWindow(window.renderer()), 0, 0);
        SDL_SetWindowSize(SDL_RenderGetWindow(window.renderer()), width, height);
    }
    const XScreen screen;
    const auto shot = [&] {
        SDL_PumpEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const std::optional<XScreen::WindowId> id = screen.windowOf(getpid());
        std::optional<Screenshot> taken = id ? screen.shoot(*id) : std::nullopt;
        if (!taken) throw std::runtime_error("cannot read what the window shows");
        return *taken;
    };
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    SDL_PumpEvents();
    SDL_GetRendererOutputSize(window.renderer(), &width, &height);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    std::filesystem::create_directories(options.shots);
    std::printf(
        "Pictures of a window of %s in %s: the greatest difference of a channel, and the share of pixels "
        "that differ\n\n%-16s %16s %16s\n",
        size.c_str(), options.shots.c_str(), "", "/ from scratch", options.against.empty() ? "" : "/ against");
    for (const Scene& scene : scenes()) {
        if (!options.scene.empty() && options.scene != scene.name) continue;
        HeadlessGame game({.screen = {static_cast<double>(width), static_cast<double>(height)}, .level = scene.level});
        scene.reach(game);
        Textures textures(ZOPPEL_ART_DIR, bakedArt());
        std::string name = scene.name;
        std::replace(name.begin(), name.end(), ' ', '-');
        name += '-';
        name += size;
        const std::filesystem::path file = options.shots / (name + ".png");
        Screenshot shown;
        {
            Renderer renderer(window.renderer(), textures);
            for (int tick = 0; tick < options.ticks; ++tick) {
                game.tick();
                renderer.present(game.stage.draw(), game.stage.visibleArea);
            }
            shown = shot();
        }
        Screenshot fromScratch;
        {
            Renderer renderer(window.renderer(), textures, false);
            renderer.present(game.stage.draw(), game.stage.visibleArea, true);
            fromScratch = shot();
        }
        if (!shown.writePng(file)) throw std::runtime_error("cannot write " + file.string());
        if (!fromScratch.writePng(options.shots / (name + "-scratch.png")))
            throw std::runtime_error("cannot write the pictures");
        std::string against;
        if (!options.against.empty()) {
            const std::optional<Screenshot> before = Screenshot::readPng(options.against / file.filename());
            against = before ? describe(apart(shown, *before)) : "none";
        }
        std::printf("%-16s %16s %16s\n", scene.name, describe(apart(shown, fromScratch)).c_str(), against.c_str());
    }
    return 0;
}

int run(const Options& options) {
    Window window;
    if (!options.shots.empty()) return shoot(window, options);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(window.renderer(), &width, &height);
    std::printf("A window of %dx%d pixels; %d ticks a scene, medians of %d rounds.\n", width, height, options.ticks,
                options.rounds);

    std::vector<double> bare;
    {
        const SdlPointer<SDL_Texture> texture = stripesTexture(window.renderer(), width, height);
        for (int round = 0; round < options.rounds; ++round) {
            bare.push_back(shareOfACore(options.ticks, [&] {
                SDL_PumpEvents();
                SDL_RenderClear(window.renderer());
                SDL_RenderCopy(window.renderer(), texture.get(), nullptr, nullptr);
                SDL_RenderPresent(window.renderer());
            }));
        }
    }
    const double floor = median(bare);
    std::printf("%-16s %9.1f%% of a core\n\n", "bare window", 100 * floor);
    std::printf("%-16s %12s %12s %12s  %s\n", "", "before", "now", "now / bare", "holds (<= 2x; aim 1.5x)");

    bool allHold = true;
    for (const Scene& scene : scenes()) {
        if (!options.scene.empty() && options.scene != scene.name) continue;
        std::vector<double> figures[2];
        for (int round = 0; round < options.rounds; ++round) {
            for (const bool now : {false, true}) {
                HeadlessGame game(
                    {.screen = {static_cast<double>(width), static_cast<double>(height)}, .level = scene.level});
                scene.reach(game);
                Textures textures(ZOPPEL_ART_DIR, bakedArt());
                Renderer renderer(window.renderer(), textures, now);
                // The pictures of the scene are made before it is timed, as a scene's first frame makes them.
                renderer.present(game.stage.draw(), game.stage.visibleArea, true);
                figures[now].push_back(shareOfACore(options.ticks, [&] {
                    SDL_PumpEvents();
                    game.tick();
                    renderer.present(game.stage.draw(), game.stage.visibleArea, !now);
                }));
            }
        }
        const double before = median(figures[0]);
        const double now = median(figures[1]);
        const double times = now / floor;
        const bool holds = times <= kMostTimes;
        allHold = allHold && holds;
        std::printf("%-16s %11.1f%% %11.1f%% %11.2fx  %s\n", scene.name, 100 * before, 100 * now, times,
                    !holds               ? "NO"
                    : times <= kAimTimes ? "yes, within the aim"
                                         : "yes");
    }
    return allHold ? 0 : 1;
}

}  // namespace
}  // namespace zoppel

int main(int argc, char** argv) try {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    zoppel::Options options;
    CLI::App app("The desktop window's share of a core on every screen and level, against a bare window");
    app.add_option("--rounds", options.rounds, "How many times to show each scene")->check(CLI::Range(1, 50));
    app.add_option("--ticks", options.ticks, "How many ticks to show each scene for")->check(CLI::Range(10, 10000));
    app.add_option("--scene", options.scene, "Only this scene, such as \"level 1\"");
    app.add_option("--shots", options.shots, "Time nothing: write the window's pictures of each scene in this folder");
    app.add_option("--against", options.against, "With --shots: compare each picture with its namesake in this folder");
    app.add_option("--window", options.window, "With --shots: the window's size, such as 800x480");
    CLI11_PARSE(app, argc, argv);
    return zoppel::run(options);
} catch (const std::exception& error) {
    std::fprintf(stderr, "zoppel-bench-draw: %s\n", error.what());
    return 2;
}
