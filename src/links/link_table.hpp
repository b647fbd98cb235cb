#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace zoppel {

/// The links of one game or category, by portal code. An empty link means that it has no page there.
using LinkRow = std::map<std::string, std::string, std::less<>>;
using LinkTable = std::map<std::string, LinkRow, std::less<>>;

/// The link for a key and a portal code, both compared exactly; empty when the table has none.
inline std::string_view findLink(const LinkTable& table, std::string_view key, std::string_view portal) {
    const auto row = table.find(key);
    if (row == table.end()) return {};
    const auto entry = row->second.find(portal);
    if (entry == row->second.end()) return {};
    return entry->second;
}

}  // namespace zoppel
