// The real game with no window, moved by hand: one command a line in, one line of JSON out.

#include <CLI/CLI.hpp>
#include <iostream>
#include <regex>

#include "driver.hpp"

int main(int argc, char** argv) try {
    zoppel::HeadlessOptions options;
    std::string screen = "800x480";
    std::string wav;

    CLI::App app("Commands: tick N | [screen] down|up|move X Y | back | deactivate | activate | shot FILE | state");
    app.add_option("--seed", options.seed, "Seed of the game's chance");
    app.add_option("--screen", screen, "The display's resolution, WxH");
    app.add_option("--level", options.level, "Start in this level")->check(CLI::Range(1, zoppel::Game::maxLevel));
    app.add_option("--audio", wav, "Write the mix of the whole run to this WAV file");
    CLI11_PARSE(app, argc, argv);

    std::smatch size;
    if (!std::regex_match(screen, size, std::regex("([1-9][0-9]{0,3})x([1-9][0-9]{0,3})"))) {
        throw std::runtime_error("--screen takes a resolution such as 1024x768");
    }
    options.screen = {std::stoi(size[1]), std::stoi(size[2])};
    options.mixAudio = !wav.empty();

    zoppel::HeadlessGame game(options);
    for (std::string line; std::getline(std::cin, line);) std::cout << zoppel::answer(game, line) << '\n' << std::flush;
    if (options.mixAudio && !game.audio.writeWav(wav)) throw std::runtime_error("cannot write " + wav);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "zoppel-drive: " << error.what() << '\n';
    return 1;
}
