#pragma once

// The real desktop program on an X display of the test's own, watched and moved from outside, as a player would.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "runtime/geometry.hpp"

namespace zoppel::testing {

/// What a window or the headless game shows, as 0xRRGGBB pixels.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// How far apart two pictures of one size are: the mean difference of their channels, from 0 to 255.
double difference(const Image& a, const Image& b);

/// An X server that draws into memory, for as long as it lives. It becomes the DISPLAY of this process.
class XDisplay {
public:
    XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;
    ~XDisplay();

    [[nodiscard]] const std::string& name() const { return name_; }

private:
    pid_t server_ = -1;
    std::string name_;
};

/// A program that runs on its own, with standard error kept in a file. It is ended when this goes.
class Program {
public:
    /// `environment` lists the variables to set ("NAME=value") or, written as a bare "NAME", to unset.
    Program(const std::filesystem::path& program, const std::filesystem::path& folder,
            const std::vector<std::string>& environment = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// Its exit code, once it has ended within that time; a signal that ended it counts as 128 and more.
    std::optional<int> waitForExit(std::chrono::milliseconds most);
    /// Asks it to end, as the system does when the user logs out.
    void terminate();
    [[nodiscard]] std::string errors() const;

private:
    pid_t pid_ = -1;
    std::optional<int> exit_;
    std::filesystem::path errors_;
};

/// What a command printed on standard output; the test fails if it does not succeed.
std::string output(const std::string& command);

/// The first window of that exact title that shows, within that time.
std::optional<std::string> findWindow(const std::string& title, std::chrono::seconds most);
Image screenshot(const std::string& window);
/// A left click at a place in the window.
void click(const std::string& window, Point at);
/// Presses and lets go of a key by its X name ("Escape").
void press(const std::string& window, const std::string& key);
void resize(const std::string& window, int width, int height);
/// Gives the keyboard focus to the desktop itself, away from every window.
void focusElsewhere();

}  // namespace zoppel::testing
