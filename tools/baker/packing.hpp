#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "parts.hpp"

namespace zoppel::baker {

/// Packs the parts into as few atlases as hold them, writes those to `folder` as `<name>-<n>.webp`, and
/// writes their records to `index`.
void bakeAtlases(std::vector<Part> parts, const std::string& name, const std::filesystem::path& folder,
                 std::ostream& index);

}  // namespace zoppel::baker
