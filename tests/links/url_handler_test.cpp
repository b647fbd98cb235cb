/*
 * Checks which addresses URLHandler hands to its Browser, and in what order. A fake browser writes
 * down each request, and the fixture's asked() empties that record, so an expectation sees just
 * what was opened since the last look. Tests choose a portal with setPortal, call the open methods
 * and compare the record with the settings constants or with the links in GameURL.
 */
#include "links/url_handler.hpp"

#include <gmock/gmock.h>

#include <utility>
#include <vector>

namespace zoppel {
namespace {

using namespace settings;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kSoldEverywhere = "QVZoppelTeaParty";
constexpr std::string_view kOnlyAtMakerSite = "TapirTaxi";
constexpr std::string_view kWithoutWebsiteCodes = "QVBiscuitTown";

struct FakeBrowser : Browser {
    // Writes the address down even when it refuses, so a failed attempt and the fallback after it
    // show up as two entries.
    bool navigate(std::string_view address, std::string_view window) override {
        asked.emplace_back(address);
        lastWindow = window;
        return willing;
    }

    std::vector<std::string> asked;
    std::string lastWindow;
    bool willing = true;
};

struct Links : testing::Test {
    /// The addresses that reached the browser since the last look.
    std::vector<std::string> asked() { return std::exchange(browser.asked, {}); }

    // Opens the five stored links in the order that the expected lists follow. A link not yet set
    // leaves no entry, so the list gets shorter instead of holding an empty address.
    std::vector<std::string> openStoredLinks() {
        links.openMainSiteURL();
        links.openSiteURL();
        links.openAPKMoreGames();
        links.openAddMoreGames();
        links.openFBURL();
        return asked();
    }

    // Uses at, which throws on a game or portal that the table lacks, so a mistyped key cannot
    // pass as an empty link.
    std::string page(std::string_view game, const std::string& portal) const {
        return games.gamesurls.at(std::string(game)).at(portal);
    }

    FakeBrowser browser;
    // Declared after the browser it is given, since members are built in order of declaration.
    URLHandler links{browser};
    GameURL games;
};

TEST_F(Links, EachPortalSelectsItsSetAndKeepsWhatItLacks) {
    EXPECT_THAT(openStoredLinks(), IsEmpty());

    // The order of the steps matters, as one handler goes through them all and keeps any link that
    // the next portal lacks. GP opens three addresses because no add-games or FB link has been set
    // by then. APPS comes after WRG, so it opens its own logo and more-games links but still WRG's
    // other two. Codes are case-sensitive: "gp" does not select the GP set.
    const std::pair<std::string_view, std::vector<std::string_view>> steps[] = {
        {"gp", {kWRGLogo, kCorporateSite}},
        {"GP", {kQVGLogo, kCorporateSite, kGPMore}},
        {"WRG", {kWRGLogo, kCorporateSite, kWRGMore, kWRGAddGames, kWRGFBLogo}},
        {"APPS", {kQVGLogo, kCorporateSite, kAPPSMore, kWRGAddGames, kWRGFBLogo}},
        {"WRG", {kWRGLogo, kCorporateSite, kWRGMore, kWRGAddGames, kWRGFBLogo}},
        {"AZS", {kQVGLogo, kCorporateSite, kAZSMore, kWRGAddGames, kWRGFBLogo}},
        {"QVG", {kQVGLogo, kCorporateSite, kQVGLogo, kQVGAddGames, kQVGFBLogo}},
        {"", {kQVGLogo, kCorporateSite, kQVGLogo, kQVGAddGames, kQVGFBLogo}},
    };
    for (const auto& [portal, expected] : steps) {
        links.setPortal(portal);
        EXPECT_EQ(links.portal(), portal);
        EXPECT_THAT(openStoredLinks(), testing::ElementsAreArray(expected)) << portal;
    }
    EXPECT_EQ(browser.lastWindow, "");
}

TEST_F(Links, AChangedLinkWaitsForTheNextSetPortal) {
    links.setPortal("GP");
    links.mainsiteURL = "https://other.example";
    links.openMainSiteURL();
    // A code with no set of its own, so the changed address is taken up and not replaced by a
    // portal's. The open call before it still used the old one.
    links.setPortal("other");
    links.openMainSiteURL();
    EXPECT_THAT(asked(), ElementsAre(kQVGLogo, "https://other.example"));
}

TEST_F(Links, ACategoryOpensItsPageOrTheMainSite) {
    const std::string doctorPage = std::string(kQVGLogo) + "/doctor-games";
    // Each list answers "doctor", "baby-pemmi" and "unknown" in that order. QVG has a page for the
    // first, WRG for the second and GP for neither; what has no page falls back to the portal's
    // main site.
    const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
        {"QVG", {doctorPage, kQVGLogo, kQVGLogo}},
        {"WRG", {kWRGLogo, kWRGMore, kWRGLogo}},
        {"GP", {kQVGLogo, kQVGLogo, kQVGLogo}},
    };
    for (const auto& [portal, expected] : cases) {
        links.setPortal(portal);
        for (const char* category : {"doctor", "baby-pemmi", "unknown"}) links.openPlayMoreGames(category);
        EXPECT_THAT(asked(), testing::ElementsAreArray(expected)) << portal;
    }

    // A category given at construction redirects openAPKMoreGames, which for QVG otherwise opens
    // kQVGLogo.
    URLHandler doctorGame(browser, "doctor");
    doctorGame.setPortal("QVG");
    doctorGame.openAPKMoreGames();
    EXPECT_THAT(asked(), ElementsAre(doctorPage));
}

TEST_F(Links, AGameOpensItsPageAtThePortalOrMoreGames) {
    // No portal is set yet, so nothing is opened; the list at the end has no entry for this call.
    EXPECT_FALSE(links.getGameLink(kSoldEverywhere));
    links.setPortal("WRG");
    EXPECT_TRUE(links.getGameLink(kSoldEverywhere));
    links.getGameLink(kWithoutWebsiteCodes);
    // Game keys are case-sensitive too, so this counts as an unknown game and opens the more-games
    // page.
    links.getGameLink("qvzoppelteaparty");
    links.setPortal("GP");
    links.getGameLink(kOnlyAtMakerSite);
    EXPECT_THAT(asked(), ElementsAre(page(kSoldEverywhere, "WRG"), kWRGMore, kWRGMore, kGPMore));
}

TEST_F(Links, StoreButtonsOpenTheGameOrTheMakersPageWhateverThePortal) {
    links.setPortal("WRG");
    const auto pressAll = [this](std::string_view game) {
        EXPECT_EQ(links.openGooglePlayBtn(game), browser.willing);
        EXPECT_EQ(links.openApplePlayBtn(game), browser.willing);
        EXPECT_EQ(links.openAmazonBtn(game), browser.willing);
        return asked();
    };
    const std::string play = page(kSoldEverywhere, "GP");
    const std::string apple = page(kSoldEverywhere, "APPS");
    const std::string amazon = page(kSoldEverywhere, "AZS");
    EXPECT_THAT(pressAll(kSoldEverywhere), ElementsAre(play, apple, amazon));
    EXPECT_THAT(pressAll(kOnlyAtMakerSite), ElementsAre(kGPMore, kAPPSMore, kAZSMore));
    EXPECT_THAT(pressAll("NoSuchGame"), ElementsAre(kGPMore, kAPPSMore, kAZSMore));

    browser.willing = false;
    // When the browser refuses, the Play button tries a second address, the more-games page, while
    // the other two give up after one. That makes four requests for three buttons.
    EXPECT_THAT(pressAll(kSoldEverywhere), ElementsAre(play, kGPMore, apple, amazon));
}

TEST_F(Links, APictureAuthorsLinkIsCutOutAndOpensInANewWindow) {
    // In each text one character goes from the front and two UTF-16 units from the end. The emoji
    // is a single character of two such units, so it goes whole, and the two-byte é before it must
    // stay intact.
    for (const char* text : {"(http://a.example/é).", "«http://a.example/é»…", "(http://a.example/é🙂"}) {
        links.openPictureAuthorURL(text);
        EXPECT_THAT(asked(), ElementsAre("http://a.example/é")) << text;
    }
    EXPECT_EQ(browser.lastWindow, "_blank");
}

TEST_F(Links, OnlyWebLinksReachTheBrowser) {
    for (const char* text : {"(file:///etc/passwd).", "(javascript:alert('http://')).", "(--help).", "(httpx://a).",
                             "https://a.example", "abcd", "abc", "ab", "a", ""}) {
        links.openPictureAuthorURL(text);
        EXPECT_THAT(asked(), IsEmpty()) << text;
    }
}

}  // namespace
}  // namespace zoppel
