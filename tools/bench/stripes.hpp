#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// Soft stripes of colour, the one picture that the bare window shows, so that it cannot be mistaken for an empty
/// window: four bytes a pixel, alpha, red, green, blue.
inline std::vector<std::uint32_t> stripes(int width, int height) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto red = static_cast<std::uint32_t>(255 * x / width);
            const auto green = static_cast<std::uint32_t>(255 * y / height);
            const auto blue = static_cast<std::uint32_t>((x + y) / 8 % 2 ? 224 : 96);
            pixels[static_cast<std::size_t>(y) * width + x] = 0xff000000 | red << 16 | green << 8 | blue;
        }
    }
    return pixels;
}
