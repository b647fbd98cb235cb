// The desktop program in a real window: started, looked at and pressed from outside, and held against its headless
// twin, which runs the same game and draws the same scene.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <thread>

#include "headless/headless_game.hpp"
#include "links/settings.hpp"
#include "x_display.hpp"

namespace zoppel::testing {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

const std::filesystem::path kProgram = ZOPPEL_PROGRAM;
constexpr std::string_view kStartButton = "bar.bar.start2";

/// Pictures of one scene from the two platforms differ by less than this, for the smoothing of edges and the moving
/// of what breathes and blinks; pictures of two scenes by far more.
constexpr double kSameScene = 6;
constexpr double kOtherScene = 3 * kSameScene;

Image pictureOf(HeadlessGame& twin) {
    const Picture picture = twin.picture();
    Image image{picture.width(), picture.height(), {}};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) image.pixels.push_back(picture.at(x, y));
    }
    return image;
}

/// How much darker than the headless picture the window shows the sky where the garden's left side ends over its
/// middle, at most.
int darkeningAtTheGardensSide(const Image& shown, HeadlessGame& twin) {
    const Image wanted = pictureOf(twin);
    const int edge = static_cast<int>(std::lround(twin.onScreen({4, 0}).x));
    int darkest = 0;
    for (int x = std::max(0, edge - 2); x <= edge + 2; ++x) {
        for (int y = static_cast<int>(twin.onScreen({0, 30}).y); y < twin.onScreen({0, 60}).y; ++y) {
            const std::size_t at = static_cast<std::size_t>(y) * shown.width + x;
            for (const int shift : {16, 8, 0}) {
                darkest = std::max(darkest, static_cast<int>(wanted.pixels[at] >> shift & 0xff) -
                                                static_cast<int>(shown.pixels[at] >> shift & 0xff));
            }
        }
    }
    return darkest;
}

/// One line, then the end of the text.
const auto kOneLine = MatchesRegex("zoppel: [^\n]+\n");

class TheWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { display_ = new XDisplay; }
    static void TearDownTestSuite() {
        delete display_;
        display_ = nullptr;
    }

    /// Takes pictures of the window until one shows what the twin does; returns the last one.
    static Image waitToShow(const std::string& window, HeadlessGame& twin, std::chrono::seconds most) {
        const Image wanted = pictureOf(twin);
        const auto until = std::chrono::steady_clock::now() + most;
        Image shown = screenshot(window);
        while (difference(shown, wanted) >= kSameScene && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(100ms);
            shown = screenshot(window);
        }
        return shown;
    }

    /// Presses a thing of the twin's screen, in the window and in the twin, which is as large as the window.
    static void pressBoth(const std::string& window, HeadlessGame& twin, std::string_view path) {
        click(window, twin.onScreen(twin.centreOf(path)));
        twin.tap(path);
    }

    /// Waits for the intro's start button and presses it; returns the pictures before and after.
    static std::pair<Image, Image> passTheIntro(const std::string& window, HeadlessGame& twin) {
        while (!twin.host.find(kStartButton)) twin.tick();
        twin.tick(10);
        const Image intro = waitToShow(window, twin, 30s);
        EXPECT_LT(difference(intro, pictureOf(twin)), kSameScene) << "the intro's start button never showed";
        pressBoth(window, twin, kStartButton);
        twin.tick(25);
        EXPECT_EQ(twin.screenName(), "Welcome_Zoppel");
        return {intro, waitToShow(window, twin, 10s)};
    }

private:
    static XDisplay* display_;
};

XDisplay* TheWindow::display_ = nullptr;

TEST_F(TheWindow, OpensFromAnyFolderWithoutSoundAndShowsTheWelcomeScreenOnceStartIsPressed) {
    // No sound device: the game plays in silence.
    Program game(kProgram, "/", {"ALSOFT_DRIVERS=none"});
    const auto window = findWindow("Zoppel", 30s);
    ASSERT_TRUE(window) << game.errors();
    const Image opened = screenshot(*window);

    HeadlessGame twin({.screen = {opened.width, opened.height}});
    const auto [intro, welcome] = passTheIntro(*window, twin);
    // The icon comes just after the first picture.
    EXPECT_THAT(output("xprop -id " + *window + " _NET_WM_ICON"), HasSubstr("Icon ("));
    EXPECT_LT(difference(welcome, pictureOf(twin)), kSameScene) << "the press did not bring the welcome screen";
    EXPECT_GT(difference(welcome, intro), kOtherScene);
    // A picture's smoothed edge fades into what lies under it, as in the headless picture, and does not darken:
    // where the garden's side overlaps its middle, the sky goes on without a seam.
    EXPECT_LT(darkeningAtTheGardensSide(welcome, twin), 8) << "a dark seam shows where the garden's sides meet";

    // Escape is the back key, which asks whether to leave.
    press(*window, "Escape");
    twin.stage.keyDown(Key::Back);
    twin.tick(25);
    ASSERT_EQ(twin.screenName(), "ExitScreen_Zoppel");
    const Image asked = waitToShow(*window, twin, 10s);
    EXPECT_LT(difference(asked, pictureOf(twin)), kSameScene) << "Escape did not ask whether to leave";
    EXPECT_GT(difference(asked, welcome), kOtherScene);

    // A squarer window shows the taller stage, all over it.
    resize(*window, 800, 600);
    HeadlessGame squarer({.screen = {800, 600}});
    squarer.skipIntro();
    squarer.tick(25);
    squarer.stage.keyDown(Key::Back);
    squarer.tick(25);
    const Image resized = waitToShow(*window, squarer, 10s);
    EXPECT_LT(difference(resized, pictureOf(squarer)), kSameScene) << "the resized window does not fit the stage";

    // A window shaped like a wide phone shows the stage unstretched, with the room going on at both sides, and a
    // click lands on what is under it there.
    resize(*window, 1170, 540);
    HeadlessGame wide({.screen = {1170, 540}});
    wide.skipIntro();
    wide.tick(25);
    wide.stage.keyDown(Key::Back);
    wide.tick(25);
    const Image wider = waitToShow(*window, wide, 10s);
    EXPECT_LT(difference(wider, pictureOf(wide)), kSameScene) << "the wide window does not fit the stage";
    pressBoth(*window, wide, "exitpopup.btnNo");
    wide.tick(25);
    ASSERT_EQ(wide.screenName(), "Welcome_Zoppel");
    EXPECT_LT(difference(waitToShow(*window, wide, 10s), pictureOf(wide)), kSameScene) << "the click went astray";

    // The system asks it to end: it closes in good order.
    game.terminate();
    EXPECT_EQ(game.waitForExit(10s), 0);
    EXPECT_EQ(game.errors(), "");
}

TEST_F(TheWindow, ThatLosesTheFocusDuringALevelPausesIt) {
    Program game(kProgram, "/", {"ALSOFT_DRIVERS=none"});
    const auto window = findWindow("Zoppel", 30s);
    ASSERT_TRUE(window) << game.errors();
    const Image opened = screenshot(*window);
    HeadlessGame twin({.screen = {opened.width, opened.height}});
    const Image welcome = passTheIntro(*window, twin).second;

    pressBoth(*window, twin, "BtnPlay");
    twin.tick(25);
    ASSERT_EQ(twin.screenName(), "Tutorial_Zoppel");
    const Image tutorial = waitToShow(*window, twin, 10s);
    pressBoth(*window, twin, "btnStart");
    twin.tick(25);
    ASSERT_EQ(twin.screenName(), "Step1_Zoppel");
    const Image level = waitToShow(*window, twin, 10s);
    EXPECT_LT(difference(level, pictureOf(twin)), kSameScene) << "the level did not begin";

    focusElsewhere();
    twin.stage.deactivate();
    twin.tick(25);
    ASSERT_EQ(twin.screenName(), "PauseScreen_Zoppel");
    const Image paused = waitToShow(*window, twin, 10s);
    EXPECT_LT(difference(paused, pictureOf(twin)), kSameScene) << "losing the focus did not pause the level";
    EXPECT_GT(difference(paused, level), kOtherScene);
    EXPECT_EQ(game.errors(), "");
}

TEST_F(TheWindow, OpensTheLogosSiteOnceForTwentyQuickClicks) {
    // The system's way of opening a link, as the program finds it on the PATH, only takes notes here.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zoppel-links-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path opened = folder / "opened";
    std::ofstream(folder / "xdg-open") << "#!/bin/sh\necho \"$1\" >> " << opened.string() << "\n";
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    Program game(kProgram, "/", {"ALSOFT_DRIVERS=none", "PATH=" + folder.string() + ":" + (path ? path : "")});
    const auto window = findWindow("Zoppel", 30s);
    ASSERT_TRUE(window) << game.errors();
    const Image shown = screenshot(*window);
    HeadlessGame twin({.screen = {shown.width, shown.height}});
    passTheIntro(*window, twin);
    pressBoth(*window, twin, "BtnPlay");
    twin.tick(25);
    waitToShow(*window, twin, 10s);

    // A click where the pointer already is would wait for a move that never comes: each goes a pixel aside.
    const Point logo = twin.onScreen(twin.centreOf("circleLogo.btnLogo"));
    const auto began = std::chrono::steady_clock::now();
    for (int tap = 0; tap < 20; ++tap) click(*window, logo + Point{tap % 2 == 0 ? 1.0 : -1.0, 0});
    const auto took = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began);
    std::this_thread::sleep_for(1500ms);
    std::ifstream notes(opened);
    std::vector<std::string> links;
    for (std::string line; std::getline(notes, line);) links.push_back(line);
    // Only as the seconds go by may one more open, should the clicks take that long.
    ASSERT_FALSE(links.empty());
    EXPECT_EQ(links.front(), settings::kQVGLogo);
    EXPECT_LE(links.size(), 1 + static_cast<std::size_t>(took.count() / 3)) << "in " << took.count() << " s";
    EXPECT_EQ(game.errors(), "");
    std::filesystem::remove_all(folder);
}

TEST_F(TheWindow, IsNotOpenedWithoutADisplayAndTheGameSaysSoInOneLine) {
    Program game(kProgram, "/", {"DISPLAY", "WAYLAND_DISPLAY"});
    const auto exit = game.waitForExit(20s);
    ASSERT_TRUE(exit);
    EXPECT_NE(*exit, 0);
    EXPECT_THAT(game.errors(), kOneLine);
    EXPECT_THAT(game.errors(), HasSubstr("display"));
}

TEST_F(TheWindow, IsLeftAtOnceWithOneLineThatNamesAMissingOrDamagedAsset) {
    const std::filesystem::path built = kProgram.parent_path();
    const std::filesystem::path copy =
        std::filesystem::temp_directory_path() / ("zoppel-assets-" + std::to_string(getpid()));

    const auto cut = [](const std::filesystem::path& file, std::uintmax_t size) {
        std::filesystem::resize_file(file, size);
    };
    const auto scramble = [](const std::filesystem::path& file) {
        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekp(static_cast<std::streamoff>(std::filesystem::file_size(file) / 3));
        bytes << std::string(64, '\x55');
    };
    struct Case {
        const char* damage;
        std::string file;  ///< Of the copy's assets folder.
        std::function<void(const std::filesystem::path&)> done;
    };
    const Case cases[] = {
        {"no assets at all", "", [](const std::filesystem::path& folder) { std::filesystem::remove_all(folder); }},
        {"a scrambled index", "art/art.index",
         [](const std::filesystem::path& file) { std::ofstream(file) << "x 1\n"; }},
        {"a number of the index changed, which could still be read", "art/art.index",
         [](const std::filesystem::path& file) {
             std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
             std::string index{std::istreambuf_iterator<char>(bytes), {}};
             const std::size_t digit = index.find_first_of("123456789", index.find("\nsprite ") + 20);
             bytes.seekp(static_cast<std::streamoff>(digit));
             bytes.put(index[digit] == '9' ? '8' : static_cast<char>(index[digit] + 1));
         }},
        {"an atlas cut short", "art/cast-1.webp", [&](const std::filesystem::path& file) { cut(file, 2000); }},
        {"an atlas scrambled within", "art/cast-1.webp", scramble},
        {"a sound missing", "sound/BellSound_Zoppel.ogg",
         [](const std::filesystem::path& f) { std::filesystem::remove(f); }},
        {"a sound cut short", "sound/IngameSound1_Zoppel.ogg",
         [&](const std::filesystem::path& file) { cut(file, 5000); }},
        {"a sound changed within", "sound/TalkSound_Zoppel.ogg", scramble},
    };
    for (const Case& test : cases) {
        std::filesystem::remove_all(copy);
        std::filesystem::create_directories(copy);
        std::filesystem::copy(kProgram, copy / "zoppel");
        std::filesystem::copy(built / "assets", copy / "assets", std::filesystem::copy_options::recursive);
        ASSERT_TRUE(test.file.empty() || std::filesystem::exists(copy / "assets" / test.file)) << test.file;
        test.done(copy / "assets" / test.file);

        Program game(copy / "zoppel", "/", {"ALSOFT_DRIVERS=none"});
        const auto exit = game.waitForExit(30s);
        ASSERT_TRUE(exit) << test.damage << ": the game ran on";
        EXPECT_NE(*exit, 0) << test.damage;
        EXPECT_THAT(game.errors(), kOneLine) << test.damage;
        EXPECT_THAT(game.errors(), HasSubstr(test.file.empty() ? "assets" : test.file)) << test.damage;
    }
    std::filesystem::remove_all(copy);
}

}  // namespace
}  // namespace zoppel::testing
