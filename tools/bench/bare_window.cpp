// The least that a window can do: what the game's first picture is held against. It opens a window of the game's
// start size the way the game does, shows one texture of made-up pixels and waits until it is closed.

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/desktop/window.hpp"

namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

int failed(const char* what) {
    std::fprintf(stderr, "zoppel-bench-bare-window: %s (%s)\n", what, SDL_GetError());
    return 1;
}

/// Soft stripes of colour, so that the picture cannot be mistaken for an empty window.
std::vector<std::uint32_t> stripes(int width, int height) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto red = static_cast<std::uint32_t>(255 * x / width);
            const auto green = static_cast<std::uint32_t>(255 * y / height);
            const auto blue = static_cast<std::uint32_t>((x + y) / 8 % 2 ? 224 : 96);
            pixels[static_cast<std::size_t>(y) * width + x] = 0xff000000 | red << 16 | green << 8 | blue;
        }
    }
    return pixels;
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
