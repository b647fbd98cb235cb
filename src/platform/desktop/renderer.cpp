#include "platform/desktop/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace zoppel {
namespace {

/// With more of a texture's pixels than this to one of the window's, smoothing starts to skip some.
constexpr double kMostTexelsToAPixel = 2.1;

}  // namespace

bool Renderer::present(const DrawList& list, const Rect& view, bool again) {
    if (textures_.prepare(list, view)) layers_.forget();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const Point pixels{static_cast<double>(width), static_cast<double>(height)};
    const Transform toPixels = Transform::mapping(view, {0, 0, pixels.x, pixels.y});
    if (!composes_) {
        paintFromScratch(list, toPixels, view);
        return true;
    }

    const Backdrop::Plan& plan = layers_.plan(list, view, pixels, again);
    letGoOfUnheld(plan);
    if (plan.repaint.empty()) {
        textures_.keepDecoding();
        return false;
    }
    // A frame that is painted whole is painted straight into the window: keeping it as well would cost a copy of
    // the whole window, and the first picture would wait for the kept frame to be made. The kept frame is then
    // stale, and is painted whole when regions follow.
    const Rect canvas{0, 0, pixels.x, pixels.y};
    const bool straight = plan.repaint.size() == 1 && plan.repaint.front() == canvas;
    if ((!straight && !frame_.makeFor(renderer_, width, height, SDL_BLENDMODE_NONE)) ||
        (plan.compose && !compose(list, plan, toPixels, view, width, height)) ||
        SDL_SetRenderTarget(renderer_, straight ? nullptr : frame_.picture.get()) != 0) {
        // Without pictures of its own, the window is painted from scratch.
        layers_.forget();
        paintFromScratch(list, toPixels, view);
        return true;
    }
    if (straight || std::exchange(frameStale_, false)) {
        repaint(list, plan, toPixels, view, canvas);
        frameStale_ = straight;
    } else {
        for (const Rect& region : plan.repaint) repaint(list, plan, toPixels, view, region);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (!straight) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_.picture.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
    textures_.keepDecoding();
    return true;
}

void Renderer::letGoOfUnheld(const Backdrop::Plan& plan) {
    using Layer = Backdrop::Plan::Layer;
    for (auto [picture, layer] : {std::pair{&backdrop_, Layer::kBackdrop}, std::pair{&middle_, Layer::kMiddle},
                                  std::pair{&foreground_, Layer::kForeground}}) {
        if (!plan.has(layer)) picture->letGo(renderer_);
    }
}

void Renderer::paintFromScratch(const DrawList& list, const Transform& toPixels, const Rect& view) {
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
    SDL_RenderClear(renderer_);
    drawMarks(list, toPixels, view, [](std::size_t) { return true; });
    SDL_RenderPresent(renderer_);
    textures_.keepDecoding();
}

void Renderer::repaint(const DrawList& list, const Backdrop::Plan& plan, const Transform& toPixels, const Rect& view,
                       const Rect& region) {
    using Layer = Backdrop::Plan::Layer;
    const SDL_Rect box{static_cast<int>(region.x), static_cast<int>(region.y), static_cast<int>(region.width),
                       static_cast<int>(region.height)};
    SDL_RenderSetClipRect(renderer_, &box);
    if (plan.has(Layer::kBackdrop)) {
        // The backdrop is opaque and covers the window: nothing need be cleared under it, nor blended with it.
        SDL_RenderCopy(renderer_, backdrop_.picture.get(), &box, &box);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
        SDL_RenderFillRect(renderer_, &box);
    }
    // What moves, with the middle layer in its place among it.
    const auto moving = [&](bool under) {
        return [&, under](std::size_t mark) {
            return (mark < plan.middleAt) == under && plan.layerOf(mark) == Layer::kMoving && plan.meets(mark, region);
        };
    };
    drawMarks(list, toPixels, view, moving(true));
    if (plan.has(Layer::kMiddle)) lay(middle_, box);
    drawMarks(list, toPixels, view, moving(false));
    if (plan.has(Layer::kForeground)) lay(foreground_, box);
}

void Renderer::lay(const Picture& layer, const SDL_Rect& region) {
    if (SDL_Rect part{}; SDL_IntersectRect(&layer.box, &region, &part)) {
        const SDL_Rect from{part.x - layer.box.x, part.y - layer.box.y, part.w, part.h};
        SDL_RenderCopy(renderer_, layer.picture.get(), &from, &part);
    }
}

void Renderer::Picture::letGo(SDL_Renderer* renderer) {
    if (!picture) return;
    // The drawing driver keeps the textures that a picture was last drawn from as long as it keeps the picture, which
    // may be past its destruction: so a scene's atlases outlived it, 11 MB of them. Drawn into once more, with no
    // texture, the picture lets go of them.
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, picture.get()) == 0) {
        const SDL_Rect speck{0, 0, 1, 1};
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderFillRect(renderer, &speck);
        SDL_SetRenderTarget(renderer, target);
        SDL_RenderFlush(renderer);
    }
    picture.reset();
}

bool Renderer::Picture::makeFor(SDL_Renderer* renderer, int width, int height, SDL_BlendMode blending, bool larger) {
    int hasWidth = 0;
    int hasHeight = 0;
    if (picture) SDL_QueryTexture(picture.get(), nullptr, nullptr, &hasWidth, &hasHeight);
    if (picture && (larger ? hasWidth >= width && hasHeight >= height : hasWidth == width && hasHeight == height))
        return true;
    picture.reset();
    if (!SDL_RenderTargetSupported(renderer)) return false;
    picture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!picture || SDL_SetTextureBlendMode(picture.get(), blending) != 0) return false;
    // Pixel for pixel onto the window.
    SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeNearest);
    return true;
}

bool Renderer::compose(const DrawList& list, const Backdrop::Plan& plan, const Transform& toPixels, const Rect& view,
                       int width, int height) {
    using Kind = Backdrop::Plan::Layer;
    if (plan.has(Kind::kBackdrop)) {
        if (!backdrop_.makeFor(renderer_, width, height, SDL_BLENDMODE_NONE)) return false;
        backdrop_.box = {0, 0, width, height};
        if (!composeInto(backdrop_, 255, list, toPixels, view,
                         [&](std::size_t mark) { return plan.layerOf(mark) == Kind::kBackdrop; }))
            return false;
    }
    const Rect box = toPixels.around(plan.foreground);
    const Rect foreground = Rect::between(
        {std::max(0.0, std::floor(box.x)), std::max(0.0, std::floor(box.y))},
        {std::min<double>(width, std::ceil(box.right())), std::min<double>(height, std::ceil(box.bottom()))});
    return composeClear(middle_, plan.middle, Kind::kMiddle, list, plan, toPixels, view) &&
           composeClear(foreground_, foreground, Kind::kForeground, list, plan, toPixels, view);
}

bool Renderer::composeClear(Picture& layer, const Rect& within, Backdrop::Plan::Layer which, const DrawList& list,
                            const Backdrop::Plan& plan, const Transform& toPixels, const Rect& view) {
    if (!plan.has(which)) return true;
    layer.box = {static_cast<int>(within.x), static_cast<int>(within.y), std::max(1, static_cast<int>(within.width)),
                 std::max(1, static_cast<int>(within.height))};
    // A picture at least as large is used again, from its top left corner: a new one for every box that grows or
    // shrinks by a pixel would keep the drawing driver holding on to the old ones' atlases.
    if (!layer.makeFor(renderer_, layer.box.w, layer.box.h, premultipliedBlending(), true)) return false;
    const Transform intoBox = Transform::of({-within.x, -within.y}, 0, 1, 1) * toPixels;
    return composeInto(layer, 0, list, intoBox, view, [&](std::size_t mark) { return plan.layerOf(mark) == which; });
}

bool Renderer::composeInto(Picture& layer, Uint8 ground, const DrawList& list, const Transform& toPixels,
                           const Rect& view, const std::function<bool(std::size_t)>& which) {
    if (SDL_SetRenderTarget(renderer_, layer.picture.get()) != 0) return false;
    SDL_SetRenderDrawColor(renderer_, ground, ground, ground, ground);
    SDL_RenderClear(renderer_);
    drawMarks(list, toPixels, view, which);
    SDL_SetRenderTarget(renderer_, nullptr);
    return true;
}

void Renderer::drawMarks(const DrawList& list, const Transform& toPixels, const Rect& view,
                         const std::function<bool(std::size_t)>& which) {
    // Shapes blend by the renderer's mode; pictures by their textures'.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (std::size_t i = 0; i < list.marks.size(); ++i) {
        if (!which(i)) continue;
        const Mark& mark = list.marks[i];
        if (mark.kind == Mark::Kind::Picture) {
            drawPicture(mark, toPixels, view);
        } else {
            drawShape(mark, list.pointsOf(mark), toPixels);
        }
    }
    mesh_.flush(renderer_, std::exchange(texture_, nullptr));
}

void Renderer::use(SDL_Texture* texture) {
    if (texture != texture_) mesh_.flush(renderer_, std::exchange(texture_, texture));
}

void Renderer::drawPicture(const Mark& mark, const Transform& toPixels, const Rect& view) {
    if (!shows(mark, view)) return;
    const Sprite& sprite = *mark.sprite;
    const Transform transform = toPixels * mark.transform;
    const double texelsToAPixel = sprite.source.width / (sprite.extent.width * transform.scale());
    const Textures::Source source = textures_.get(sprite, texelsToAPixel > kMostTexelsToAPixel);
    use(source.texture);
    mesh_.addPicture(sprite.extent, transform, source.box, mark.colour);
}

void Renderer::drawShape(const Mark& mark, std::span<const Point> points, const Transform& toPixels) {
    use(nullptr);
    pixels_.clear();
    for (const Point point : points) pixels_.push_back(toPixels(point));
    if (mark.kind == Mark::Kind::Polygon) return mesh_.addPolygon(pixels_, mark.colour);
    mesh_.addLine(pixels_, mark.width * toPixels.scale(), mark.colour);
}

}  // namespace zoppel
