/*
 * Reads the art index and the WebP atlases that it lists, and turns atlases into pixels. The
 * `Atlas` records from `loadArtLibrary` give the file, size and optional checksum that the other
 * functions hold the files against. Both ways of loading pixels go through `decode` and differ
 * only in the options that their callback sets. Files that cannot be read, or do not match, end in
 * `damaged`.
 */
#include "platform/common/art_files.hpp"

#include <webp/decode.h>

#include <bit>
#include <fstream>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

namespace zoppel {
namespace {

using std::filesystem::path;

[[noreturn]] void damaged(const path& file) {
    throw std::runtime_error(file.string() + " is missing or damaged");
}

std::size_t sizeOf(const path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) damaged(file);
    return size;
}

// Takes the size first and then demands that many bytes, so a file that shrinks in between counts
// as damaged. An empty file gives an empty string, which is left for the caller to turn down.
std::string read(const path& file, std::size_t most = std::numeric_limits<std::size_t>::max()) {
    std::string bytes(std::min(most, sizeOf(file)), '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        damaged(file);
    return bytes;
}

const std::uint8_t* bytesOf(const std::string& file) {
    return reinterpret_cast<const std::uint8_t*>(file.data());
}

// Parses only the WebP header, so no pixels are decoded.
bool describes(const std::string& head, const Atlas& atlas) {
    int width = 0;
    int height = 0;
    return WebPGetInfo(bytesOf(head), head.size(), &width, &height) && width == atlas.width && height == atlas.height;
}

}  // namespace

ArtLibrary loadArtLibrary(const path& folder) {
    const path file = folder / ArtLibrary::kIndexFile;
    auto library = ArtLibrary::parse(read(file));
    if (!library) damaged(file);
    return std::move(*library);
}

void checkAtlases(const path& folder, const ArtLibrary& art) {
    for (const Atlas& atlas : art.atlases()) {
        const path file = folder / atlas.file;
        const std::string bytes = read(file);
        // An atlas without a checksum passes this test and relies on the header and length tests
        // below.
        const bool whole = !atlas.checksum || checksumOf(bytes) == *atlas.checksum;
        if (!whole || !describes(bytes, atlas)) damaged(file);

        // Bytes 4 to 7 of a RIFF file say how long the rest of it is.
        std::size_t rest = 0;
        // The size is little-endian, so the highest byte goes in first: 24 01 00 00 in hexadecimal
        // is 292, and the file must have 300 bytes. `describes` has by now turned down files too
        // short to have these bytes.
        for (int i = 7; i >= 4; --i) rest = rest << 8 | bytesOf(bytes)[i];
        if (rest + 8 != bytes.size()) damaged(file);
    }
}

std::vector<std::uint32_t> loadAtlas(const path& folder, const Atlas& atlas, Alpha alpha) {
    return loadAtlas(folder, atlas, alpha, atlas.width, atlas.height);
}

namespace {

/// Decodes the atlas as the options ask, into as many pixels as they give.
std::vector<std::uint32_t> decode(const path& folder, const Atlas& atlas, Alpha alpha, int width, int height,
                                  const std::function<void(WebPDecoderOptions&)>& options) {
    static_assert(std::endian::native == std::endian::little, "BGRA in memory has to be ARGB in a word");
    const path file = folder / atlas.file;
    const std::string bytes = read(file);
    WebPDecoderConfig config;
    // The config has to be initialised before the callback runs, since this fills in the defaults
    // that the callback then changes.
    if (!describes(bytes, atlas) || !WebPInitDecoderConfig(&config)) damaged(file);

    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    options(config.options);
    // `MODE_bgrA` is the premultiplied form. Opaque red lies in memory as 00 00 FF FF and reads as
    // the word 0xFFFF0000.
    config.output.colorspace = alpha == Alpha::Straight ? MODE_BGRA : MODE_bgrA;
    config.output.is_external_memory = 1;
    // The decoder writes straight into `pixels`, so the width and height passed in must be those
    // that the options lead to. Stride and size are in bytes.
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(pixels.data()), width * 4, pixels.size() * 4};
    if (WebPDecode(bytesOf(bytes), bytes.size(), &config) != VP8_STATUS_OK) damaged(file);
    return pixels;
}

}  // namespace

std::vector<std::uint32_t> loadAtlas(const path& folder, const Atlas& atlas, Alpha alpha, int width, int height) {
    return decode(folder, atlas, alpha, width, height, [&](WebPDecoderOptions& options) {
        // At full size scaling stays off, and the pixels come out as they were stored.
        if (width == atlas.width && height == atlas.height) return;
        options.use_scaling = 1;
        options.scaled_width = width;
        options.scaled_height = height;
    });
}

std::vector<std::uint32_t> loadAtlasBox(const path& folder, const Atlas& atlas, Alpha alpha, int left, int top,
                                        int width, int height) {
    return decode(folder, atlas, alpha, width, height, [&](WebPDecoderOptions& options) {
        // The box is in the atlas's own pixels; one that reaches outside the atlas makes the
        // decoding fail.
        options.use_cropping = 1;
        options.crop_left = left;
        options.crop_top = top;
        options.crop_width = width;
        options.crop_height = height;
    });
}

}  // namespace zoppel
