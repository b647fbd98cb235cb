#pragma once

#include "platform/desktop/mesh.hpp"
#include "platform/desktop/textures.hpp"

namespace zoppel {

/// Shows draw lists in a window.
class Renderer {
public:
    Renderer(SDL_Renderer* renderer, Textures& textures) : renderer_(renderer), textures_(textures) {
        textures_.attach(renderer);
    }
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer() { textures_.detach(); }

    /// The `view` of the stage is laid over the whole window; pictures wholly outside it are not drawn.
    void present(const DrawList& list, const Rect& view);

private:
    void use(SDL_Texture* texture);
    void drawPicture(const Mark& mark, const Transform& toPixels, const Rect& view);
    void drawShape(const Mark& mark, std::span<const Point> points, const Transform& toPixels);

    SDL_Renderer* renderer_;
    Textures& textures_;
    Mesh mesh_;
    SDL_Texture* texture_ = nullptr;  ///< Of what is in the mesh.
    std::vector<Point> pixels_;
};

}  // namespace zoppel
