#include "runtime/art_library.hpp"

#include <sstream>

#include "runtime/missing.hpp"

namespace zoppel {
namespace {

/// FNV-1a of the full name, so that drawing never has to put a string together.
std::uint64_t keyOf(Art art) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const std::string_view piece : {art.sheet, std::string_view("/"), art.part}) {
        for (const char letter : piece) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    }
    return hash;
}

std::istream& operator>>(std::istream& in, Rect& rect) {
    return in >> rect.x >> rect.y >> rect.width >> rect.height;
}

/// Whether a picture's place is one: inside its atlas, and with a size on the stage.
bool fits(const Sprite& sprite, const Atlas& atlas) {
    const Rect& source = sprite.source;
    return source.x >= 0 && source.y >= 0 && source.width > 0 && source.height > 0 &&
           source.x + source.width <= atlas.width && source.y + source.height <= atlas.height &&
           sprite.extent.width > 0 && sprite.extent.height > 0;
}

}  // namespace

// The index is a list of records, each picture after its atlas:
//   atlas <file> <width> <height> [<checksum in hexadecimal>]
//   sprite <sheet> <part> <source> <extent>
//   glyph <code> <advance> <source> <extent>
//   end [<checksum of all before this record, in hexadecimal>]
std::optional<ArtLibrary> ArtLibrary::parse(std::string_view index) {
    ArtLibrary library;
    std::istringstream in{std::string(index)};
    for (std::string record; in >> record;) {
        if (record == "end") {
            const auto recordsEnd = static_cast<std::size_t>(in.tellg()) - record.size();
            std::uint64_t checksum = 0;
            const bool summed = static_cast<bool>(in >> std::hex >> checksum);
            if (summed && checksum != checksumOf(index.substr(0, recordsEnd))) break;
            return library;
        }
        if (record == "atlas") {
            Atlas& atlas = library.atlases_.emplace_back();
            std::string line;
            std::getline(in, line);
            std::istringstream fields(line);
            if (!(fields >> atlas.file >> atlas.width >> atlas.height) || atlas.width <= 0 || atlas.height <= 0) break;
            if (std::uint64_t checksum = 0; fields >> std::hex >> checksum) atlas.checksum = checksum;
            continue;
        }
        if (library.atlases_.empty()) break;

        Sprite sprite{.atlas = static_cast<int>(library.atlases_.size()) - 1};
        if (record == "sprite") {
            std::string sheet;
            std::string part;
            in >> sheet >> part >> sprite.source >> sprite.extent;
            if (!fits(sprite, library.atlases_.back())) break;
            if (!library.sprites_.emplace(keyOf({sheet, part}), sprite).second) break;
        } else if (record == "glyph") {
            std::size_t code = 0;
            double advance = 0;
            in >> code >> advance >> sprite.source >> sprite.extent;
            if (code >= library.glyphs_.size() || !fits(sprite, library.atlases_.back())) break;
            library.glyphs_[code] = Glyph{sprite, advance};
        } else {
            break;
        }
    }
    return std::nullopt;
}

const Sprite& ArtLibrary::sprite(Art art) const {
    const auto found = sprites_.find(keyOf(art));
    if (found == sprites_.end()) missing("picture", art.part, art.sheet);
    return found->second;
}

const Glyph& ArtLibrary::glyph(char letter) const {
    const auto code = static_cast<unsigned char>(letter);
    if (code < glyphs_.size()) {
        if (const std::optional<Glyph>& found = glyphs_[code]) return *found;
    }
    missing("letter", {&letter, 1}, "the lettering");
}

double ArtLibrary::textWidth(std::string_view text, double size) const {
    double width = 0;
    for (const char letter : text) width += glyph(letter).advance * size;
    return width;
}

}  // namespace zoppel
