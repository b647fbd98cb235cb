/*
 * Finds a process's window through the X server, reads its pixels back, and moves and presses the
 * pointer through XTest. The constructor opens the one connection that the other methods share,
 * and sets the error handler they rely on when a window vanishes between two requests. The id that
 * windowOf finds is what placeOf, showsAPicture and shoot take. Pixels fetched from the server end
 * up as 0xRRGGBB words, which writePng and readPng carry to and from files.
 */
#include "x_screen.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <bit>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace zoppel {
namespace {

/// Windows come and go while they are looked at; a request about one that has just gone is no fault of ours.
int ignoreErrors(Display* /*display*/, XErrorEvent* /*error*/) {
    // Xlib ignores this value; what counts is that the handler returns. The default handler prints
    // the error and ends the process. With this one the failed call reports failure through its
    // own result, which the callers test.
    return 0;
}

std::optional<pid_t> processOf(Display* display, Window window) {
    // An atom's number holds for one X server, and the static keeps the one that the first call's
    // display gave.
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::optional<pid_t> process;
    // A window without the property still gives Success, but with format 0 and no items, so the
    // format and the count are tested too. Xlib hands 32-bit items over as C longs, eight bytes
    // apiece on 64-bit Linux, which is why the value is read through an unsigned long.
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        data && format == 32 && count == 1) {
        process = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    }
    if (data) XFree(data);
    return process;
}

// IsViewable asks that the ancestors be mapped as well, so a mapped window in a hidden frame does
// not count. Windows of class InputOnly have no pixels and are passed over.
bool shown(Display* display, Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable &&
           attributes.c_class == InputOutput;
}

/// Looks at the root's children and, where a window manager has framed them, at theirs.
std::optional<Window> find(Display* display, Window parent, pid_t process, int depth) {
    Window root = 0;
    Window grandparent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &grandparent, &children, &count)) return {};
    std::optional<Window> found;
    // XQueryTree lists children from the bottom of the stack upwards, and the first match ends the
    // search. A child is tested before its own children, and those before its next sibling. An
    // empty processOf equals no process, so windows without an id fall out here.
    for (unsigned i = 0; i < count && !found; ++i) {
        if (processOf(display, children[i]) == process && shown(display, children[i])) found = children[i];
        if (!found && depth > 0) found = find(display, children[i], process, depth - 1);
    }
    if (children) XFree(children);
    return found;
}

// Moves one colour's bits down to zero and stretches them to 0..255. With mask 0xf800 a field of
// 31 gives 31 * 255 / 31 = 255, and 16 gives 131. An empty mask has to leave early, as it would
// mean a shift by the full width and a division by zero.
std::uint32_t channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    const auto value = (pixel & mask) >> std::countr_zero(mask);
    return static_cast<std::uint32_t>(value * 255 / (mask >> std::countr_zero(mask)));
}

// XDestroyImage is a macro, so it has no address to give unique_ptr as XCloseDisplay has; this
// wraps it. It frees the pixel data together with the image.
struct Destroy {
    void operator()(XImage* image) const { XDestroyImage(image); }
};

}  // namespace

bool Screenshot::writePng(const std::filesystem::path& file) const {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(pixels.size() * 3);
    for (const std::uint32_t pixel : pixels) {
        // The narrowing casts keep the low byte of each shift: 0x123456 becomes 0x12, 0x34, 0x56.
        // Rows follow one another without padding, hence the stride of width * 3 below.
        rgb.insert(rgb.end(), {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                               static_cast<std::uint8_t>(pixel)});
    }
    return stbi_write_png(file.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
}

std::optional<Screenshot> Screenshot::readPng(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The last argument makes stb convert grey or transparent pictures to three bytes a pixel,
    // whatever the file holds; `channels` receives the file's own count and is not used.
    const std::unique_ptr<stbi_uc, void (*)(void*)> rgb(stbi_load(file.c_str(), &width, &height, &channels, 3),
                                                        stbi_image_free);
    if (!rgb) return {};
    Screenshot shot{.width = width, .height = height, .pixels = {}};
    shot.pixels.resize(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < shot.pixels.size(); ++i) {
        shot.pixels[i] =
            std::uint32_t{rgb.get()[3 * i]} << 16 | std::uint32_t{rgb.get()[3 * i + 1]} << 8 | rgb.get()[3 * i + 2];
    }
    return shot;
}

// A throw from the body still closes the display, since display_ is already built by then.
XScreen::XScreen() : display_(XOpenDisplay(nullptr), XCloseDisplay) {
    if (!display_) throw std::runtime_error("cannot open the X display (is DISPLAY set?)");
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display_.get(), &event, &error, &major, &minor)) {
        throw std::runtime_error("the X display cannot fake input (no XTest)");
    }
    // The handler holds for the whole process, not just for this connection.
    XSetErrorHandler(ignoreErrors);
}

std::optional<XScreen::WindowId> XScreen::windowOf(pid_t process) const {
    return find(display_.get(), DefaultRootWindow(display_.get()), process, 1);
}

Rect XScreen::placeOf(WindowId window) const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_.get(), window, &attributes);
    int x = 0;
    int y = 0;
    Window child = 0;
    // The attributes give a position relative to the parent, which may be a window manager's
    // frame. Translating the window's own corner (0, 0) to the root gives its place on the screen.
    XTranslateCoordinates(display_.get(), window, DefaultRootWindow(display_.get()), 0, 0, &x, &y, &child);
    return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(attributes.width),
            static_cast<double>(attributes.height)};
}

bool XScreen::showsAPicture(WindowId window) const {
    constexpr int kRows = 8;
    Display* display = display_.get();
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
    std::optional<unsigned long> seen;
    for (int row = 0; row < kRows; ++row) {
        // The middle of each of eight equal bands: for a height of 480 the rows are 30, 90 and so
        // on to 450, so the edges are left out.
        const int y = (2 * row + 1) * attributes.height / (2 * kRows);
        const std::unique_ptr<XImage, Destroy> image(
            XGetImage(display, window, 0, y, static_cast<unsigned>(attributes.width), 1, AllPlanes, ZPixmap));
        if (!image) return false;
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image.get(), x, 0);
            // `seen` lives on from row to row, so two rows of different plain colours count as a
            // picture too.
            if (seen && pixel != *seen) return true;
            seen = pixel;
        }
    }
    return false;
}

std::optional<Screenshot> XScreen::shoot(WindowId window) const {
    Display* display = display_.get();
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return {};
    // For a window, XGetImage wants the rectangle to lie within the screen. One that hangs over
    // the edge is refused, which gives null and so no screenshot.
    const std::unique_ptr<XImage, Destroy> image(
        XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap));
    if (!image) return {};

    Screenshot shot{.width = image->width, .height = image->height, .pixels = {}};
    shot.pixels.resize(static_cast<std::size_t>(shot.width) * shot.height);
    // With this layout a source word already is 0xRRGGBB on a little-endian machine, and rows can
    // be copied without a call to XGetPixel for each pixel.
    const bool plain = image->bits_per_pixel == 32 && image->red_mask == 0xff0000 && image->green_mask == 0xff00 &&
                       image->blue_mask == 0xff && image->byte_order == LSBFirst;
    for (int y = 0; y < shot.height; ++y) {
        std::uint32_t* row = &shot.pixels[static_cast<std::size_t>(y) * shot.width];
        if (plain) {
            // Rows are stepped by bytes_per_line, since the server's rows may be padded beyond
            // width * 4. The mask below clears the top byte, which has no defined content.
            const auto* source = reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line);
            for (int x = 0; x < shot.width; ++x) row[x] = source[x] & 0xffffff;
            continue;
        }
        for (int x = 0; x < shot.width; ++x) {
            const unsigned long pixel = XGetPixel(image.get(), x, y);
            row[x] = channel(pixel, image->red_mask) << 16 | channel(pixel, image->green_mask) << 8 |
                     channel(pixel, image->blue_mask);
        }
    }
    return shot;
}

void XScreen::click(Point onScreen) const {
    using namespace std::chrono_literals;
    Display* display = display_.get();
    // Screen -1 stands for the one the pointer is on. Fractions are cut off, so 10.9 presses at
    // 10.
    XTestFakeMotionEvent(display, -1, static_cast<int>(onScreen.x), static_cast<int>(onScreen.y), CurrentTime);
    // Without a flush before each pause the requests could wait in Xlib's buffer and reach the
    // server together, with no time between move, press and release. The two pauses hold the
    // caller for at least 150 ms.
    XFlush(display);
    std::this_thread::sleep_for(60ms);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    std::this_thread::sleep_for(90ms);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

}  // namespace zoppel
