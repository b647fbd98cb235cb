#pragma once

#include <functional>

#include "platform/desktop/mesh.hpp"
#include "platform/desktop/textures.hpp"
#include "platform/layers/backdrop.hpp"

namespace zoppel {

/// Shows draw lists in a window.
class Renderer {
public:
    /// A renderer that does not `compose` paints every picture anew each time it is asked, all of it, on a white
    /// ground: what the composed pictures are held against.
    Renderer(SDL_Renderer* renderer, Textures& textures, bool compose = true)
        : renderer_(renderer), textures_(textures), composes_(compose), layers_(Backdrop::Layers::kWithMiddle) {
        textures_.attach(renderer);
    }
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer() { textures_.detach(); }

    /// The `view` of the stage is laid over the whole window; pictures wholly outside it are not drawn. Only what
    /// changed since the last list is painted anew, into the picture of the last frame, which is then shown; a list
    /// that shows nothing new is not shown again, unless `again`. Returns whether it showed the list.
    bool present(const DrawList& list, const Rect& view, bool again = false);
    /// After the window has lost what was drawn into textures.
    void forget() { layers_.forget(); }

private:
    /// A picture that stands for some of the marks: the backdrop, the middle layer or the foreground.
    struct Picture {
        SdlPointer<SDL_Texture> picture{nullptr, SDL_DestroyTexture};
        /// Where in the window it lies.
        SDL_Rect box{};

        /// Returns whether it could. With `larger`, a picture of at least that size will do.
        bool makeFor(SDL_Renderer* renderer, int width, int height, SDL_BlendMode blending, bool larger = false);
        /// Destroys it, and has the drawing driver let go of what it was drawn from.
        void letGo(SDL_Renderer* renderer);
    };

    void paintFromScratch(const DrawList& list, const Transform& toPixels, const Rect& view);
    /// The region of the frame anew, as the plan has it.
    void repaint(const DrawList& list, const Backdrop::Plan& plan, const Transform& toPixels, const Rect& view,
                 const Rect& region);
    /// The layers of the plan, into their own textures; returns whether it could.
    bool compose(const DrawList& list, const Backdrop::Plan& plan, const Transform& toPixels, const Rect& view,
                 int width, int height);
    /// A layer on a clear ground, so that its pixels come out premultiplied by their opacity, in a picture only as
    /// large as the box around its marks.
    bool composeClear(Picture& layer, const Rect& within, Backdrop::Plan::Layer which, const DrawList& list,
                      const Backdrop::Plan& plan, const Transform& toPixels, const Rect& view);
    /// The pictures of the layers that the plan does not hold, such as those of the last scene.
    void letGoOfUnheld(const Backdrop::Plan& plan);
    /// The part of the picture that falls in the region.
    void lay(const Picture& layer, const SDL_Rect& region);
    bool composeInto(Picture& layer, Uint8 ground, const DrawList& list, const Transform& toPixels, const Rect& view,
                     const std::function<bool(std::size_t)>& which);
    /// Those marks of the list `which` picks, in their order.
    void drawMarks(const DrawList& list, const Transform& toPixels, const Rect& view,
                   const std::function<bool(std::size_t)>& which);
    void use(SDL_Texture* texture);
    void drawPicture(const Mark& mark, const Transform& toPixels, const Rect& view);
    void drawShape(const Mark& mark, std::span<const Point> points, const Transform& toPixels);

    SDL_Renderer* renderer_;
    Textures& textures_;
    bool composes_;
    Backdrop layers_;
    Picture backdrop_;
    Picture middle_;
    Picture foreground_;
    /// The frame last shown, which the next one changes where it must, unless it is stale: whole frames were
    /// painted straight into the window since.
    Picture frame_;
    bool frameStale_ = false;
    Mesh mesh_;
    SDL_Texture* texture_ = nullptr;  ///< Of what is in the mesh.
    std::vector<Point> pixels_;
};

}  // namespace zoppel
