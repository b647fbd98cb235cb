/*
 * Builds the table of game links once, from comma-separated text compiled into the program. A row
 * gives a key and then one cell per portal, which is joined to that portal's site address.
 */
#include "links/GameURL/game_url.hpp"

#include "links/settings.hpp"

namespace zoppel {
namespace {

constexpr std::string_view kGames =
#include "links/GameURL/games.inc"
    ;

struct Column {
    std::string_view portal;
    std::string_view site;
};

// Cells are matched to portals by position alone, so this order has to be that of the cells in the
// text.
constexpr Column kColumns[] = {
    {.portal = "WRG", .site = settings::kMakerSite}, {.portal = "QVG", .site = settings::kFamilySite},
    {.portal = "GP", .site = settings::kGPStore},    {.portal = "APPS", .site = settings::kAPPSStore},
    {.portal = "AZS", .site = settings::kAZSStore},
};

constexpr std::string_view kAbsent = "-";

/// Takes what stands before the next separator off the front of `text`.
std::string_view takeUntil(std::string_view& text, char separator) {
    const auto end = text.find(separator);
    const std::string_view piece = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return piece;
}

LinkRow readRow(std::string_view cells) {
    LinkRow row;
    for (const Column& column : kColumns) {
        const std::string_view path = takeUntil(cells, ',');
        if (path == kAbsent) continue;
        // An empty cell stays an empty link; joined to the site, it would pass for a page and keep
        // callers from falling back.
        row.emplace(column.portal, path.empty() ? std::string() : std::string(column.site).append(path));
    }
    return row;
}

LinkTable readTable(std::string_view text) {
    LinkTable table;
    while (!text.empty()) {
        std::string_view line = takeUntil(text, '\n');
        if (line.empty() || line.starts_with('#')) continue;
        const std::string_view key = takeUntil(line, ',');
        // For a repeated key the first row wins, since emplace does not overwrite.
        table.emplace(key, readRow(line));
    }
    return table;
}

}  // namespace

GameURL::GameURL() : gamesurls(readTable(kGames)) {}

}  // namespace zoppel
