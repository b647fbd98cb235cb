#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/geometry.hpp"

namespace zoppel {

/// Names a picture: "sofa_things/comb" is the part `comb` of the sheet `sofa_things.svg`.
struct Art {
    std::string_view sheet;
    std::string_view part;

    constexpr Art() = default;
    constexpr Art(std::string_view ofSheet, std::string_view thePart) : sheet(ofSheet), part(thePart) {}
    constexpr Art(const char* name)  // NOLINT(google-explicit-constructor): pictures are written as literals
        : sheet(std::string_view(name).substr(0, std::string_view(name).find('/'))),
          part(std::string_view(name).substr(sheet.size() + 1)) {}

    constexpr explicit operator bool() const { return !part.empty(); }
};

/// One image file of baked pictures.
struct Atlas {
    std::string file;
    int width = 0;
    int height = 0;
    std::optional<std::uint64_t> checksum;  ///< Of all the file's bytes, by `checksumOf`, where the index gives it.
};

/// FNV-1a: a damaged file has another checksum, whatever part of it was damaged.
constexpr std::uint64_t checksumOf(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return hash;
}

struct Sprite {
    int atlas = 0;
    Rect source;  ///< In the atlas's pixels.
    Rect extent;  ///< In stage units, around the picture's pivot.
};

struct Glyph {
    Sprite sprite;  ///< Of a letter one unit high, standing on its baseline.
    double advance = 0;
};

/// Knows where in the atlases every picture lies. The pixels are the platform's business.
class ArtLibrary {
public:
    /// The file in the art folder that `parse` reads.
    static constexpr std::string_view kIndexFile = "art.index";

    /// Gives nothing for a damaged index.
    static std::optional<ArtLibrary> parse(std::string_view index);

    [[nodiscard]] const std::vector<Atlas>& atlases() const { return atlases_; }
    [[nodiscard]] const Sprite& sprite(Art art) const;
    [[nodiscard]] const Glyph& glyph(char letter) const;
    [[nodiscard]] double textWidth(std::string_view text, double size) const;

private:
    std::vector<Atlas> atlases_;
    std::unordered_map<std::uint64_t, Sprite> sprites_;
    std::array<std::optional<Glyph>, 128> glyphs_;
};

}  // namespace zoppel
