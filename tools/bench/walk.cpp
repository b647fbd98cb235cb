// The memory of the game's window along a whole game: the intro, the welcome screen, every tutorial page and every
// level to the win screen, played as a child who follows the guide plays it. The game runs headless in this program
// and every tick's picture is shown by the desktop renderer in a real window, with the desktop's own textures, so that
// what the process holds is what the game's window holds within a few MB: it has no loudspeaker, which has no device
// on a test display anyway, and it holds the headless game's own pieces besides.
//
// The game runs as fast as its pictures can be shown, not 25 ticks a second: what memory a scene holds does not
// depend on how long it shows. For every stretch of the walk, one screen or one level, it writes a line to standard
// output: its name, the peak memory within it and what is held as it is left, in MB. zoppel-bench-window runs it
// and holds the figures against a bare window's.

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "autoplay/player.hpp"
#include "bench/x_screen.hpp"
#include "platform/desktop/renderer.hpp"

namespace zoppel {
namespace {

/// A game in which the player follows the guide is won well within this.
constexpr int kMostTicks = 4 * 240 * 25 + 5000;
/// How long the walk stays on the win screen, where it ends.
constexpr int kTicksOnTheLast = 100;

/// One of this process's figures of memory in /proc/self/status, in MB.
double memory(std::string_view figure) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(figure) && line.size() > figure.size() && line[figure.size()] == ':') {
            return std::stod(line.substr(figure.size() + 1)) * 1024 / 1e6;
        }
    }
    throw std::runtime_error("this system tells no " + std::string(figure));
}

/// Starts the peak afresh from what is held now; returns whether the system lets it.
bool restartPeak() {
    return static_cast<bool>(std::ofstream("/proc/self/clear_refs") << "5");
}

/// What a stretch of the walk is called: the screen, and the level that a tutorial page or a level is for.
std::string stretchOf(const HeadlessGame& game) {
    const std::string_view screen = game.screenName();
    const std::string level = game.game() ? std::to_string(game.game()->currentLevel) : "";
    if (screen == "MainClass") return "intro";
    if (screen == "Welcome_Zoppel") return "welcome";
    if (screen == "Tutorial_Zoppel") return "tutorial " + level;
    if (game.level()) return "level " + level;
    if (screen == "YouWin_Zoppel") return "win";
    return std::string(screen);
}

/// Where to keep what the window showed as each stretch ended; nowhere if empty.
struct Options {
    std::filesystem::path pictures;
};

void keep(const Options& options, const std::string& stretch) {
    if (options.pictures.empty()) return;
    const XScreen screen;
    const std::optional<XScreen::WindowId> window = screen.windowOf(getpid());
    const std::optional<Screenshot> shot = window ? screen.shoot(*window) : std::nullopt;
    std::filesystem::create_directories(options.pictures);
    if (!shot || !shot->writePng(options.pictures / (stretch + ".png"))) {
        std::fprintf(stderr, "zoppel-bench-walk: cannot keep the picture of %s\n", stretch.c_str());
    }
}

int walk(const Options& options) {
    Window window;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(window.renderer(), &width, &height);
    HeadlessGame game({.screen = {static_cast<double>(width), static_cast<double>(height)}});
    Textures textures(ZOPPEL_ART_DIR, bakedArt());
    Renderer renderer(window.renderer(), textures);
    const bool peaksApart = restartPeak();

    std::string stretch = stretchOf(game);
    const auto tell = [&] {
        keep(options, stretch);
        std::printf("%s\t%.1f\t%.1f\n", stretch.c_str(), memory("VmHWM"), memory("VmRSS"));
        if (!peaksApart) std::fprintf(stderr, "zoppel-bench-walk: each peak is the peak since the start\n");
    };
    const auto show = [&] {
        SDL_PumpEvents();
        renderer.present(game.stage.draw(), game.stage.visibleArea);
    };
    for (int tick = 0; stretch != "win"; ++tick) {
        if (tick == kMostTicks) throw std::runtime_error("the game was not won in " + std::to_string(tick) + " ticks");
        show();
        playOn(game);
        if (const std::string now = stretchOf(game); now != stretch) {
            show();
            tell();
            if (now == "YouLose_Zoppel") throw std::runtime_error("the game was lost");
            stretch = now;
            restartPeak();
        }
    }
    // The walk ends on the win screen, which the player leaves alone.
    for (int tick = 0; tick < kTicksOnTheLast; ++tick, game.tick()) show();
    tell();
    return 0;
}

}  // namespace
}  // namespace zoppel

int main(int argc, char** argv) try {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    zoppel::Options options;
    CLI::App app("The memory of the game's window on every screen and in every level of a whole game");
    app.add_option("--pictures", options.pictures, "Keep what the window showed as each stretch ended in this folder");
    CLI11_PARSE(app, argc, argv);
    return zoppel::walk(options);
} catch (const std::exception& error) {
    std::fprintf(stderr, "zoppel-bench-walk: %s\n", error.what());
    return 2;
}
