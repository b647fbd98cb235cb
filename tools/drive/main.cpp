// The real game with no window, moved by hand: one command a line in, one line of JSON out.

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <regex>

#include "driver.hpp"
#include "platform/audio/sound_file.hpp"
#include "platform/audio/wav_file.hpp"

// The try spans the whole of main, so a failure while the game is set up also ends as a message on
// stderr and status 1.
int main(int argc, char** argv) try {
    zoppel::HeadlessOptions options;
    std::string screen = "800x480";
    std::string wav;

    CLI::App app("Commands: tick N | [screen] down|up|move X Y | back | deactivate | activate | shot FILE | state");
    app.add_option("--seed", options.seed, "Seed of the game's chance");
    app.add_option("--screen", screen, "The display's resolution, WxH");
    app.add_option("--level", options.level, "Start in this level")->check(CLI::Range(1, zoppel::Game::maxLevel));
    app.add_option("--audio", wav, "Write the mix of the whole run to this WAV file, as it is played");
    // The macro returns from main by itself after --help or a bad option.
    CLI11_PARSE(app, argc, argv);

    std::smatch size;
    // The whole text must match: one to four digits a side and no leading zero. That keeps both
    // sides within 1..9999, so neither is empty and stoi cannot overflow.
    if (!std::regex_match(screen, size, std::regex("([1-9][0-9]{0,3})x([1-9][0-9]{0,3})"))) {
        throw std::runtime_error("--screen takes a resolution such as 1024x768");
    }
    options.screen = {std::stoi(size[1]), std::stoi(size[2])};

    // Declared before the game, and so destroyed after it: the listener below holds a reference to
    // `mix`.
    std::optional<zoppel::WavFile> mix;
    if (!wav.empty()) {
        mix.emplace(wav, zoppel::kSampleRate);
        options.mixAudio = [&mix](std::span<const float> samples) { mix->write(samples); };
    }

    zoppel::HeadlessGame game(options);
    // The flush lets a program at the other end of a pipe wait for the answer before it sends its
    // next line.
    for (std::string line; std::getline(std::cin, line);) std::cout << zoppel::answer(game, line) << '\n' << std::flush;
    if (mix && !mix->finish()) throw std::runtime_error("cannot write " + wav);
    if (mix && mix->full()) {
        std::cerr << "zoppel-drive: " << wav << " holds the first " << mix->dataBytes() / zoppel::WavFile::kFrameBytes
                  << " frames of the mix, all that a WAV file can; the rest is left out\n";
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "zoppel-drive: " << error.what() << '\n';
    return 1;
}
