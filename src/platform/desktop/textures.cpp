#include "platform/desktop/textures.hpp"

#include <algorithm>
#include <utility>

#include "platform/common/art_files.hpp"

namespace zoppel {
namespace {

SdlPointer<SDL_Texture> makeTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height) {
    SdlPointer<SDL_Texture> texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height),
                                    SDL_DestroyTexture);
    if (!texture) sdlFailed("cannot hold the pictures");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

/// Pictures are made from textures through this small one, a piece at a time: the driver holds on to what has been
/// drawn into for as long as the renderer lives.
constexpr int kPieceSize = 256;

}  // namespace

std::vector<std::uint32_t> Textures::read(SDL_Texture* texture, const SDL_Rect& source, int width, int height) {
    if (!piece_) piece_ = makeTexture(renderer_, SDL_TEXTUREACCESS_TARGET, kPieceSize, kPieceSize);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, piece_.get()) != 0) sdlFailed("cannot draw into a picture");
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const SDL_Rect into{0, 0, width, height};
    SDL_RenderCopy(renderer_, texture, &source, &into);
    const int read = SDL_RenderReadPixels(renderer_, &into, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, before);
    if (read != 0) sdlFailed("cannot read a picture");
    return pixels;
}

SdlPointer<SDL_Texture> Textures::halve(SDL_Texture* whole, const Atlas& page) {
    // Drawn at half the size, with smoothing, every pixel is the mean of four.
    const int width = page.width / 2;
    const int height = page.height / 2;
    SdlPointer<SDL_Texture> half = makeTexture(renderer_, SDL_TEXTUREACCESS_STATIC, width, height);
    for (int y = 0; y < height; y += kPieceSize) {
        for (int x = 0; x < width; x += kPieceSize) {
            const SDL_Rect piece{x, y, std::min(kPieceSize, width - x), std::min(kPieceSize, height - y)};
            const SDL_Rect source{2 * x, 2 * y, 2 * piece.w, 2 * piece.h};
            const std::vector<std::uint32_t> pixels = read(whole, source, piece.w, piece.h);
            SDL_UpdateTexture(half.get(), &piece, pixels.data(), piece.w * 4);
        }
    }
    return half;
}

bool shows(const Mark& mark, const Rect& view) {
    return mark.transform.around(mark.sprite->extent).meets(view);
}

Textures::Textures(std::filesystem::path folder, const ArtLibrary& art)
    : folder_(std::move(folder)), art_(art), slots_(art.atlases().size()) {}

void Textures::attach(SDL_Renderer* renderer) {
    renderer_ = renderer;
}

void Textures::detach() {
    for (Slot& slot : slots_) slot = {};
    piece_.reset();
    speck_.reset();
    renderer_ = nullptr;
}

void Textures::prepare(const DrawList& list, const Rect& view) {
    for (Slot& slot : slots_) slot.wanted = slot.inView = false;
    if (asked_) slots_[static_cast<std::size_t>(*asked_)].wanted = true;
    for (const Mark& mark : list.marks) {
        if (!mark.sprite) continue;
        Slot& slot = slots_[static_cast<std::size_t>(mark.sprite->atlas)];
        slot.wanted = true;
        slot.inView = slot.inView || shows(mark, view);
    }
    // The old scene's textures go before any of the new one's are decoded. The halved copies are made again for
    // what the new scene draws small.
    if (std::exchange(scene_, list.scene) != list.scene) {
        for (Slot& slot : slots_) {
            slot.halved.reset();
            if (!slot.wanted) slot.whole.reset();
        }
        letGoOfDropped();
    }
    decodeNext();
}

void Textures::letGoOfDropped() {
    // The drawing driver frees the textures of the last picture only once it draws with another: an unseen speck.
    if (!renderer_) return;
    if (!speck_) {
        speck_ = makeTexture(renderer_, SDL_TEXTUREACCESS_STATIC, 1, 1);
        const std::uint32_t clear = 0;
        SDL_UpdateTexture(speck_.get(), nullptr, &clear, 4);
    }
    const SDL_Rect speck{0, 0, 1, 1};
    SDL_RenderCopy(renderer_, speck_.get(), nullptr, &speck);
    SDL_RenderFlush(renderer_);
}

void Textures::keepDecoding() {
    if (decoding_.valid() && decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        finishDecoding();
    }
    decodeNext();
}

void Textures::startDecoding(int atlas) {
    decoding_ = std::async(std::launch::async, [this, atlas] {
        return Decoded{atlas, loadAtlas(folder_, this->atlas(atlas), Alpha::Straight)};
    });
}

void Textures::decodeNext() {
    if (decoding_.valid()) return;
    // What is in view first; and the largest first, while the most memory is free.
    const auto urgency = [this](int index) {
        const Atlas& page = atlas(index);
        return std::pair(slots_[static_cast<std::size_t>(index)].inView, page.width * page.height);
    };
    std::optional<int> next;
    for (int index = 0; index < static_cast<int>(slots_.size()); ++index) {
        const Slot& slot = slots_[static_cast<std::size_t>(index)];
        if (slot.wanted && !slot.whole && (!next || urgency(index) > urgency(*next))) next = index;
    }
    if (next) startDecoding(*next);
}

void Textures::finishDecoding() {
    const Decoded decoded = decoding_.get();
    Slot& slot = slots_[static_cast<std::size_t>(decoded.atlas)];
    if (!slot.wanted || !renderer_) return;
    const Atlas& page = atlas(decoded.atlas);
    slot.whole = makeTexture(renderer_, SDL_TEXTUREACCESS_STATIC, page.width, page.height);
    SDL_UpdateTexture(slot.whole.get(), nullptr, decoded.pixels.data(), page.width * 4);
}

SDL_Texture* Textures::get(int index, bool halved) {
    Slot& slot = slots_[static_cast<std::size_t>(index)];
    while (!slot.whole) {
        if (!decoding_.valid()) startDecoding(index);
        finishDecoding();
    }
    if (!halved) return slot.whole.get();
    if (!slot.halved) slot.halved = halve(slot.whole.get(), atlas(index));
    return slot.halved.get();
}

void Textures::dropHalved() {
    for (Slot& slot : slots_) slot.halved.reset();
}

std::optional<std::vector<std::uint32_t>> Textures::read(const Sprite& sprite) {
    const Slot& slot = slots_[static_cast<std::size_t>(sprite.atlas)];
    if (!slot.whole || !renderer_) {
        asked_ = sprite.atlas;
        return std::nullopt;
    }
    asked_.reset();
    const SDL_Rect source{static_cast<int>(sprite.source.x), static_cast<int>(sprite.source.y),
                          static_cast<int>(sprite.source.width), static_cast<int>(sprite.source.height)};
    if (source.w > kPieceSize || source.h > kPieceSize) return std::vector<std::uint32_t>{};
    return read(slot.whole.get(), source, source.w, source.h);
}

}  // namespace zoppel
