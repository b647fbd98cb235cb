#pragma once

#include <string>
#include <string_view>

#include "links/GameURL/game_url.hpp"
#include "links/link_table.hpp"
#include "links/settings.hpp"
#include "runtime/browser.hpp"

namespace zoppel {

/// The game's outgoing links. A portal code names the channel that this copy came through and selects a set of them:
/// "WRG" (the maker's games website), "QVG" (the product family's website), or a store: "GP", "APPS" or "AZS".
class URLHandler {
public:
    /// The game's `category`, if it has one, decides which page "more games" is under "QVG".
    explicit URLHandler(Browser& browser, std::string_view category = {});

    /// Selects the portal's links. Those that it has none for, and all of them for an unknown code, stay as they were.
    void setPortal(std::string_view portalName);
    const std::string& portal() const { return portal_; }

    // The links of the last setPortal. One that is unset, or that the browser refuses, is quietly left unopened.
    void openMainSiteURL() const;
    void openSiteURL() const;
    void openAddMoreGames() const;
    void openFBURL() const;
    void openAPKMoreGames() const;

    /// Opens a game's page at the current portal, or else the portal's more-games link. Returns whether a link opened.
    bool getGameLink(std::string_view gamename) const;
    /// Opens a category's page at the current portal, or else the main site. Returns whether a link opened.
    bool openPlayMoreGames(std::string_view categoryName) const;

    // A game's page in one store, or else the maker's page there, whatever the portal. Return whether a link opened.
    bool openGooglePlayBtn(std::string_view gamename) const;
    bool openApplePlayBtn(std::string_view gamename) const;
    bool openAmazonBtn(std::string_view gamename) const;

    /// Opens, in a new window, what is left of the UTF-8 text without its first UTF-16 unit and its last two.
    void openPictureAuthorURL(std::string_view url) const;

    // Empty while unset. A change reaches the open operations with the next setPortal.
    std::string playmoregamesURL;
    std::string addgamesURL;
    std::string siteURL{settings::kCorporateSite};
    std::string mainsiteURL{settings::kWRGLogo};
    std::string FBURL;

private:
    bool openOr(std::string_view link, std::string_view fallback) const;

    Browser& browser_;
    const GameURL gameURLS_;
    const LinkTable categoryArray_;
    const std::string QVGMore_;
    std::string portal_;

    std::string playmoregamesURLRequest_;
    std::string addmoreURLRequest_;
    std::string siteURLRequest_;
    std::string mainsiteURLRequest_;
    std::string FBURLRequest_;
};

}  // namespace zoppel
