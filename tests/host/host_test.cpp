// The host: fitting the screen, the intro, and starting the game once, however the start button is pressed.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "headless/headless_game.hpp"
#include "host/main_class.hpp"
#include "links/settings.hpp"
#include "platform/headless/picture.hpp"
#include "runtime/stage.hpp"

namespace zoppel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// The path of names from the host down to the button. Until the intro has brought the button in,
// find() gives null for it, and tests use that to tell how far the intro is.
constexpr std::string_view kStartButton = "bar.bar.start2";

/// A phone that keeps what the game asks of it.
struct Phone final : Device, Browser, Analytics {
    [[nodiscard]] Point screenResolution() const override { return resolution; }
    void exit() override { exited = true; }
    void reportError(std::string_view message) override { errors.emplace_back(message); }
    [[nodiscard]] bool hasArmProcessor() const override { return arm; }
    // Null stands for a phone without a client, and then no screen view can be recorded.
    Analytics* analytics() override { return withAnalytics ? this : nullptr; }
    void screenView(std::string_view property, std::string_view screen) override {
        views.emplace_back(property, screen);
    }
    bool navigate(std::string_view address, std::string_view /*window*/) override {
        links.emplace_back(address);
        return true;
    }

    Point resolution{800, 480};
    bool arm = false;
    bool withAnalytics = false;
    bool exited = false;
    std::vector<std::string> errors;
    std::vector<std::pair<std::string, std::string>> views;
    std::vector<std::string> links;
};

/// A module that takes a while to arrive, and may fail to.
struct SlowModule {
    GameModule module() {
        // A copy of the built-in module with just its loading replaced. Both functions hold a
        // pointer to this object, so it has to outlive the module.
        GameModule slow = GameModule::builtIn();
        slow.load = [this] {
            ++loads;
            // Each load starts the countdown anew, so pressing again during a load puts off its
            // end.
            ticksLeft = ticksToLoad;
        };
        slow.progress = [this] {
            if (ticksLeft > 0) return GameModule::Progress::Loading;
            // The outcome is read when the countdown has run out, so a test can change it up to
            // then.
            return fails ? GameModule::Progress::Failed : GameModule::Progress::Loaded;
        };
        return slow;
    }

    int ticksToLoad = 10;
    int ticksLeft = 0;
    int loads = 0;
    bool fails = false;
};

// Runs the host on a stage of its own with a fake phone. A test launches the host, lets ticks
// pass, taps the start button and looks at what the phone was asked and which children the host
// has.
class Intro : public ::testing::Test {
protected:
    MainClass& launch(GameModule module = GameModule::builtIn()) {
        // A second launch in the same test destroys the stage before it, so references to the
        // earlier host or game must not be used afterwards. The phone and the slow module carry
        // over with what they have recorded.
        stage_.emplace(Platform{.art = bakedArt(), .audio = audio_, .browser = phone, .device = phone});
        return MainClass::launch(*stage_, std::move(module));
    }
    Stage& stage() { return *stage_; }

    void tick(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            // The countdown moves before the stage does, so the host sees the new value in the
            // same tick. It may run below zero, which counts as finished.
            --slow.ticksLeft;
            stage().tick();
        }
    }
    /// Waits for the start button and taps it.
    void tapStart(MainClass& host) {
        // Gives up after 200 ticks, so an intro that stays without its button fails the test
        // instead of hanging it. The assertion leaves just this helper; the calling test goes on.
        for (int i = 0; i < 200 && !host.find(kStartButton); ++i) tick();
        ASSERT_NE(host.find(kStartButton), nullptr);
        const Point at = host.find(kStartButton)->bounds()->centre();
        stage().pointerDown(at);
        stage().pointerUp(at);
    }
    int games(const MainClass& host) const {
        // Counts by type, so the intro's own children do not matter.
        return static_cast<int>(std::ranges::count_if(
            host.children(), [](const auto& child) { return dynamic_cast<Zoppel*>(child.get()) != nullptr; }));
    }

    // The phone, the slow module and the audio are declared before the stage that refers to them,
    // so they are destroyed after it.
    Phone phone;
    SlowModule slow;

private:
    SilentAudio audio_;
    std::optional<Stage> stage_;
};

TEST_F(Intro, PressesWhileTheGameLoadsMakeNoSecondGame) {
    MainClass& host = launch(slow.module());
    tapStart(host);
    for (int press = 0; press < 3; ++press) {
        // Three ticks leave 7 of the 10 to go, so each press falls in a load that is still running
        // and starts it again. With the first press that makes 4 loads.
        tick(3);
        tapStart(host);
    }
    EXPECT_EQ(slow.loads, 4);
    EXPECT_EQ(games(host), 0);
    // The full 10 ticks are needed from the last press on; the 5 more give a second game the time
    // to show up.
    tick(slow.ticksToLoad + 5);
    EXPECT_EQ(games(host), 1);
    EXPECT_EQ(host.children().size(), 1U) << "the intro is gone";
    EXPECT_EQ(host.GameState, zoppel::Host::State::Play);
    EXPECT_EQ(host.game()->children().back()->asClip()->def().name(), "Welcome_Zoppel");
    EXPECT_THAT(phone.errors, IsEmpty());
}

TEST_F(Intro, AFailedLoadLeavesTheIntroArmedForAnotherTry) {
    slow.fails = true;
    MainClass& host = launch(slow.module());
    tapStart(host);
    // One tick more than the load takes, so that the host has seen the result.
    tick(slow.ticksToLoad + 1);
    EXPECT_THAT(phone.errors, ElementsAre("Cannot load the specified file."));
    EXPECT_EQ(games(host), 0);

    slow.fails = false;
    // The same host is used again: the button must still be there and must ask for a second load.
    tapStart(host);
    tick(slow.ticksToLoad + 1);
    EXPECT_EQ(games(host), 1);
    EXPECT_EQ(slow.loads, 2);
}

TEST_F(Intro, ALeapFromTheWelcomeScreenLandsWherePlayingThereWould) {
    // Levels that exist lead to their tutorial, 0 to the losing screen and 5, one past the last,
    // to the winning one. An entry with nothing to press ends at its first screen.
    const struct {
        int level;
        std::string_view screen;
        std::string_view pressed;  ///< Then, leading on.
        std::string_view after;
    } kLeaps[] = {
        {.level = 3, .screen = "Tutorial_Zoppel", .pressed = "btnStart", .after = "Step3_Zoppel"},
        {.level = 0, .screen = "YouLose_Zoppel"},
        {.level = 5, .screen = "YouWin_Zoppel"},
    };
    for (const auto& leap : kLeaps) {
        MainClass& host = launch();
        // This leap comes too early and must be ignored. The check after it would otherwise find
        // another screen than the host itself.
        host.leapTo(1);
        EXPECT_EQ(host.screen().def().name(), "MainClass") << "before the game runs, nothing happens";
        tapStart(host);
        tick(2);
        ASSERT_EQ(host.screen().def().name(), "Welcome_Zoppel");
        host.leapTo(leap.level);
        tick(2);
        EXPECT_EQ(host.screen().def().name(), leap.screen) << leap.level;
        if (leap.pressed.empty()) continue;
        const Point at = host.screen().clip(leap.pressed).bounds()->centre();
        stage().pointerDown(at);
        stage().pointerUp(at);
        tick(2);
        EXPECT_EQ(host.screen().def().name(), leap.after) << leap.level;
        // The level is checked as well as the screen, since the leap has to set the state that
        // playing there would have set.
        EXPECT_EQ(host.game()->game.currentLevel, leap.level);
    }
}

TEST_F(Intro, AModuleWithoutTheGameSaysWhatItLacks) {
    GameModule empty = GameModule::builtIn();
    // The module still loads, but the host finds no game class in it. It must report that and keep
    // the start button.
    empty.classes.clear();
    MainClass& host = launch(std::move(empty));
    tapStart(host);
    tick();
    EXPECT_THAT(phone.errors, ElementsAre("Zoppel definition not found in Zoppel.module"));
    EXPECT_EQ(games(host), 0);
    EXPECT_NE(host.find(kStartButton), nullptr);
}

TEST_F(Intro, SendsOneScreenViewOnlyWhenGivenAClient) {
    MainClass& host = launch();
    tapStart(host);
    tick(100);
    EXPECT_THAT(phone.views, IsEmpty());
    EXPECT_THAT(phone.links, IsEmpty()) << "nothing goes anywhere by itself";

    phone.withAnalytics = true;
    // The first launch left no views, so the single entry below belongs to this launch alone, even
    // after 100 ticks.
    MainClass& counted = launch();
    tapStart(counted);
    tick(100);
    EXPECT_THAT(phone.views, ElementsAre(Pair(std::string(settings::kAnalyticsProperty), "Zoppel")));
}

TEST_F(Intro, TheBackKeyIsTheGamesOnlyOnceItRuns) {
    MainClass& host = launch();
    // keyDown() gives true when nobody has claimed the key, which leaves the phone to act on it.
    EXPECT_TRUE(stage().keyDown(Key::Back)) << "the intro leaves it to the phone";
    // Going to the background and back before there is a game must do no harm either.
    stage().deactivate();
    stage().activate();
    tapStart(host);
    tick();
    // The first press opens the exit question over the welcome screen. The second finds it open
    // and does nothing, but is still kept from the phone, and neither press closes the game.
    EXPECT_FALSE(stage().keyDown(Key::Back));
    EXPECT_FALSE(stage().keyDown(Key::Back));
    EXPECT_TRUE(stage().keyDown(Key::Other));
    EXPECT_FALSE(phone.exited);
}

TEST_F(Intro, TurnsOnlyBetweenTheTwoLandscapesOnAnArmProcessor) {
    for (const bool arm : {false, true}) {
        // Set before the launch, so that the host has the right answer from its start on.
        phone.arm = arm;
        launch();
        for (const Orientation to : {Orientation::RotatedLeft, Orientation::RotatedRight}) {
            EXPECT_TRUE(stage().orientationChanging(to));
        }
        for (const Orientation to : {Orientation::Upright, Orientation::UpsideDown}) {
            // On an Arm processor the upright positions are refused; on others every turn is let
            // through.
            EXPECT_EQ(stage().orientationChanging(to), !arm);
        }
    }
}

TEST_F(Intro, AGameThatIsNotShownStartsNothing) {
    MainClass& host = launch();
    // Made on the stage but not added to it, so initialise() returns before it takes the focus or
    // makes a welcome screen.
    Zoppel unshown(stage());
    unshown.Main();
    EXPECT_TRUE(unshown.children().empty());
    EXPECT_EQ(stage().focus, nullptr);

    tapStart(host);
    tick();
    EXPECT_EQ(stage().focus, host.game()) << "the game that is shown takes the keys";
}

/// The pictures of each atlas, by their places in it, as the index of the baked art lists them.
std::vector<std::map<std::pair<double, double>, std::string>> picturesOfEachAtlas() {
    std::ifstream index(std::filesystem::path(ZOPPEL_ART_DIR) / ArtLibrary::kIndexFile);
    std::vector<std::map<std::pair<double, double>, std::string>> atlases;
    for (std::string line; std::getline(index, line);) {
        std::istringstream words(line);
        std::string kind;
        std::string sheet;
        std::string part;
        double x = 0;
        double y = 0;
        words >> kind;
        if (kind == "atlas") atlases.emplace_back();
        // A sprite belongs to the atlas line last read, so the index must name an atlas before its
        // first sprite. The key is the sprite's corner in that atlas, and lines of other kinds are
        // skipped.
        if (kind == "sprite" && words >> sheet >> part >> x >> y) atlases.back()[{x, y}] = sheet + "/" + part;
    }
    return atlases;
}

TEST_F(Intro, ShowsPemmiAndHerPetsComingInFromAtlasesThatHoldOnlyWhatItAndTheWelcomeScreenShow) {
    // So that a slow link brings first only what the intro shows as Pemmi walks in, and the welcome screen right after
    // it, and the rest of the cast later. The start button comes at the end, with the other buttons.
    phone.resolution = {2340, 1080};
    MainClass& host = launch();
    // Told apart by its address below, as marks point at the sprites of this same library. It is
    // left out because it comes in with the other buttons, after the cast.
    const Sprite& startButton = bakedArt().sprite("buttons/start");
    using Place = std::tuple<int, double, double>;
    // Adds the atlas and corner of each picture drawn in this tick, in the form that
    // picturesOfEachAtlas() uses for its keys. Marks without a sprite are passed over.
    const auto look = [&](std::set<Place>& shown) {
        for (const Mark& mark : stage().draw().marks) {
            if (mark.sprite && mark.sprite != &startButton)
                shown.emplace(mark.sprite->atlas, mark.sprite->source.x, mark.sprite->source.y);
        }
    };
    std::set<Place> intro;
    // Looks after every tick, since a picture may be on show for a short while. The set ends with
    // the tick that brings the start button.
    for (int i = 0; i < 200 && !host.find(kStartButton); ++i) {
        tick();
        look(intro);
    }
    std::set<Place> shown = intro;
    // The start button sparkles while the game loads after the press, which here takes no time at all.
    const Sprite& sparkle = bakedArt().sprite("signs/sparkle");
    shown.emplace(sparkle.atlas, sparkle.source.x, sparkle.source.y);
    tapStart(host);
    for (int i = 0; i < 300; ++i) {
        tick();
        look(shown);
    }
    ASSERT_NE(host.game(), nullptr);
    const auto atlases = picturesOfEachAtlas();
    // Sprites name their atlas by number, so the list read from the index must have as many
    // entries as the library, in the same order, for the lookups below.
    ASSERT_EQ(atlases.size(), bakedArt().atlases().size());
    std::set<int> waitedFor;
    for (const auto& [atlas, x, y] : intro) waitedFor.insert(atlas);
    // Just the atlases that the intro draws from are checked, but every picture in them must turn
    // up in the intro or on the welcome screen.
    for (const int atlas : waitedFor) {
        for (const auto& [place, name] : atlases[static_cast<std::size_t>(atlas)]) {
            EXPECT_TRUE(shown.contains({atlas, place.first, place.second}))
                << name << " is shown by neither the intro nor the welcome screen, but lies in "
                << bakedArt().atlases()[static_cast<std::size_t>(atlas)].file << ", which the intro waits for";
        }
    }
    // Without this, an intro that drew nothing would pass, as the loops above would have nothing
    // to check.
    EXPECT_GE(waitedFor.size(), 2U) << "the garden and the cast";
}

TEST(ScreenFitting, ShowsTheTallerAreaOnlyOnScreensSquarerThanTheWideAndScalesItAlikeBothWays) {
    // The area fills the screen's height, or its width where the screen is narrower, and stands in the middle.
    const std::pair<Point, Rect> cases[] = {
        {{800, 480}, Stage::kWideArea},
        {{1280, 720}, {-80.0 / 3, 0, 2560.0 / 3, 480}},
        {{1000, 650}, {0, -20, 800, 520}},
        {{1000, 651}, {-60.8295, 0, 921.659, 600}},
        {{800, 600}, Stage::kTallArea},
        {{1024, 768}, Stage::kTallArea},
        {{2048, 1536}, Stage::kTallArea},
        {{1000, 800}, {0, -20, 800, 640}},
        {{2400, 1080}, {-400.0 / 3, 0, 3200.0 / 3, 480}},
        {{2340, 1080}, {-120, 0, 1040, 480}},
        {{844, 390}, {-119.385, 0, 1038.769, 480}},
    };
    for (const auto& [screen, view] : cases) {
        const HeadlessGame game({.screen = screen});
        const Rect& shown = game.stage.visibleArea;
        const std::string size = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
        EXPECT_NEAR(shown.x, view.x, 0.01) << size;
        EXPECT_NEAR(shown.y, view.y, 0.01) << size;
        EXPECT_NEAR(shown.width, view.width, 0.01) << size;
        EXPECT_NEAR(shown.height, view.height, 0.01) << size;
    }
}

/// The mean difference of the colour channels, from 0 to 255, between a picture of the wide area and the middle of a
/// wider display's, looked up where each of the first picture's pixels falls on the second.
double differenceInTheArea(const Picture& area, const HeadlessGame& wide) {
    // picture() cannot be called on a const game, though the comparison itself changes nothing in
    // it.
    const Picture shown = const_cast<HeadlessGame&>(wide).picture();
    double sum = 0;
    int count = 0;
    // Every second pixel each way is enough for a mean. Adding 0.5 below takes the middle of a
    // pixel. A pixel's place is used as a stage point, so the first picture must have one pixel to
    // a unit.
    for (int y = 0; y < area.height(); y += 2) {
        for (int x = 0; x < area.width(); x += 2) {
            const Point pixel = wide.onScreen({x + 0.5, y + 0.5});
            const std::uint32_t a = area.at(x, y);
            const std::uint32_t b = shown.at(int(pixel.x), int(pixel.y));
            // The three lowest bytes are compared one by one, as signed numbers so that the
            // difference can be negative, and whatever is in the highest byte is ignored.
            for (int shift = 0; shift < 24; shift += 8)
                sum += std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff));
            count += 3;
        }
    }
    return sum / count;
}

/// How many colours a strip of the picture holds.
std::size_t coloursIn(const Picture& picture, int left, int right) {
    std::set<std::uint32_t> colours;
    // Looks at every third pixel each way, so the count is a lower bound. The right edge is not
    // included.
    for (int y = 0; y < picture.height(); y += 3) {
        for (int x = left; x < right; x += 3) colours.insert(picture.at(x, y));
    }
    return colours.size();
}

TEST(ScreenFitting, AWidePhoneShowsEveryRoomUnstretchedAndTheRoomGoesOnAtBothSides) {
    // 780 / 480 gives a scale of 1.625, so the 800 units of the area take 1300 pixels and leave
    // 388, or 194 on each side.
    constexpr Point kPhone{1688, 780};
    for (int level = 0; level <= Game::maxLevel; ++level) {
        const std::string scene = level == 0 ? "the welcome screen" : "level " + std::to_string(level);
        HeadlessGame area({.level = level});
        HeadlessGame wide({.screen = kPhone, .level = level});
        for (HeadlessGame* game : {&area, &wide}) {
            if (level == 0) game->skipIntro();
            // Both games run equally long, so that whatever moves is at the same place in the two
            // pictures.
            game->tick(40);
        }
        // The smoothing of edges differs; a stretched or shifted picture differs by far more.
        EXPECT_LT(differenceInTheArea(area.picture(), wide), 4) << scene << " is not the wide area, scaled alike";

        // 1300 of the 1688 pixels show the area; 194 on each side show more of the room, not a flat colour.
        const Picture shown = wide.picture();
        // The area begins at stage point 0, so its place on the screen is also the width of the
        // strip to its left.
        const int side = int(std::lround(wide.onScreen({0, 0}).x));
        EXPECT_EQ(side, 194) << scene;
        EXPECT_GT(coloursIn(shown, 0, side), 200u) << scene << ", on the left";
        EXPECT_GT(coloursIn(shown, shown.width() - side, shown.width()), 200u) << scene << ", on the right";
    }
}

TEST(ScreenFitting, PastTheDrawnRoomLieItsCalmWallAndFloorColoursAndNoBars) {
    // The height fits at a scale of 1, so the stage is seen from -1200 to 2000. The four places
    // below fall on pixels 50, 900, 2300 and 3150, two on each side of the area.
    HeadlessGame farTooWide({.screen = {3200, 480}, .level = 1});
    const Picture shown = farTooWide.picture();
    for (const double x : {-1150.0, -300.0, 1100.0, 1950.0}) {
        const Point wall = farTooWide.onScreen({x, 100});
        const Point floor = farTooWide.onScreen({x, 420});
        EXPECT_EQ(shown.at(int(wall.x), int(wall.y)), 0xfde9d0u) << x;
        EXPECT_EQ(shown.at(int(floor.x), int(floor.y)), 0xedc798u) << x;
    }
}

TEST(ScreenFitting, PressesAtScreenPixelsLandOnWhatIsDrawnThereOnEveryShape) {
    // Through the way a window or a page finds the stage's point under a pixel: the comb, where it shows, is taken.
    for (const Point screen :
         {Point{800, 480}, Point{1688, 780}, Point{2340, 1080}, Point{844, 390}, Point{1024, 768}, Point{1000, 800}}) {
        HeadlessGame game({.screen = screen, .level = 1});
        game.tick(30);
        const Point pixel = game.onScreen(game.centreOf("comb"));
        // Stops here if the comb is off the screen, where a press at its pixel would mean nothing.
        ASSERT_TRUE(Rect::between({}, screen).contains(pixel));
        // Goes back from the pixel to the stage instead of using the comb's centre directly, so an
        // error in either conversion makes the tap miss.
        const Point point = game.onStage(pixel);
        game.tap(point);
        game.tick();
        // Frame 2 is the comb once it has been picked up.
        EXPECT_EQ(game.screen().clip("comb").currentFrame(), 2) << screen.x << "x" << screen.y << ": not picked up";
    }
}

}  // namespace
}  // namespace zoppel
