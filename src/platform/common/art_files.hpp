#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "runtime/art_library.hpp"

namespace zoppel {

// All of these throw a std::runtime_error that names the file when it is missing or damaged.

ArtLibrary loadArtLibrary(const std::filesystem::path& folder);

/// Reads every atlas, without decoding any, to see that it is whole.
void checkAtlases(const std::filesystem::path& folder, const ArtLibrary& art);

enum class Alpha { Straight, Premultiplied };

/// The pixels of an atlas as 32-bit ARGB, row after row, `width` of them a row. An atlas that is not wanted whole
/// is decoded smaller: `width` and `height` of it, each averaged from the pixels that it stands for.
std::vector<std::uint32_t> loadAtlas(const std::filesystem::path& folder, const Atlas& atlas, Alpha alpha);
std::vector<std::uint32_t> loadAtlas(const std::filesystem::path& folder, const Atlas& atlas, Alpha alpha, int width,
                                     int height);
/// The pixels of a box of an atlas at its own size, `width` of them a row.
std::vector<std::uint32_t> loadAtlasBox(const std::filesystem::path& folder, const Atlas& atlas, Alpha alpha, int left,
                                        int top, int width, int height);

}  // namespace zoppel
