#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "runtime/draw_list.hpp"

namespace zoppel {

/// Triangles in the window's pixels. Shapes get a fringe that fades out over one pixel, for smooth edges.
class Mesh {
public:
    /// `source` is the share of the texture that the extent shows.
    void addPicture(const Rect& extent, const Transform& toPixels, const Rect& source, Colour colour);
    void addPolygon(std::span<const Point> convex, Colour colour);
    void addLine(std::span<const Point> points, double width, Colour colour);

    /// Draws what has been added, and forgets it.
    void flush(SDL_Renderer* renderer, SDL_Texture* texture);

private:
    /// Adds the two vertices of a point on an outline, the solid one first, and returns that one's index.
    int addEdge(Point at, Point outwards, Colour colour);
    void addVertex(Point at, Colour colour, Point texel = {});
    void addQuad(int a, int b, int c, int d);

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace zoppel
