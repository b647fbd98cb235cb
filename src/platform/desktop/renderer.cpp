#include "platform/desktop/renderer.hpp"

#include <utility>

namespace zoppel {
namespace {

/// With more of a texture's pixels than this to one of the window's, smoothing starts to skip some.
constexpr double kMostTexelsToAPixel = 2.1;

}  // namespace

void Renderer::present(const DrawList& list, const Rect& view) {
    textures_.prepare(list, view);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const Transform toPixels = Transform::mapping(view, {0, 0, double(width), double(height)});

    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderClear(renderer_);
    for (const Mark& mark : list.marks) {
        if (mark.kind == Mark::Kind::Picture) {
            drawPicture(mark, toPixels, view);
        } else {
            drawShape(mark, list.pointsOf(mark), toPixels);
        }
    }
    mesh_.flush(renderer_, texture_);
    SDL_RenderPresent(renderer_);
    textures_.keepDecoding();
}

void Renderer::use(SDL_Texture* texture) {
    if (texture != texture_) mesh_.flush(renderer_, std::exchange(texture_, texture));
}

void Renderer::drawPicture(const Mark& mark, const Transform& toPixels, const Rect& view) {
    if (!shows(mark, view)) return;
    const Sprite& sprite = *mark.sprite;
    const Transform transform = toPixels * mark.transform;
    const double texelsToAPixel = sprite.source.width / (sprite.extent.width * transform.scale());
    use(textures_.get(sprite.atlas, texelsToAPixel > kMostTexelsToAPixel));

    const Atlas& atlas = textures_.atlas(sprite.atlas);
    const Rect source = Transform::of({}, 0, 1.0 / atlas.width, 1.0 / atlas.height).around(sprite.source);
    mesh_.addPicture(sprite.extent, transform, source, mark.colour);
}

void Renderer::drawShape(const Mark& mark, std::span<const Point> points, const Transform& toPixels) {
    use(nullptr);
    pixels_.clear();
    for (const Point point : points) pixels_.push_back(toPixels(point));
    if (mark.kind == Mark::Kind::Polygon) return mesh_.addPolygon(pixels_, mark.colour);
    mesh_.addLine(pixels_, mark.width * toPixels.scale(), mark.colour);
}

}  // namespace zoppel
