#pragma once

#include <filesystem>
#include <future>
#include <vector>

#include "platform/desktop/window.hpp"
#include "runtime/draw_list.hpp"

namespace zoppel {

/// The atlases that the scene on show needs. They are decoded side by side, off the main thread.
class Textures {
public:
    Textures(std::filesystem::path folder, const ArtLibrary& art);

    /// Starts on the atlases that the list needs. When the scene has changed, it first drops all others.
    void prepare(const DrawList& list);
    /// Waits for a prepared atlas. A picture that is drawn small looks smoother from the one of half the size.
    SDL_Texture* get(SDL_Renderer* renderer, int atlas, bool halved);
    /// Textures must go before their renderer does.
    void clear() { slots_.clear(); }

    [[nodiscard]] const Atlas& atlas(int index) const { return art_.atlases()[static_cast<std::size_t>(index)]; }

private:
    struct Pixels {
        std::vector<std::uint32_t> whole;
        std::vector<std::uint32_t> halved;
    };
    struct Slot {
        std::future<Pixels> decoding;
        SdlPointer<SDL_Texture> whole{nullptr, SDL_DestroyTexture};
        SdlPointer<SDL_Texture> halved{nullptr, SDL_DestroyTexture};
    };

    std::filesystem::path folder_;
    const ArtLibrary& art_;
    std::vector<Slot> slots_;
    int scene_ = 0;
};

}  // namespace zoppel
