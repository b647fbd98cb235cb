// The least that a window can do: what the game's first picture is held against. It opens a window of the game's
// start size the way the game does, shows one texture of made-up pixels and waits until it is closed.

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/stripes.hpp"
#include "platform/desktop/window.hpp"

namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

int failed(const char* what) {
    std::fprintf(stderr, "zoppel-bench-bare-window: %s (%s)\n", what, SDL_GetError());
    return 1;
}

}  // namespace

int main() {
    // As the game asks for it: the X11 driver, and a renderer that waits for the screen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return failed("there is no display");

    const int width = static_cast<int>(zoppel::Window::kStartSize.x);
    const int height = static_cast<int>(zoppel::Window::kStartSize.y);
    const Owned<SDL_Window> window(SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                    width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                                   SDL_DestroyWindow);
    if (!window) return failed("cannot open a window");
    const Owned<SDL_Renderer> renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC),
                                       SDL_DestroyRenderer);
    if (!renderer) return failed("cannot draw in the window");

    const Owned<SDL_Texture> texture(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height),
        SDL_DestroyTexture);
    if (!texture) return failed("cannot make a texture");
    const std::vector<std::uint32_t> pixels = stripes(width, height);
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * 4);

    for (bool shown = false;;) {
        if (!shown) {
            SDL_RenderClear(renderer.get());
            SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
            SDL_RenderPresent(renderer.get());
            shown = true;
        }
        SDL_Event event;
        if (!SDL_WaitEvent(&event) || event.type == SDL_QUIT) break;
        if (event.type == SDL_WINDOWEVENT) shown = false;
    }
    SDL_Quit();
    return 0;
}
