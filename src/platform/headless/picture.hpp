#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "runtime/draw_list.hpp"

struct _cairo;  // NOLINT(bugprone-reserved-identifier): cairo's own name

namespace zoppel {

/// The game's pictures, read once for the whole process.
const ArtLibrary& bakedArt();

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
