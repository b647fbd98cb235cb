/*
 * Draws lists of marks with cairo into an image in memory, and measures how far two such images
 * differ. `Picture::draw` sets the clip and the mapping from stage to pixels, then hands shapes to
 * `drawShape` and sprites to `drawPicture`, which reads them from atlases decoded on first use.
 * Drawing itself reports no errors; `trouble` tells of them afterwards.
 */
#include "platform/headless/picture.hpp"

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/common/art_files.hpp"

namespace zoppel {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// The sprite's own part of its atlas, which stays decoded once it has been needed.
Surface surfaceOf(const Sprite& sprite) {
    // The surface made below borrows these pixels instead of copying them, so they must outlive
    // it. Entries of a map stay in place when others are added.
    static std::map<int, std::vector<std::uint32_t>> decoded;
    const Atlas& atlas = bakedArt().atlases()[static_cast<std::size_t>(sprite.atlas)];
    std::vector<std::uint32_t>& pixels = decoded[sprite.atlas];
    if (pixels.empty()) pixels = loadAtlas(ZOPPEL_ART_DIR, atlas, Alpha::Premultiplied);

    const Rect& source = sprite.source;
    // The surface starts at the sprite's first pixel but steps by whole rows of the atlas: if that
    // is 100 pixels wide, a source at (10, 2) starts at pixel 210, and its next row lies 400 bytes
    // on.
    auto* first =
        reinterpret_cast<unsigned char*>(&pixels[static_cast<std::size_t>(source.y * atlas.width + source.x)]);
    return {cairo_image_surface_create_for_data(first, CAIRO_FORMAT_ARGB32, static_cast<int>(source.width),
                                                static_cast<int>(source.height), atlas.width * 4),
            cairo_surface_destroy};
}

void transform(cairo_t* cairo, const Transform& t) {
    const cairo_matrix_t matrix{t.a, t.b, t.c, t.d, t.tx, t.ty};
    cairo_transform(cairo, &matrix);
}

void setColour(cairo_t* cairo, Colour colour) {
    cairo_set_source_rgba(cairo, colour.red() / 255.0, colour.green() / 255.0, colour.blue() / 255.0, colour.alpha);
}

void drawPicture(cairo_t* cairo, const Mark& mark) {
    const Rect pixels{0, 0, mark.sprite->source.width, mark.sprite->source.height};
    cairo_save(cairo);
    transform(cairo, mark.transform * Transform::mapping(pixels, mark.sprite->extent));
    // Cairo takes its own reference to the surface, so the temporary may go at the end of this
    // line.
    cairo_set_source_surface(cairo, surfaceOf(*mark.sprite).get(), 0, 0);
    cairo_paint_with_alpha(cairo, mark.colour.alpha);
    cairo_restore(cairo);
}

void drawShape(cairo_t* cairo, const Mark& mark, std::span<const Point> points) {
    // With no path begun, the first `cairo_line_to` only sets the starting point. Stroking or
    // filling clears the path again for the next shape.
    for (const Point point : points) cairo_line_to(cairo, point.x, point.y);
    setColour(cairo, mark.colour);
    cairo_set_line_width(cairo, mark.width);
    mark.kind == Mark::Kind::Line ? cairo_stroke(cairo) : cairo_fill(cairo);
}

}  // namespace

PixelsApart pixelsApart(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b) {
    // 256 is more than two channels can differ by, so that not even a tolerance of 255 accepts
    // these. Two empty pictures count as different too.
    if (a.size() != b.size() || a.empty()) return {.most = 256, .share = 1};
    PixelsApart found;
    std::size_t differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int most = 0;
        for (const int shift : {16, 8, 0}) {
            most = std::max(most,
                            std::abs(static_cast<int>(a[i] >> shift & 0xff) - static_cast<int>(b[i] >> shift & 0xff)));
        }
        // 0x102030 against 0x102533 differs by 0, 5 and 3 in its channels: `most` is 5, and the
        // pixel counts once towards the share.
        found.most = std::max(found.most, most);
        differ += most > 0;
    }
    found.share = static_cast<double>(differ) / static_cast<double>(a.size());
    return found;
}

const ArtLibrary& bakedArt() {
    static const ArtLibrary art = loadArtLibrary(ZOPPEL_ART_DIR);
    return art;
}

Picture::Picture(int width, int height, Colour background)
    : cairo_(cairo_create(
                 Surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy).get()),
             cairo_destroy) {
    setColour(cairo_.get(), background);
    cairo_paint(cairo_.get());
    cairo_set_line_cap(cairo_.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo_.get(), CAIRO_LINE_JOIN_ROUND);
}

void Picture::draw(const DrawList& list, const Rect& view, const Rect& pixels) {
    cairo_t* cairo = cairo_.get();
    cairo_save(cairo);
    // The clip is in the image's own pixels, so it must be set before the transform to the stage's
    // units.
    cairo_rectangle(cairo, pixels.x, pixels.y, pixels.width, pixels.height);
    cairo_clip(cairo);
    transform(cairo, Transform::mapping(view, pixels));
    for (const Mark& mark : list.marks) {
        if (mark.kind != Mark::Kind::Picture) {
            drawShape(cairo, mark, list.pointsOf(mark));
        } else if (mark.transform.around(mark.sprite->extent).meets(view)) {
            drawPicture(cairo, mark);
        }
    }
    cairo_restore(cairo);
}

bool Picture::writePng(const std::filesystem::path& file) const {
    return cairo_surface_write_to_png(cairo_get_target(cairo_.get()), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

std::optional<std::string> Picture::trouble() const {
    // A cairo context keeps its error once it has one, so a single check after all the drawing is
    // enough.
    const cairo_status_t status = cairo_status(cairo_.get());
    if (status == CAIRO_STATUS_SUCCESS) return std::nullopt;
    return cairo_status_to_string(status);
}

int Picture::width() const {
    return cairo_image_surface_get_width(cairo_get_target(cairo_.get()));
}

int Picture::height() const {
    return cairo_image_surface_get_height(cairo_get_target(cairo_.get()));
}

std::uint32_t Picture::at(int x, int y) const {
    cairo_surface_t* surface = cairo_get_target(cairo_.get());
    // Drawing that is still pending must reach the memory before it is read. Rows are a stride
    // apart, and the top byte of an RGB24 pixel means nothing, so it is masked off. The caller
    // keeps `x` and `y` within the image.
    cairo_surface_flush(surface);
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, row + 4 * x, sizeof pixel);
    return pixel & 0xffffff;
}

}  // namespace zoppel
