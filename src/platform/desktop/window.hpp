#pragma once

#include <SDL.h>

#include <memory>

#include "runtime/geometry.hpp"

namespace zoppel {

template <class T>
using SdlPointer = std::unique_ptr<T, void (*)(T*)>;

/// Throws what SDL has to say about why that could not be done.
[[noreturn]] void sdlFailed(const char* what);

/// Blending for pictures whose pixels are premultiplied by their opacity. Smoothed between a picture's edge and the
/// clear pixels around it in its atlas, such pixels fade out without darkening, as straight ones would.
SDL_BlendMode premultipliedBlending();

/// SDL itself, and its one window. Making it throws when there is no display.
class Window {
public:
    static constexpr Point kStartSize{1200, 720};

    Window();

    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_.get(); }
    /// In the units of mouse events; a high-DPI window has more pixels than that.
    [[nodiscard]] Point size() const;
    [[nodiscard]] bool minimised() const;

    void setIcon(SDL_Surface& icon);
    void showPointer(bool shown, bool asHand);

private:
    struct Library {
        Library();
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() { SDL_Quit(); }
    };

    Library library_;
    SdlPointer<SDL_Window> window_{nullptr, SDL_DestroyWindow};
    SdlPointer<SDL_Renderer> renderer_{nullptr, SDL_DestroyRenderer};
    SdlPointer<SDL_Cursor> hand_{nullptr, SDL_FreeCursor};
};

}  // namespace zoppel
