#pragma once

#include "links/link_table.hpp"

namespace zoppel {

/// Where each of the maker's games is found at each portal. The rows are kept in games.csv.
struct GameURL {
    GameURL();

    const LinkTable gamesurls;
};

}  // namespace zoppel
