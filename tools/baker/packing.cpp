/*
 * Lays rendered parts out on atlas pages, writes each page as a lossless WebP file, and lists in
 * the index where the parts ended up. Parts are sorted, then offered to the open pages in turn,
 * and a new page is added when none has room. Each page is painted, bled and encoded, in that
 * order, and its checksum is taken from the file itself. Placements point into the sorted parts,
 * so that list must stay as it is until the last page is written.
 */
#include "packing.hpp"

#include <webp/encode.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "runtime/art_library.hpp"

namespace zoppel::baker {
namespace {

/// Every phone can hold a texture of this size.
constexpr int kAtlasSize = 2048;
/// Pictures start on this grid, so that an atlas at half its size does not smear them into each other.
constexpr int kGrid = 4;

int cellsFor(int pixels) {
    return (pixels + kGrid - 1) / kGrid;
}

struct Placed {
    const Part* part;
    int x;
    int y;
};

/// Fills an atlas from the top, always where the skyline of what is in it is lowest.
class Page {
public:
    // Tries every run of neighbouring columns wide enough for the part and takes the one where it
    // can sit highest, the leftmost of equals. On false the page is unchanged, so the part can be
    // offered elsewhere.
    bool take(const Part& part) {
        const int cells = cellsFor(part.image.width);
        std::optional<Placed> best;
        for (auto from = skyline_.begin(); skyline_.end() - from >= cells; ++from) {
            const int y = *std::max_element(from, from + cells);
            if (!best || y < best->y) best = Placed{&part, static_cast<int>(from - skyline_.begin()) * kGrid, y};
        }
        if (!best || best->y + part.image.height > kAtlasSize) return false;

        // Rounded up to the grid, so that the next part below starts on it: y 8 and height 10 give
        // 20.
        const int bottom = best->y + cellsFor(part.image.height) * kGrid;
        std::fill_n(skyline_.begin() + best->x / kGrid, cells, bottom);
        width = std::max(width, best->x + cells * kGrid);
        height = std::max(height, bottom);
        placed.push_back(*best);
        return true;
    }

    std::vector<Placed> placed;
    int width = 0;
    int height = 0;

private:
    // For each strip of 4 pixels, 512 of them, the first row that is still free.
    std::vector<int> skyline_ = std::vector<int>(kAtlasSize / kGrid);
};

/// As the game names it: "sheet/part".
std::string nameOf(const Part& part) {
    // Drops the first word and joins the rest: "a b c" gives "b/c".
    std::string name = part.record.substr(part.record.find(' ') + 1);
    std::replace(name.begin(), name.end(), ' ', '/');
    return name;
}

std::uint32_t withoutPremultiplying(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0) return 0;
    // Rounds to nearest: a channel of 64 at alpha 128 gives (16320 + 64) / 128 = 128. No channel
    // may exceed alpha, or the result could pass 255 and spill into its neighbour.
    const auto channel = [&](int shift) { return (((pixel >> shift) & 0xff) * 255 + alpha / 2) / alpha << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

/// Gives clear pixels the colour of a painted neighbour. Smoothing mixes that colour in, and black would show.
void bleed(Image& image) {
    // Reading from a copy keeps one call to one pixel of spread; otherwise a colour would run on
    // along the row. Two calls give a rim of two.
    const Image before = image;
    for (int y = 1; y + 1 < image.height; ++y) {
        for (int x = 1; x + 1 < image.width; ++x) {
            if (before.at(x, y) != 0) continue;
            image.at(x, y) = 0xffffff & std::max({before.at(x - 1, y), before.at(x + 1, y), before.at(x, y - 1),
                                                  before.at(x, y + 1)});
        }
    }
}

void writeWebp(Image& image, const std::filesystem::path& file) {
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture)) throw std::runtime_error("libwebp does not match");
    // The slowest, tightest packing: the pictures are baked once and downloaded by every phone.
    WebPConfigLosslessPreset(&config, 9);
    // Keeps the colour of fully clear pixels, which the encoder may otherwise change, undoing
    // bleed().
    config.exact = 1;

    std::ofstream out(file, std::ios::binary);
    picture.use_argb = 1;
    picture.width = picture.argb_stride = image.width;
    picture.height = image.height;
    picture.argb = image.pixels.data();
    picture.custom_ptr = &out;
    picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* of) -> int {
        auto& stream = *static_cast<std::ofstream*>(of->custom_ptr);
        return stream.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size)).good();
    };
    if (!WebPEncode(&config, &picture) || !out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void bakeAtlases(std::vector<Part> parts, const std::string& name, const std::filesystem::path& folder,
                 std::ostream& index, const std::set<std::string>& first) {
    const auto isFirst = [&](const Part& part) { return first.contains(nameOf(part)); };
    for (const std::string& wanted : first) {
        if (std::none_of(parts.begin(), parts.end(), [&](const Part& part) { return nameOf(part) == wanted; }))
            throw std::runtime_error(std::string(name).append(" has no part ").append(wanted));
    }
    // True sorts above false, so the listed parts come first, and within each group the taller
    // ones. Equal ones keep the order they came in.
    std::stable_sort(parts.begin(), parts.end(), [&](const Part& a, const Part& b) {
        return std::pair(isFirst(a), a.image.height) > std::pair(isFirst(b), b.image.height);
    });
    std::vector<Page> pages;
    std::ptrdiff_t firstPages = 0;
    for (const Part& part : parts) {
        // Unlisted parts skip the pages of the listed ones. take() places the part as it answers,
        // and none_of stops at the first page that accepts, so the part lands on one page only.
        const auto open = pages.begin() + (isFirst(part) ? 0 : firstPages);
        if (std::none_of(open, pages.end(), [&](Page& page) { return page.take(part); }) &&
            !pages.emplace_back().take(part))
            throw std::runtime_error(part.record + " is too large for an atlas");
        if (isFirst(part)) firstPages = std::ssize(pages);
    }

    std::filesystem::create_directories(folder);
    int number = 0;
    for (const Page& page : pages) {
        const std::string file = name + "-" + std::to_string(++number) + ".webp";
        std::ostringstream pictures;
        Image atlas(page.width, page.height);
        for (const auto& [part, left, top] : page.placed) {
            const Image& image = part->image;
            for (int y = 0; y < image.height; ++y) {
                for (int x = 0; x < image.width; ++x)
                    atlas.at(left + x, top + y) = withoutPremultiplying(image.at(x, y));
            }
            pictures << part->record << "  " << left << ' ' << top << ' ' << image.width << ' ' << image.height << ' ';
            for (const int pixels : {part->left, part->top, image.width, image.height}) {
                pictures << ' ' << pixels / part->scale;
            }
            pictures << '\n';
        }
        bleed(atlas);
        bleed(atlas);
        writeWebp(atlas, folder / file);

        // The checksum lets the game tell a damaged atlas, which might well decode, into a wrong picture.
        std::ifstream written(folder / file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(written), {}};
        // The atlas line needs the checksum yet stands before its parts, which is why their lines
        // were gathered apart.
        index << "atlas " << file << ' ' << page.width << ' ' << page.height << ' ' << std::hex << checksumOf(bytes)
              << std::dec << '\n'
              << pictures.str();
    }
}

}  // namespace zoppel::baker
