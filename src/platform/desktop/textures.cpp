#include "platform/desktop/textures.hpp"

#include <utility>

#include "platform/common/art_files.hpp"

namespace zoppel {
namespace {

/// The mean of two pixels, all four channels at once.
std::uint32_t mean(std::uint32_t a, std::uint32_t b) {
    return (a | b) - (((a ^ b) & 0xfefefefe) >> 1);
}

std::vector<std::uint32_t> halve(const std::vector<std::uint32_t>& pixels, const Atlas& atlas) {
    const auto width = static_cast<std::size_t>(atlas.width);
    std::vector<std::uint32_t> half;
    half.reserve(pixels.size() / 4);
    for (std::size_t row = 0; row < pixels.size(); row += 2 * width) {
        for (std::size_t i = row; i < row + width; i += 2) {
            half.push_back(mean(mean(pixels[i], pixels[i + 1]), mean(pixels[i + width], pixels[i + width + 1])));
        }
    }
    return half;
}

SDL_Texture* upload(SDL_Renderer* renderer, const std::vector<std::uint32_t>& pixels, int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) sdlFailed("cannot hold the pictures");
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

Textures::Textures(std::filesystem::path folder, const ArtLibrary& art)
    : folder_(std::move(folder)), art_(art), slots_(art.atlases().size()) {}

void Textures::prepare(const DrawList& list) {
    std::vector<bool> needed(slots_.size());
    for (const Mark& mark : list.marks) {
        if (mark.sprite) needed[static_cast<std::size_t>(mark.sprite->atlas)] = true;
    }
    if (std::exchange(scene_, list.scene) != list.scene) {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (!needed[i]) slots_[i] = {};
        }
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (!needed[i] || slot.whole || slot.decoding.valid()) continue;
        slot.decoding = std::async(std::launch::async, [this, &page = art_.atlases()[i]] {
            Pixels pixels{loadAtlas(folder_, page, Alpha::Straight)};
            pixels.halved = halve(pixels.whole, page);
            return pixels;
        });
    }
}

SDL_Texture* Textures::get(SDL_Renderer* renderer, int index, bool halved) {
    Slot& slot = slots_[static_cast<std::size_t>(index)];
    if (slot.decoding.valid()) {
        const Pixels pixels = slot.decoding.get();
        const Atlas& page = atlas(index);
        slot.whole.reset(upload(renderer, pixels.whole, page.width, page.height));
        slot.halved.reset(upload(renderer, pixels.halved, page.width / 2, page.height / 2));
    }
    return (halved ? slot.halved : slot.whole).get();
}

}  // namespace zoppel
