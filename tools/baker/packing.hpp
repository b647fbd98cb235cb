#pragma once

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "parts.hpp"

namespace zoppel::baker {

/// Packs the parts into as few atlases as hold them, writes those to `folder` as `<name>-<n>.webp`, and
/// writes their records to `index`. Those of the parts that `first` names, "sheet/part", have atlases of their own,
/// the first ones, so that whatever shows them first need not wait for the rest.
void bakeAtlases(std::vector<Part> parts, const std::string& name, const std::filesystem::path& folder,
                 std::ostream& index, const std::set<std::string>& first = {});

}  // namespace zoppel::baker
