/*
 * Turns a portal code into a set of links and opens them through the browser. setPortal fills the
 * public link fields and then copies them into the private request strings. The plain open
 * operations read only those copies, which are empty until it has run once. Game and category
 * lookups go by the stored portal code and fall back to a general link.
 */
#include "links/url_handler.hpp"

namespace zoppel {
namespace {

/// A category's page on the product family's website; with no category, its home page.
std::string categoryPage(std::string_view category) {
    std::string page(settings::kQVGLogo);
    if (!category.empty()) page.append("/").append(category).append("-games");
    return page;
}

LinkTable makeCategories() {
    LinkTable categories;
    for (const char* key :
         {"doctor", "pet", "baby-care", "grooming", "learning", "preschool", "kids", "party", "adventure"}) {
        // Only these two portals get entries. The empty one sends openPlayMoreGames to the main
        // site, as a store code does.
        categories[key] = {{"WRG", ""}, {"QVG", categoryPage(key)}};
    }
    categories["baby-pemmi"] = {{"WRG", std::string(settings::kWRGMore)}, {"QVG", ""}};
    return categories;
}

/// How many UTF-16 units the character that begins with this UTF-8 byte takes; none for a byte inside a character.
int utf16Units(unsigned char byte) {
    // Bytes of the form 10xxxxxx continue a character, which is counted at its first byte alone.
    if ((byte & 0xC0) == 0x80) return 0;
    // A first byte from 0xF0 up starts a four-byte character, which UTF-16 writes as a surrogate
    // pair.
    return byte >= 0xF0 ? 2 : 1;
}

/// The text without its first UTF-16 unit and its last two. A character that the cut would halve goes whole.
std::string_view unwrapped(std::string_view text) {
    // Bytes come off the end until two units are gone; continuation bytes count 0, so a character
    // is dropped right down to its first byte. `(abc);` loses `;` and `)` here, then `(` below,
    // leaving `abc`.
    for (int dropped = 0; dropped < 2 && !text.empty(); text.remove_suffix(1)) dropped += utf16Units(text.back());
    if (!text.empty()) text.remove_prefix(1);
    while (!text.empty() && utf16Units(text.front()) == 0) text.remove_prefix(1);
    return text;
}

}  // namespace

URLHandler::URLHandler(Browser& browser, std::string_view category)
    : browser_(browser), categoryArray_(makeCategories()), QVGMore_(categoryPage(category)) {}

void URLHandler::setPortal(std::string_view portalName) {
    portal_ = portalName;
    if (portal_ == "WRG") {
        playmoregamesURL = settings::kWRGMore;
        addgamesURL = settings::kWRGAddGames;
        mainsiteURL = settings::kWRGLogo;
        FBURL = settings::kWRGFBLogo;
    } else if (portal_ == "QVG") {
        playmoregamesURL = QVGMore_;
        addgamesURL = settings::kQVGAddGames;
        mainsiteURL = settings::kQVGLogo;
        FBURL = settings::kQVGFBLogo;
    } else if (portal_ == "GP") {
        playmoregamesURL = settings::kGPMore;
        mainsiteURL = settings::kQVGLogo;
    } else if (portal_ == "APPS") {
        playmoregamesURL = settings::kAPPSMore;
        mainsiteURL = settings::kQVGLogo;
    } else if (portal_ == "AZS") {
        playmoregamesURL = settings::kAZSMore;
        mainsiteURL = settings::kQVGLogo;
    }

    // An edit to a public field counts only if the branch above did not overwrite it: siteURL,
    // which no branch sets, gets through under every code, while mainsiteURL does so only under an
    // unknown one.
    playmoregamesURLRequest_ = playmoregamesURL;
    addmoreURLRequest_ = addgamesURL;
    siteURLRequest_ = siteURL;
    mainsiteURLRequest_ = mainsiteURL;
    FBURLRequest_ = FBURL;
}

void URLHandler::openMainSiteURL() const {
    browser_.open(mainsiteURLRequest_);
}

void URLHandler::openSiteURL() const {
    browser_.open(siteURLRequest_);
}

void URLHandler::openAddMoreGames() const {
    browser_.open(addmoreURLRequest_);
}

void URLHandler::openFBURL() const {
    browser_.open(FBURLRequest_);
}

void URLHandler::openAPKMoreGames() const {
    browser_.open(playmoregamesURLRequest_);
}

bool URLHandler::getGameLink(std::string_view gamename) const {
    return openOr(findLink(gameURLS_.gamesurls, gamename, portal_), playmoregamesURLRequest_);
}

bool URLHandler::openPlayMoreGames(std::string_view categoryName) const {
    return openOr(findLink(categoryArray_, categoryName, portal_), mainsiteURLRequest_);
}

bool URLHandler::openGooglePlayBtn(std::string_view gamename) const {
    // Unlike the other stores' buttons, this one also falls back when the game's own page is refused.
    return browser_.open(findLink(gameURLS_.gamesurls, gamename, "GP")) || browser_.open(settings::kGPMore);
}

bool URLHandler::openApplePlayBtn(std::string_view gamename) const {
    return openOr(findLink(gameURLS_.gamesurls, gamename, "APPS"), settings::kAPPSMore);
}

bool URLHandler::openAmazonBtn(std::string_view gamename) const {
    return openOr(findLink(gameURLS_.gamesurls, gamename, "AZS"), settings::kAZSMore);
}

void URLHandler::openPictureAuthorURL(std::string_view url) const {
    browser_.open(unwrapped(url), "_blank");
}

bool URLHandler::openOr(std::string_view link, std::string_view fallback) const {
    // Only an empty link brings in the fallback. A link that the browser refuses gives false with
    // nothing further tried.
    return browser_.open(link.empty() ? fallback : link);
}

}  // namespace zoppel
