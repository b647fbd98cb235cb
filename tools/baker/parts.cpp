/*
 * Turns a sheet's SVG groups, or the printable ASCII characters, into a list of small pictures,
 * each with the start of its index line, its scale and its offset from a pivot. Both renderers
 * work the same way: they choose a canvas with room to spare and its `left` and `top`, let `paint`
 * draw with the pivot at `-left, -top`, and have `trim` cut the canvas down while moving the
 * offsets along, so the pivot stays put. Whatever cannot be read, measured or drawn in a sheet
 * ends the run of it with a `runtime_error`.
 */
#include "parts.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <pugixml.hpp>
#include <regex>
#include <stdexcept>

namespace zoppel::baker {
namespace {

/// A clear edge, which keeps a picture's outline smooth when it is turned.
constexpr int kMargin = 2;

// Cairo draws straight into the image's own pixels, so nothing is copied and the vector must not
// be resized while the surface lives. The pixels start at zero, which is fully clear, and a row is
// `width * 4` bytes without padding.
Image paint(int width, int height, const std::function<void(cairo_t*)>& painter) {
    Image image(width, height);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            width, height, width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
    painter(cairo.get());
    // Cairo may hold back drawing; the flush makes it reach the pixels before the caller reads
    // them.
    cairo_surface_flush(surface.get());
    return image;
}

/// Cuts away all but the margin of the emptiness around a picture.
void trim(Part& part) {
    const Image& whole = part.image;
    int left = whole.width;
    int top = whole.height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            if (whole.at(x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            // Rows are visited from the top down, so the latest inked row is the lowest and needs
            // no `max`.
            bottom = y;
        }
    }
    // A picture without ink, such as the space character, keeps one clear pixel, which becomes 5
    // by 5 with the margins.
    if (right < 0) left = top = right = bottom = 0;

    // Both edges are inclusive: ink in columns 10 to 19 gives 19 - 10 + 1 + 4 = 14 pixels of
    // width.
    Image cut(right - left + 1 + 2 * kMargin, bottom - top + 1 + 2 * kMargin);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) cut.at(x - left + kMargin, y - top + kMargin) = whole.at(x, y);
    }
    // Keeps the ink where it was from the pivot. With `left` at -30 and the first ink in column
    // 10, the new `left` is -22, and the ink, now in column 2, is still at -20.
    part.left += left - kMargin;
    part.top += top - kMargin;
    part.image = std::move(cut);
}

// Without a transform the pivot is the sheet's origin. The whole attribute must be one `translate`
// with two numbers, so "translate(120 80)" gives {120, 80}, while a rotation, a list of transforms
// or a single number throws.
std::pair<double, double> pivotOf(const pugi::xml_node& group, const std::string& name) {
    const std::string transform = group.attribute("transform").value();
    if (transform.empty()) return {0, 0};
    static const std::regex translation(R"(translate\(\s*(-?[\d.]+)[ ,]+(-?[\d.]+)\s*\))");
    std::smatch found;
    if (!std::regex_match(transform, found, translation)) throw std::runtime_error(name + " may only be translated");
    return {std::stod(found[1]), std::stod(found[2])};
}

}  // namespace

// The file is read twice: pugixml gives the groups and their attributes, librsvg measures and
// draws them by id. Groups without an id are skipped.
std::vector<Part> renderSheet(const std::filesystem::path& svg) {
    pugi::xml_document document;
    if (const auto result = document.load_file(svg.c_str()); !result) {
        throw std::runtime_error(svg.string() + ": " + result.description() + " at " + std::to_string(result.offset));
    }
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(rsvg_handle_new_from_file(svg.c_str(), &error),
                                                                        g_object_unref);
    if (!handle) throw std::runtime_error(svg.string() + ": " + error->message);

    const pugi::xml_node sheet = document.child("svg");
    const RsvgRectangle page{0, 0, sheet.attribute("width").as_double(), sheet.attribute("height").as_double()};

    std::vector<Part> parts;
    for (const pugi::xml_node& group : sheet.children("g")) {
        const std::string id = group.attribute("id").value();
        if (id.empty()) continue;
        const std::string name = svg.stem().string() + " " + id;
        const std::string selector = "#" + id;
        const auto pivot = pivotOf(group, name);

        RsvgRectangle ink{};
        // The ink is measured on the page, the group's translation included, which is why the
        // pivot is subtracted from it below.
        if (!rsvg_handle_get_geometry_for_layer(handle.get(), selector.c_str(), &page, &ink, nullptr, &error)) {
            throw std::runtime_error(name + ": " + error->message);
        }
        constexpr double kSlack = 4;  // Blurs reach a little further than librsvg measures.
        Part part{.record = "sprite " + name,
                  .scale = group.attribute("data-scale").as_double(sheet.attribute("data-scale").as_double(2))};
        // Rounds down rather than towards zero, as offsets are often negative: -48.5 must become
        // -49, or the canvas would start inside the slack.
        part.left = static_cast<int>(std::floor((ink.x - kSlack - pivot.first) * part.scale));
        part.top = static_cast<int>(std::floor((ink.y - kSlack - pivot.second) * part.scale));
        // The 2 extra pixels make up for the fraction dropped here and the shift from rounding
        // `left` and `top` down. Ink 40 wide at scale 2 gets (40 + 8) * 2 + 2 = 98.
        const auto pixels = [&](double size) { return static_cast<int>((size + 2 * kSlack) * part.scale) + 2; };
        part.image = paint(pixels(ink.width), pixels(ink.height), [&](cairo_t* cairo) {
            // Cairo applies the last of these to a point first: pivot to the origin, then scale,
            // then shift onto the canvas. Ink at x 100 with a pivot of 120 and scale 2 has `left`
            // -48 and lands at (100 - 120) * 2 + 48 = 8.
            cairo_translate(cairo, -part.left, -part.top);
            cairo_scale(cairo, part.scale, part.scale);
            cairo_translate(cairo, -pivot.first, -pivot.second);
            if (!rsvg_handle_render_layer(handle.get(), cairo, selector.c_str(), &page, &error)) {
                throw std::runtime_error(name + ": " + error->message);
            }
        });
        trim(part);
        parts.push_back(std::move(part));
    }
    return parts;
}

std::vector<Part> renderLettering() {
    std::vector<Part> parts;
    for (char letter = ' '; letter <= '~'; ++letter) {
        // Scores and the clock are shown larger than words are.
        const int size = (letter >= '0' && letter <= ':') ? 96 : 56;
        const std::string text(1, letter);
        cairo_text_extents_t extents{};
        // The scale is the font size, so a unit is one em. At size 56 the canvas is 112 square and
        // the pen starts on the baseline at 28, 84, leaving room for strokes that reach left of it
        // or below.
        Part part{.scale = double(size), .left = -size / 2, .top = -size * 3 / 2};
        part.image = paint(2 * size, 2 * size, [&](cairo_t* cairo) {
            cairo_select_font_face(cairo, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
            cairo_set_font_size(cairo, size);
            cairo_set_source_rgb(cairo, 0x4a / 255.0, 0x2c / 255.0, 0x3f / 255.0);
            cairo_text_extents(cairo, text.c_str(), &extents);
            cairo_move_to(cairo, -part.left, -part.top);
            cairo_text_path(cairo, text.c_str());
            cairo_fill(cairo);
        });
        // Has to follow `paint`, which fills `extents`. The advance is stored in ems: 28 pixels at
        // size 56 is written as 0.500000.
        part.record = "glyph " + std::to_string(int{letter}) + " " + std::to_string(extents.x_advance / size);
        trim(part);
        parts.push_back(std::move(part));
    }
    return parts;
}

}  // namespace zoppel::baker
