#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/geometry.hpp"

struct _XDisplay;  // NOLINT(bugprone-reserved-identifier): Xlib's own name

namespace zoppel {

/// What a window showed at one moment, 0xRRGGBB a pixel, row by row.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    [[nodiscard]] bool writePng(const std::filesystem::path& file) const;
    /// Nothing when the file cannot be read as a picture.
    [[nodiscard]] static std::optional<Screenshot> readPng(const std::filesystem::path& file);
};

/// The X display that the programs under test show their windows on, seen and pressed from outside as a person
/// would: through the server's own pixels and XTest's pointer.
class XScreen {
public:
    using WindowId = unsigned long;

    /// Opens the display in $DISPLAY; throws if there is none or it cannot fake input.
    XScreen();

    /// The process's top-level window once it is mapped, or nothing yet.
    [[nodiscard]] std::optional<WindowId> windowOf(pid_t process) const;
    /// The window's place on the screen, in pixels.
    [[nodiscard]] Rect placeOf(WindowId window) const;
    /// Whether a few rows spread over the window hold more than one colour: a quick look, light on the server that
    /// the window's program needs too, for the moment the first picture arrives. A program puts its frame up at once,
    /// so a frame that shows anything shows it in these rows.
    [[nodiscard]] bool showsAPicture(WindowId window) const;
    /// Nothing while the window cannot be read, as when it has just gone.
    [[nodiscard]] std::optional<Screenshot> shoot(WindowId window) const;
    /// Moves the pointer there, then presses and releases the left button, as a hand on a mouse does.
    void click(Point onScreen) const;

private:
    std::unique_ptr<_XDisplay, int (*)(_XDisplay*)> display_;
};

}  // namespace zoppel
