/*
 * Turns pictures, convex polygons and lines into triangles that SDL draws in one call. Outlines go
 * through addEdge, which makes a solid and a transparent vertex for a point, and addQuad joins
 * such pairs by index into bodies and fringes. Vertices and indices pile up until flush draws and
 * empties them, so whatever is added between two flushes has to share one texture.
 */
#include "platform/desktop/mesh.hpp"

#include <cmath>
#include <cstdint>
#include <utility>

namespace zoppel {
namespace {

Point direction(Point from, Point to) {
    const Point way = to - from;
    const double length = way.length();
    // Coinciding points give {1, 0}, so the length is 1 even there and nothing is divided by zero.
    return length > 0 ? way * (1 / length) : Point{1, 0};
}

Point quarterTurn(Point way) {
    return {way.y, -way.x};
}

bool runsClockwise(std::span<const Point> outline) {
    double area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point next = outline[(i + 1) % outline.size()];
        // With y growing downwards, a clockwise outline has a positive sum: (0, 0), (1, 0), (1, 1)
        // gives 0 + 1 + 0 = 1.
        area += outline[i].x * next.y - next.x * outline[i].y;
    }
    return area > 0;
}

}  // namespace

void Mesh::addVertex(Point at, Colour colour, Point texel) {
    vertices_.push_back(
        {{float(at.x), float(at.y)},
         {colour.red(), colour.green(), colour.blue(), static_cast<Uint8>(std::lround(255 * colour.alpha))},
         {float(texel.x), float(texel.y)}});
}

int Mesh::addEdge(Point at, Point outwards, Colour colour) {
    // The pair straddles the outline by half a pixel each way, which holds only while `outwards`
    // has length 1.
    addVertex(at - outwards * 0.5, colour);
    addVertex(at + outwards * 0.5, colour.faded(0));
    return static_cast<int>(vertices_.size()) - 2;
}

void Mesh::addQuad(int a, int b, int c, int d) {
    indices_.insert(indices_.end(), {a, b, c, a, c, d});
}

void Mesh::addPicture(const Rect& extent, const Transform& toPixels, const Rect& source, Colour colour) {
    // The atlases are premultiplied, so a picture's tint is too.
    const auto times = [&](std::uint8_t channel) {
        return static_cast<std::uint32_t>(std::lround(channel * colour.alpha));
    };
    // At an alpha of 0.5, a channel of 200 becomes 100. All three are read before rgb is
    // overwritten.
    colour.rgb = times(colour.red()) << 16 | times(colour.green()) << 8 | times(colour.blue());
    const int first = static_cast<int>(vertices_.size());
    for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{1, 1}, Point{0, 1}}) {
        addVertex(toPixels({extent.x + corner.x * extent.width, extent.y + corner.y * extent.height}), colour,
                  {source.x + corner.x * source.width, source.y + corner.y * source.height});
    }
    addQuad(first, first + 1, first + 2, first + 3);
}

void Mesh::addPolygon(std::span<const Point> convex, Colour colour) {
    const std::size_t count = convex.size();
    const double outwards = runsClockwise(convex) ? 1 : -1;
    const int first = static_cast<int>(vertices_.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Point before = convex[(i + count - 1) % count];
        const Point after = convex[(i + 1) % count];
        const Point along = direction({}, direction(before, convex[i]) * (before != convex[i]) +
                                              direction(convex[i], after) * (after != convex[i]));
        const int edge = addEdge(convex[i], quarterTurn(along) * outwards, colour);
        const int next = i + 1 < count ? edge + 2 : first;
        addQuad(edge, edge + 1, next + 1, next);
        // A fan from the first point fills the body: solid vertices 0, 2, 4, 6 give the triangles
        // 0-2-4 and 0-4-6.
        if (edge != first && next != first) indices_.insert(indices_.end(), {first, edge, next});
    }
}

void Mesh::addLine(std::span<const Point> points, double width, Colour colour) {
    // The line is a ladder of rungs across it; at its ends they shorten to make a half circle.
    constexpr int kCapRungs = 6;
    bool firstRung = true;
    const auto rung = [&](Point centre, Point along, double degreesAhead) {
        const Point share = polar(1, degreesAhead);
        int left = 0;
        for (const double side : {-1.0, 1.0}) {
            const Point outwards = quarterTurn(along) * (side * share.x) + along * share.y;
            const int edge = addEdge(centre + outwards * (width / 2), outwards, colour);
            // A rung adds four vertices, a solid and a faded one for each side, so the matching
            // vertex of the rung before is four back.
            if (!firstRung) addQuad(edge - 4, edge - 3, edge + 1, edge);
            if (side < 0) left = edge;
        }
        if (!std::exchange(firstRung, false)) addQuad(left - 4, left - 2, left + 2, left);
    };

    const std::size_t last = points.size() - 1;
    // Needs at least two points. The angles go from -90 to -15 degrees; at -90 both sides meet
    // half a width behind the start.
    for (int i = kCapRungs; i > 0; --i) rung(points[0], direction(points[0], points[1]), -90.0 * i / kCapRungs);
    for (std::size_t i = 0; i <= last; ++i) {
        rung(points[i], direction(points[i > 0 ? i - 1 : 0], points[std::min(i + 1, last)]), 0);
    }
    for (int i = 1; i <= kCapRungs; ++i)
        rung(points[last], direction(points[last - 1], points[last]), 90.0 * i / kCapRungs);
}

void Mesh::flush(SDL_Renderer* renderer, SDL_Texture* texture) {
    if (indices_.empty()) return;
    SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    // Indices count from the start of the vertices, so both are emptied together.
    vertices_.clear();
    indices_.clear();
}

}  // namespace zoppel
