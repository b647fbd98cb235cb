/*
 * Opens a window with its renderer, and turns SDL's failures to do so into exceptions. `library_`
 * is the first member, so SDL is started before the window is made and shut down only after the
 * cursor, the renderer and the window are gone. The window and the renderer must succeed, but the
 * hand cursor may be missing.
 */
#include "platform/desktop/window.hpp"

#include <stdexcept>
#include <string>

namespace zoppel {

void sdlFailed(const char* what) {
    throw std::runtime_error(std::string(what) + " (" + SDL_GetError() + ")");
}

SDL_BlendMode premultipliedBlending() {
    // A channel becomes source + destination * (1 - source alpha): white at half opacity, stored
    // as 0.5, over a grey of 0.4 gives 0.5 + 0.2 = 0.7.
    static const SDL_BlendMode kPremultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return kPremultiplied;
}

Window::Library::Library() {
    // Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The first finger on a touch screen is the mouse; further fingers are not heard.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) sdlFailed("there is no display to open a window on");
}

Window::Window() {
    Point size = kStartSize;
    // The size only ever shrinks, by one factor for both sides: in a room of 960 by 720 that is
    // the least of 1, 0.8 and 1, which gives 960 by 576. If the bounds cannot be had, it stays as
    // it is.
    if (SDL_Rect room{}; SDL_GetDisplayUsableBounds(0, &room) == 0) {
        size = size * std::min({1.0, room.w / size.x, room.h / size.y});
    }
    window_.reset(SDL_CreateWindow("Zoppel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                                   static_cast<int>(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) sdlFailed("cannot open a window");
    SDL_SetWindowMinimumSize(window_.get(), 400, 240);

    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) sdlFailed("cannot draw in the window");
    hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
}

Point Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {width, height};
}

bool Window::minimised() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::setIcon(SDL_Surface& icon) {
    SDL_SetWindowIcon(window_.get(), &icon);
}

void Window::showPointer(bool shown, bool asHand) {
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
    // Where the system gave no hand cursor, the default one stands in for it.
    SDL_Cursor* wanted = asHand && hand_ ? hand_.get() : SDL_GetDefaultCursor();
    if (wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

}  // namespace zoppel
