#include "platform/desktop/textures.hpp"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <tuple>
#include <utility>

#include "platform/common/art_files.hpp"

namespace zoppel {
namespace {

SdlPointer<SDL_Texture> makeTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height) {
    SdlPointer<SDL_Texture> texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height),
                                    SDL_DestroyTexture);
    if (!texture) sdlFailed("cannot hold the pictures");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture.get(), premultipliedBlending());
    return texture;
}

/// Pictures are made from textures through this small one, a piece at a time: the driver holds on to what has been
/// drawn into for as long as the renderer lives.
constexpr int kPieceSize = 256;
/// A texture smaller than its atlas is made in steps of this share of its size: pictures start on a grid of four
/// pixels in their atlas, and so on whole texels in it, and one that sways a little does not have it decoded again.
constexpr double kScaleSteps = 4;
/// A picture no larger than this each way, in its atlas's pixels, is small enough to have a close-up of its own.
constexpr int kLargestCloseUp = 256;
/// What a close-up holds around its picture, in the atlas's pixels: as far as smoothing reaches at its edge.
constexpr int kCloseUpMargin = 2;

/// Each close-up costs a decoding of its whole atlas: past this many in a scene, the atlas is decoded larger instead.
constexpr std::size_t kMostCloseUps = 4;

bool small(const Sprite& sprite) {
    return sprite.source.width <= kLargestCloseUp && sprite.source.height <= kLargestCloseUp;
}

int scaled(int pixels, double scale) {
    return static_cast<int>(std::lround(pixels * scale));
}

}  // namespace

double Textures::Slot::scaleToHold() const {
    if (scale > 0 && largeEnough()) return scale;
    return needed > 0 ? std::min(1.0, std::ceil(needed * kScaleSteps) / kScaleSteps) : 1;
}

std::vector<std::uint32_t> Textures::read(SDL_Texture* texture, const SDL_Rect& source, int width, int height) {
    if (!piece_) piece_ = makeTexture(renderer_, SDL_TEXTUREACCESS_TARGET, kPieceSize, kPieceSize);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, piece_.get()) != 0) sdlFailed("cannot draw into a picture");
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const SDL_Rect into{0, 0, width, height};
    SDL_RenderCopy(renderer_, texture, &source, &into);
    const int read = SDL_RenderReadPixels(renderer_, &into, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, premultipliedBlending());
    SDL_SetRenderTarget(renderer_, before);
    if (read != 0) sdlFailed("cannot read a picture");
    return pixels;
}

SdlPointer<SDL_Texture> Textures::halve(const Slot& slot, const Atlas& page) {
    // Drawn at half the atlas's size, with smoothing, every pixel is the mean of those it stands for.
    const int width = page.width / 2;
    const int height = page.height / 2;
    const double from = 2 * slot.scale;
    SdlPointer<SDL_Texture> half = makeTexture(renderer_, SDL_TEXTUREACCESS_STATIC, width, height);
    for (int y = 0; y < height; y += kPieceSize) {
        for (int x = 0; x < width; x += kPieceSize) {
            const SDL_Rect piece{x, y, std::min(kPieceSize, width - x), std::min(kPieceSize, height - y)};
            const SDL_Rect source{scaled(x, from), scaled(y, from), scaled(piece.w, from), scaled(piece.h, from)};
            const std::vector<std::uint32_t> pixels = read(slot.whole.get(), source, piece.w, piece.h);
            SDL_UpdateTexture(half.get(), &piece, pixels.data(), piece.w * 4);
        }
    }
    return half;
}

bool shows(const Mark& mark, const Rect& view) {
    return mark.transform.around(mark.sprite->extent).meets(view);
}

Textures::Textures(std::filesystem::path folder, const ArtLibrary& art)
    : folder_(std::move(folder)), art_(art), slots_(art.atlases().size()) {
    // Decoded atlases are large and short-lived: their memory should go straight back to the system.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

void Textures::attach(SDL_Renderer* renderer) {
    renderer_ = renderer;
}

void Textures::detach() {
    // How large the scene draws each atlas, and holds it, stays known, so that the textures of a renderer to come are
    // made as large.
    for (Slot& slot : slots_) slot = {.needed = slot.needed, .scale = slot.scale};
    piece_.reset();
    speck_.reset();
    renderer_ = nullptr;
}

double Textures::pixelsAUnit(const Rect& view) const {
    int width = static_cast<int>(Window::kStartSize.x);
    int height = 0;
    // Before the window is there, it is as large as it opens.
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &width, &height);
    return width / view.width;
}

double Textures::scaleFor(const Sprite& sprite, double scale, double pixelsAUnit) {
    const double texelsAUnit = sprite.source.width / sprite.extent.width;
    return std::min(1.0, pixelsAUnit * std::max(1.0, scale) / texelsAUnit);
}

void Textures::wantCloseUp(Slot& slot, const Sprite& sprite) {
    if (std::any_of(slot.closeUps.begin(), slot.closeUps.end(),
                    [&](const CloseUp& closeUp) { return closeUp.sprite == &sprite; }))
        return;
    const Atlas& page = atlas(sprite.atlas);
    const int left = std::max(0, static_cast<int>(sprite.source.x) - kCloseUpMargin);
    const int top = std::max(0, static_cast<int>(sprite.source.y) - kCloseUpMargin);
    const int right = std::min(page.width, static_cast<int>(sprite.source.right()) + kCloseUpMargin);
    const int bottom = std::min(page.height, static_cast<int>(sprite.source.bottom()) + kCloseUpMargin);
    slot.closeUps.push_back({.sprite = &sprite, .box = {left, top, right - left, bottom - top}});
}

bool Textures::prepare(const DrawList& list, const Rect& view) {
    const bool newScene = std::exchange(scene_, list.scene) != list.scene;
    for (Slot& slot : slots_) {
        slot.wanted = slot.inView = false;
        if (!newScene) continue;
        slot.needed = 0;
        slot.closeUps.clear();
    }
    if (asked_) slots_[static_cast<std::size_t>(*asked_)].wanted = true;
    const double pixels = pixelsAUnit(view);
    // A small picture drawn larger than the rest of its atlas comes from a close-up of its own. An atlas that shows
    // nothing else, such as the lettering, or too many such, is held as large as they are drawn.
    std::vector<std::vector<std::pair<const Sprite*, double>>> enlarged(slots_.size());
    for (const Mark& mark : list.marks) {
        if (!mark.sprite) continue;
        const Sprite& sprite = *mark.sprite;
        Slot& slot = slots_[static_cast<std::size_t>(sprite.atlas)];
        const bool inView = shows(mark, view);
        slot.wanted = true;
        slot.inView = slot.inView || inView;
        const double needed = scaleFor(sprite, mark.transform.scale(), pixels);
        if (!small(sprite) || mark.transform.scale() <= 1) {
            slot.needed = std::max(slot.needed, needed);
        } else if (inView) {
            enlarged[static_cast<std::size_t>(sprite.atlas)].emplace_back(&sprite, needed);
        }
    }
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        Slot& slot = slots_[index];
        auto& closer = enlarged[index];
        if (closer.empty()) continue;
        if (slot.needed > 0) {
            std::erase_if(closer, [&](const auto& seen) { return seen.second <= slot.scaleToHold() * kLargerAllowed; });
            std::set<const Sprite*> closeUps;
            for (const CloseUp& closeUp : slot.closeUps) closeUps.insert(closeUp.sprite);
            for (const auto& [sprite, needed] : closer) closeUps.insert(sprite);
            if (closeUps.size() <= kMostCloseUps) continue;
        }
        for (const auto& [sprite, needed] : closer) slot.needed = std::max(slot.needed, needed);
        closer.clear();
    }
    // The old scene's textures go before any of the new one's are decoded. The halved copies are made again for
    // what the new scene draws small.
    if (newScene) {
        for (Slot& slot : slots_) {
            slot.growing = false;
            slot.halved.reset();
            // One that the new scene draws larger than its texture is decoded again, the largest first.
            if (!slot.wanted || !slot.largeEnough()) slot.whole.reset();
            if (!slot.wanted) slot.scale = 0;
        }
        letGoOfDropped();
    }
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        for (const auto& [sprite, needed] : enlarged[index]) wantCloseUp(slots_[index], *sprite);
    }
    decodeNext();
    return std::exchange(grown_, false);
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
    std::vector<int> atlases{atlas};
    // Before there is a window, all that its first picture shows is decoded at once while it opens.
    if (!renderer_) {
        for (int other = 0; other < static_cast<int>(slots_.size()); ++other) {
            const Slot& slot = slots_[static_cast<std::size_t>(other)];
            if (other != atlas && slot.wanted && slot.inView && !slot.enough()) atlases.push_back(other);
        }
    }
    std::vector<Decoded> sizes;
    for (const int index : atlases) {
        Slot& slot = slots_[static_cast<std::size_t>(index)];
        // One that the scene draws larger than its texture goes before it is decoded again, so that the two are
        // never held at once; where the scene draws it meanwhile, it waits for it.
        if (slot.whole) {
            slot.whole.reset();
            slot.halved.reset();
            slot.growing = true;
            letGoOfDropped();
        }
        const double scale = slot.scaleToHold();
        const Atlas& page = this->atlas(index);
        sizes.push_back(
            {index, scale, std::max(1, scaled(page.width, scale)), std::max(1, scaled(page.height, scale))});
    }
    decoding_ = std::async(std::launch::async, [this, sizes = std::move(sizes)]() mutable {
        const auto decode = [this](Decoded& decoded) {
            decoded.pixels =
                loadAtlas(folder_, this->atlas(decoded.atlas), Alpha::Premultiplied, decoded.width, decoded.height);
        };
        std::vector<std::future<void>> others;
        for (auto other = sizes.begin() + 1; other != sizes.end(); ++other) {
            others.push_back(std::async(std::launch::async, decode, std::ref(*other)));
        }
        decode(sizes.front());
        for (std::future<void>& other : others) other.get();
        return std::move(sizes);
    });
}

void Textures::startDecoding(int atlas, const CloseUp& closeUp) {
    decoding_ = std::async(std::launch::async, [this, atlas, sprite = closeUp.sprite, box = closeUp.box] {
        return std::vector<Decoded>{
            {atlas, 1, box.w, box.h,
             loadAtlasBox(folder_, this->atlas(atlas), Alpha::Premultiplied, box.x, box.y, box.w, box.h), sprite}};
    });
}

void Textures::decodeNext() {
    if (decoding_.valid()) return;
    // What is in view first, then what is not there at all; and the largest first, while the most memory is free.
    const auto urgency = [this](int index) {
        const Atlas& page = atlas(index);
        const Slot& slot = slots_[static_cast<std::size_t>(index)];
        return std::tuple(slot.inView, !slot.whole, page.width * page.height);
    };
    std::optional<int> next;
    for (int index = 0; index < static_cast<int>(slots_.size()); ++index) {
        const Slot& slot = slots_[static_cast<std::size_t>(index)];
        if (slot.wanted && !slot.enough() && (!next || urgency(index) > urgency(*next))) next = index;
    }
    if (next) return startDecoding(*next);
    // Close-ups come once every atlas that the scene needs is there.
    for (int index = 0; index < static_cast<int>(slots_.size()); ++index) {
        const Slot& slot = slots_[static_cast<std::size_t>(index)];
        for (const CloseUp& closeUp : slot.closeUps) {
            if (slot.wanted && !closeUp.texture) return startDecoding(index, closeUp);
        }
    }
}

void Textures::finishDecoding() {
    for (const Decoded& decoded : decoding_.get()) {
        Slot& slot = slots_[static_cast<std::size_t>(decoded.atlas)];
        if (!slot.wanted || !renderer_) continue;
        if (decoded.closeUp) {
            const auto closeUp = std::find_if(slot.closeUps.begin(), slot.closeUps.end(),
                                              [&](const CloseUp& c) { return c.sprite == decoded.closeUp; });
            if (closeUp == slot.closeUps.end()) continue;
            closeUp->texture = makeTexture(renderer_, SDL_TEXTUREACCESS_STATIC, decoded.width, decoded.height);
            SDL_UpdateTexture(closeUp->texture.get(), nullptr, decoded.pixels.data(), decoded.width * 4);
            continue;
        }
        slot.whole = makeTexture(renderer_, SDL_TEXTUREACCESS_STATIC, decoded.width, decoded.height);
        slot.scale = decoded.scale;
        grown_ = grown_ || std::exchange(slot.growing, false);
        SDL_UpdateTexture(slot.whole.get(), nullptr, decoded.pixels.data(), decoded.width * 4);
    }
}

Textures::Source Textures::get(const Sprite& sprite, bool halved) {
    Slot& slot = slots_[static_cast<std::size_t>(sprite.atlas)];
    while (!slot.whole) {
        if (!decoding_.valid()) startDecoding(sprite.atlas);
        finishDecoding();
    }
    const Rect& source = sprite.source;
    const auto within = [&](SDL_Texture* texture, const SDL_Rect& box) {
        return Source{
            texture,
            {(source.x - box.x) / box.w, (source.y - box.y) / box.h, source.width / box.w, source.height / box.h}};
    };
    // A close-up is waited for as an atlas is.
    for (CloseUp& closeUp : slot.closeUps) {
        if (halved || closeUp.sprite != &sprite) continue;
        while (!closeUp.texture) {
            if (!decoding_.valid()) startDecoding(sprite.atlas, closeUp);
            finishDecoding();
        }
        return within(closeUp.texture.get(), closeUp.box);
    }
    const Atlas& page = atlas(sprite.atlas);
    const SDL_Rect all{0, 0, page.width, page.height};
    // A texture at half its atlas's size or less is as small as a halved copy would be.
    if (!halved || slot.scale <= 0.5) return within(slot.whole.get(), all);
    if (!slot.halved) slot.halved = halve(slot, page);
    return within(slot.halved.get(), all);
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
    const int width = static_cast<int>(sprite.source.width);
    const int height = static_cast<int>(sprite.source.height);
    if (width > kPieceSize || height > kPieceSize) return std::vector<std::uint32_t>{};
    // Read at the sprite's own size from a texture that may be smaller.
    const SDL_Rect source{scaled(static_cast<int>(sprite.source.x), slot.scale),
                          scaled(static_cast<int>(sprite.source.y), slot.scale), scaled(width, slot.scale),
                          scaled(height, slot.scale)};
    return read(slot.whole.get(), source, width, height);
}

}  // namespace zoppel
