#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "runtime/draw_list.hpp"

struct _cairo;  // NOLINT(bugprone-reserved-identifier): cairo's own name

namespace zoppel {

/// The game's pictures, read once for the whole process.
const ArtLibrary& bakedArt();

/// How far apart two pictures of one size are, given as their 0xRRGGBB pixels: the greatest difference of a colour
/// channel, and the share of pixels that differ at all. Pictures of different sizes are as far apart as can be.
struct PixelsApart {
    int most = 0;
    double share = 0;
};
[[nodiscard]] PixelsApart pixelsApart(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b);

/// An image in memory that draw lists are drawn on.
class Picture {
public:
    Picture(int width, int height, Colour background = {0xffffff});

    /// Stretches the `view` of the stage over those pixels.
    void draw(const DrawList& list, const Rect& view, const Rect& pixels);
    [[nodiscard]] bool writePng(const std::filesystem::path& file) const;
    /// Why drawing failed, if it did: then the picture is not what the list says.
    [[nodiscard]] std::optional<std::string> trouble() const;

    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    /// The colour of one pixel, as 0xRRGGBB.
    [[nodiscard]] std::uint32_t at(int x, int y) const;

private:
    std::unique_ptr<_cairo, void (*)(_cairo*)> cairo_;
};

}  // namespace zoppel
