/*
 * Pins down the link table that a default-built GameURL holds in gamesurls, a map from game key to
 * a row of portal codes and links. One test walks the table once and compares its tallies with
 * fixed totals, so an added, dropped or blanked entry shows up as a changed number. The other
 * holds each non-empty link against the site and path form of its portal.
 */
#include "links/GameURL/game_url.hpp"

#include <gmock/gmock.h>

#include "links/settings.hpp"

namespace zoppel {
namespace {

using Counts = std::map<std::string, int>;
using testing::MatchesRegex;
using testing::StartsWith;

TEST(GameURL, HoldsTheWholeCatalogue) {
    const GameURL games;
    Counts rowsHolding, links, gamesOfPlayLink;
    int inFamily = 0, everywhere = 0, onlyAtMakerSite = 0;
    for (const auto& [key, row] : games.gamesurls) {
        int linksInRow = 0;
        for (const auto& [portal, link] : row) {
            // Counted before the empty check: a row may name a portal and yet have no link for it.
            // WRG stands in 171 rows but has 169 links, so two are empty.
            ++rowsHolding[portal];
            if (link.empty()) continue;
            ++links[portal];
            ++linksInRow;
            if (portal == "GP") ++gamesOfPlayLink[link];
        }
        EXPECT_THAT(key, MatchesRegex("[A-Z][A-Za-z0-9]{8,22}"));
        EXPECT_GT(linksInRow, 0) << key;
        inFamily += key.starts_with("QV");
        everywhere += linksInRow == 5;
        // With a single link in the row, a WRG link that is not empty must be that one.
        onlyAtMakerSite += linksInRow == 1 && !findLink(games.gamesurls, key, "WRG").empty();
    }
    EXPECT_EQ(games.gamesurls.size(), 179u);
    EXPECT_EQ(inFamily, 164);
    EXPECT_EQ(everywhere, 84);
    EXPECT_EQ(onlyAtMakerSite, 33);
    EXPECT_EQ(rowsHolding, (Counts{{"WRG", 171}, {"QVG", 171}, {"GP", 179}, {"APPS", 179}, {"AZS", 179}}));
    EXPECT_EQ(links, (Counts{{"WRG", 169}, {"QVG", 123}, {"GP", 144}, {"APPS", 109}, {"AZS", 99}}));

    std::vector<int> shared;
    for (const auto& [link, count] : gamesOfPlayLink) {
        if (count > 1) shared.push_back(count);
    }
    // Three Play links serve two games each and two serve three, so the 144 links lead to 137
    // different pages.
    EXPECT_THAT(shared, testing::UnorderedElementsAre(2, 2, 2, 3, 3));
}

TEST(GameURL, EveryLinkIsAPageOnItsPortalsSite) {
    struct Form {
        std::string_view site;
        const char* path;
    };
    const std::map<std::string, Form> forms = {
        {"WRG", {settings::kMakerSite, R"(/[a-z0-9-]+\.html)"}},
        {"QVG", {settings::kFamilySite, R"(/games/baby-pemmi-[a-z0-9-]+\.html)"}},
        {"GP", {settings::kGPStore, R"(/store/apps/details\?id=[a-z0-9.]+(&hl=[a-z]+)?)"}},
        {"APPS", {settings::kAPPSStore, R"(/app/[a-z0-9-]+/id[0-9]+(\?mt=[0-9]+)?)"}},
        {"AZS", {settings::kAZSStore, "/product/[0-9]+"}},
    };
    const GameURL games;
    for (const auto& [key, row] : games.gamesurls) {
        for (const auto& [portal, link] : row) {
            if (link.empty()) continue;
            const Form& form = forms.at(portal);
            // Stops the test on a mismatch, because the next line cuts off the site's length and
            // needs a link that begins with it.
            ASSERT_THAT(link, StartsWith(std::string(form.site))) << key;
            EXPECT_THAT(link.substr(form.site.size()), MatchesRegex(form.path)) << key;
        }
    }
}

}  // namespace
}  // namespace zoppel
