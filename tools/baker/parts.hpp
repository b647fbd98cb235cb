#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zoppel::baker {

/// Pixels as cairo keeps them: ARGB, the colours multiplied by alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}

    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    [[nodiscard]] std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

struct Part {
    std::string record;  ///< How its line in the index begins.
    Image image;
    double scale = 1;  ///< Pixels to a unit.
    int left = 0;      ///< Of the image, in pixels from the pivot.
    int top = 0;
};

/// Renders every top-level `<g id="...">` of a sheet. The group's origin is the picture's pivot; a
/// `transform="translate(x y)"` on it only lays the sheet out. `data-scale` on the group or on the sheet
/// says how many pixels make a unit (2 unless told).
std::vector<Part> renderSheet(const std::filesystem::path& svg);

/// Renders the printable ASCII letters.
std::vector<Part> renderLettering();

}  // namespace zoppel::baker
