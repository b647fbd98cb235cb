/*
 * Runs a desktop program on a private X server and drives it from outside through command line
 * tools. An XDisplay comes first: it starts Xvfb and puts the display's name into this process's
 * environment, from which each later Program and tool command takes it. Windows are found,
 * clicked, focused and resized by shell commands, all of which go through run(). A screenshot is
 * the output of xwd, decoded into plain pixels that difference() can compare. Both classes own a
 * child process, which their destructors end and reap.
 */
#include "x_display.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX leaves it to the program to declare

namespace zoppel::testing {
namespace {

using namespace std::chrono_literals;

/// Sends the child's standard output and error, or one of them, nowhere.
void silence(int stream) {
    const int nowhere = ::open("/dev/null", O_RDWR);
    if (nowhere >= 0) dup2(nowhere, stream);
}

/// Runs a command and gives what it printed, and whether it succeeded.
std::pair<std::string, bool> run(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {"", false};
    std::string printed;
    std::array<char, 4096> buffer{};
    // Appending by count keeps zero bytes, which a binary window dump contains.
    for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        printed.append(buffer.data(), got);
    // pclose() waits for the command and gives its wait status, which is zero only for a normal
    // exit with code 0.
    return {printed, pclose(pipe) == 0};
}

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    // The cast keeps bytes above 0x7f from being sign-extended over the higher bits. The bytes 00
    // 00 01 02 give 258; at() throws if the four bytes run past the end.
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + i));
    return value;
}

std::uint32_t reversed(std::uint32_t word) {
    return (word >> 24) | (word >> 8 & 0xff00) | (word << 8 & 0xff0000) | (word << 24);
}

/// A colour channel of a pixel, scaled to 0 to 255, by the channel's mask.
std::uint32_t channel(std::uint32_t pixel, std::uint32_t mask) {
    // Without this an empty mask would lead to a shift by 32 and a division by zero.
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const std::uint32_t most = mask >> shift;
    // With the mask 0xf800 the shift is 11 and the largest value 31, so a channel of 16 becomes 16
    // * 255 / 31 = 131, and 31 becomes 255.
    return ((pixel & mask) >> shift) * 255 / most;
}

/// Reads the dump that `xwd` makes of a true-colour window of 32 bits a pixel.
Image parseXwd(const std::string& dump) {
    // Positions in the header counted in 32-bit words, not bytes: Width, word 4, starts at byte
    // 16.
    enum Field {
        HeaderSize = 0,
        Width = 4,
        Height = 5,
        ByteOrder = 7,
        BitsPerPixel = 11,
        BytesPerLine = 12,
        RedMask = 14,
        GreenMask = 15,
        BlueMask = 16,
        Colours = 19,
        Fields = 25
    };
    if (dump.size() < Fields * 4) throw std::runtime_error("the window dump is cut short");
    const auto field = [&](Field f) { return bigEndian(dump, static_cast<std::size_t>(f) * 4); };
    if (field(BitsPerPixel) != 32) throw std::runtime_error("the window dump is not of 32 bits a pixel");

    Image image{static_cast<int>(field(Width)), static_cast<int>(field(Height)), {}};
    // The pixels follow the header and a table of 12 bytes a colour: a header of 107 bytes and 256
    // colours put them at byte 3179.
    const std::size_t start = field(HeaderSize) + field(Colours) * 12;
    const std::size_t line = field(BytesPerLine);
    if (dump.size() < start + line * static_cast<std::size_t>(image.height)) {
        throw std::runtime_error("the window dump is cut short");
    }
    image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Rows are stepped by the dump's own line length, since a line may be padded beyond
            // width * 4 bytes.
            const std::size_t at = start + static_cast<std::size_t>(y) * line + static_cast<std::size_t>(x) * 4;
            std::uint32_t pixel = bigEndian(dump, at);
            // The header's words are big-endian in either case; this field concerns only the
            // pixels, where 0 means the least significant byte comes first.
            if (field(ByteOrder) == 0) pixel = reversed(pixel);
            image.pixels.push_back(channel(pixel, field(RedMask)) << 16 | channel(pixel, field(GreenMask)) << 8 |
                                   channel(pixel, field(BlueMask)));
        }
    }
    return image;
}

}  // namespace

double difference(const Image& a, const Image& b) {
    // Pictures that cannot be compared count as wholly different, which also keeps the division
    // below from meeting zero pixels.
    if (a.width != b.width || a.height != b.height || a.pixels.empty()) return 255;
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        for (const int shift : {16, 8, 0}) {
            sum +=
                std::abs(static_cast<int>(a.pixels[i] >> shift & 0xff) - static_cast<int>(b.pixels[i] >> shift & 0xff));
        }
    }
    // One pixel of 0xff0000 against one of 0x000000 gives 255 / 3 = 85.
    return sum / (3.0 * static_cast<double>(a.pixels.size()));
}

XDisplay::XDisplay() {
    std::array<int, 2> told{};
    if (pipe(told.data()) != 0) throw std::runtime_error("cannot make a pipe");
    server_ = fork();
    if (server_ == 0) {
        close(told[0]);
        silence(STDOUT_FILENO);
        silence(STDERR_FILENO);
        const std::string fd = std::to_string(told[1]);
        // The write end stays open across exec, so the server can be told its number on the
        // command line.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent must give up its own write end: otherwise the loop below would never see the end
    // of the pipe if the server died without a word.
    close(told[1]);
    // The server writes the number of the display that it found free once it is ready for clients.
    std::string number;
    char letter = 0;
    while (read(told[0], &letter, 1) == 1 && letter != '\n') number += letter;
    close(told[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    name_ = ":" + number;
    // Programs copy the environment when they are constructed, so the display has to exist before
    // them.
    setenv("DISPLAY", name_.c_str(), 1);
}

XDisplay::~XDisplay() {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

Program::Program(const std::filesystem::path& program, const std::filesystem::path& folder,
                 const std::vector<std::string>& environment)
    : errors_(std::filesystem::temp_directory_path() / ("zoppel-errors-" + std::to_string(getpid()) + "-" +
                                                        std::to_string(reinterpret_cast<std::uintptr_t>(this)))) {
    // Everything the child needs is made before it is forked: after that it may only call the simplest functions.
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    for (const std::string& change : environment) {
        // A bare name has no '=', so find() gives npos and the name is the whole string; it then
        // equals the change, and the variable is removed but not added again.
        const std::string name = change.substr(0, change.find('='));
        // The '=' in the prefix keeps a change to HOME from removing HOMEPAGE as well.
        std::erase_if(variables, [&](const std::string& v) { return v.starts_with(name + "="); });
        if (change != name) variables.push_back(change);
    }
    std::vector<char*> envp;
    // These pointers lead into the strings of `variables`, which must not change from here until
    // the exec.
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    const std::string path = program.string();
    const std::string where = folder.string();
    const std::string errorFile = errors_.string();
    std::array<char*, 2> argv{const_cast<char*>(path.c_str()), nullptr};

    pid_ = fork();
    if (pid_ == 0) {
        silence(STDIN_FILENO);
        silence(STDOUT_FILENO);
        const int errors = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (errors >= 0) dup2(errors, STDERR_FILENO);
        // The folder is entered before the exec, so a relative program path is resolved against
        // it. Codes 126 and 127 reach waitForExit() like the program's own.
        if (chdir(where.c_str()) != 0) _exit(126);
        execve(path.c_str(), argv.data(), envp.data());
        _exit(127);
    }
}

Program::~Program() {
    // Once exit_ is set the child has been reaped and its number may belong to another process, so
    // it must not be signalled.
    if (!exit_ && pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove(errors_, ignored);
}

std::optional<int> Program::waitForExit(std::chrono::milliseconds most) {
    const auto until = std::chrono::steady_clock::now() + most;
    while (!exit_) {
        int status = 0;
        // WNOHANG gives 0 while the child still runs. The child is looked at before the clock, so
        // even a wait of zero notices one that has ended.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // An end by SIGTERM, signal 15, gives 143. The kept value answers later calls at once.
            exit_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        } else if (std::chrono::steady_clock::now() > until) {
            break;
        } else {
            std::this_thread::sleep_for(20ms);
        }
    }
    return exit_;
}

void Program::terminate() {
    if (!exit_) kill(pid_, SIGTERM);
}

std::string Program::errors() const {
    std::ifstream file(errors_);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string output(const std::string& command) {
    const auto [printed, succeeded] = run(command);
    // The failure is recorded without stopping the test, and the caller still gets what was
    // printed.
    if (!succeeded) ADD_FAILURE() << "failed: " << command;
    return printed;
}

std::optional<std::string> findWindow(const std::string& title, std::chrono::seconds most) {
    // Uses run() rather than output(), so a window that does not appear in time gives an empty
    // result and no test failure. The anchors keep longer titles from matching.
    const auto [found, succeeded] = run("timeout " + std::to_string(most.count()) +
                                        " xdotool search --sync --onlyvisible --name '^" + title + "$'");
    if (!succeeded || found.empty()) return std::nullopt;
    return found.substr(0, found.find('\n'));
}

Image screenshot(const std::string& window) {
    const auto [dump, succeeded] = run("xwd -silent -id " + window);
    if (!succeeded) throw std::runtime_error("xwd could not take a picture of the window");
    return parseXwd(dump);
}

void click(const std::string& window, Point at) {
    // Coordinates count from the window's corner, and their fractions are dropped.
    output("xdotool mousemove --sync --window " + window + " " + std::to_string(static_cast<int>(at.x)) + " " +
           std::to_string(static_cast<int>(at.y)) + " click 1");
}

void press(const std::string& window, const std::string& key) {
    // The key goes to whatever holds the focus, so the focus is moved first.
    output("xdotool windowfocus --sync " + window + " key " + key);
}

void resize(const std::string& window, int width, int height) {
    output("xdotool windowsize --sync " + window + " " + std::to_string(width) + " " + std::to_string(height));
}

void focusElsewhere() {
    const std::string root = output("xwininfo -root");
    const std::string marker = "Window id: ";
    const std::size_t at = root.find(marker);
    ASSERT_NE(at, std::string::npos) << root;
    // The id is the text from the marker to the next space: "Window id: 0x50 (the root window)"
    // gives 0x50.
    output("xdotool windowfocus --sync " +
           root.substr(at + marker.size(), root.find(' ', at + marker.size()) - at - marker.size()));
}

}  // namespace zoppel::testing
