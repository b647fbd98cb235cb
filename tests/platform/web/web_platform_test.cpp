// The browser platform's bookkeeping of pictures and its painting commands, without a browser.
#include <gtest/gtest.h>

#include <limits>

#include "platform/web/atlases.hpp"
#include "platform/web/page_notes.hpp"
#include "platform/web/painter.hpp"
#include "runtime/stage.hpp"

namespace zoppel {
namespace {

using Calls = std::vector<std::string>;

// Drives the loading queue, the atlas bookkeeping and the painter against a page that only writes
// down its requests. An atlas test hands in draw lists, plays the page's answers through arrived
// and then takes the log, so each comparison covers just the calls made since the last take.
// Painter tests read the float commands of the latest picture and check their codes, places and
// sizes. Both records are shared by the whole process, so what one test leaves there the next one
// finds.
constexpr Rect kView = Stage::kWideArea;

/// Three atlases of one picture each.
const ArtLibrary& art() {
    // The order of the atlas lines gives the numbers used in the tests: a is 0, b is 1 and c is 2.
    // Marks keep a pointer to their sprite, so the library has to outlive every draw list, and a
    // static does.
    static const ArtLibrary library = *ArtLibrary::parse(
        "atlas a.webp 64 64\nsprite s a 0 0 32 16 -8 -4 16 8\n"
        "atlas b.webp 64 64\nsprite s b 8 8 32 32 -10 -10 20 20\n"
        "atlas c.webp 64 64\nsprite s c 0 0 64 64 0 0 32 32\n"
        "end\n");
    return library;
}

// The extents of "s/a" and "s/b" are centred on their origin, so "s/a" at (100, 100) covers (92,
// 96) to (108, 104). That of "s/c" begins at its origin.
Mark picture(Art which, Point at, double degrees = 0, double scale = 1) {
    return {.kind = Mark::Kind::Picture,
            .sprite = &art().sprite(which),
            .transform = Transform::of(at, degrees, scale, scale)};
}

// The scene number is what tells the atlases that a new scene has begun; lists with the same
// number belong together.
DrawList listOf(std::vector<Mark> marks, int scene = 0) {
    return {.marks = std::move(marks), .scene = scene};
}

class AtlasesTest : public ::testing::Test {
protected:
    // Empties the log that an earlier test may have left, since it outlives the fixture.
    void SetUp() override { pageNotes().take(); }

    // The two need each other. The line is built first because the atlases take it, and its
    // function names a member that does not exist yet, so it must not run before both are built.
    FetchLine line{[this](int file) { atlases.start(file); }};
    Atlases atlases{art(), "art/", line};
};

// The list names "s/c" first, yet a and b are fetched before it: what can be seen goes ahead of
// the order in the list. At x = -100 and 32 wide, "s/c" ends at -68.
TEST_F(AtlasesTest, FetchesWhatTheViewShowsOnceAndWaitsForItAndWhatLiesBeyondTheEdgeNext) {
    // The picture of "c" lies wholly outside the view: it is not waited for.
    const DrawList list = listOf({picture("s/c", {-100, 100}), picture("s/a", {100, 100}), picture("s/b", {200, 100})});
    EXPECT_FALSE(atlases.readyFor(list, kView));
    EXPECT_EQ(pageNotes().take(), (Calls{"fetch 0 art/a.webp decode", "fetch 1 art/b.webp decode"}));

    // Asking again while both are on their way sends no second request.
    EXPECT_FALSE(atlases.readyFor(list, kView));
    EXPECT_EQ(pageNotes().take(), Calls{});
    atlases.arrived(0, Atlases::Answer::Decoded);
    EXPECT_FALSE(atlases.readyFor(list, kView));
    // What lies beyond the edge comes once the view has all that it waits for.
    atlases.arrived(1, Atlases::Answer::Decoded);
    // No "decode" here: for a picture out of view the bytes are enough.
    EXPECT_EQ(pageNotes().take(), Calls{"fetch 2 art/c.webp"});
    EXPECT_TRUE(atlases.readyFor(list, kView));
    // Three files are needed by level 0 and two have come; c is still on its way, though the view
    // is ready without it.
    EXPECT_EQ(atlases.countUpTo(0), std::pair(3, 2));
    EXPECT_TRUE(atlases.anyOnTheWay());
}

TEST_F(AtlasesTest, ANewSceneLetsGoOfPixelsThatItDoesNotShowAndDecodesThemAgainFromTheBytes) {
    atlases.readyFor(listOf({picture("s/a", {100, 100}), picture("s/b", {200, 100})}), kView);
    atlases.arrived(0, Atlases::Answer::Decoded);
    atlases.arrived(1, Atlases::Answer::Decoded);
    // Throws away the two fetches, so that what follows shows only what the change of scene does.
    pageNotes().take();

    // Scene 1 still shows b, whose pixels are kept, so it is ready at once; only a is dropped.
    EXPECT_TRUE(atlases.readyFor(listOf({picture("s/b", {200, 100})}, 1), kView));
    EXPECT_EQ(pageNotes().take(), Calls{"drop 0"});

    // The bytes of a outlived its pixels, so it is decoded and not fetched. The view has to wait
    // for that decoding.
    EXPECT_FALSE(atlases.readyFor(listOf({picture("s/a", {100, 100})}, 2), kView));
    EXPECT_EQ(pageNotes().take(), (Calls{"drop 1", "decode 0"}));
}

// Fetching by level asks for bytes alone; decoding waits until a picture shows the atlas.
TEST_F(AtlasesTest, BytesFetchedAheadAreDecodedWhenTheyAreWanted) {
    atlases.fetchUpTo(0);
    EXPECT_EQ(pageNotes().take(), (Calls{"fetch 0 art/a.webp", "fetch 1 art/b.webp", "fetch 2 art/c.webp"}));
    // The atlas is wanted while its bytes are under way. The wish is remembered, and no second
    // fetch goes out.
    EXPECT_FALSE(atlases.readyFor(listOf({picture("s/c", {100, 100})}), kView));
    EXPECT_EQ(pageNotes().take(), Calls{});

    atlases.arrived(0, Atlases::Answer::Fetched);
    atlases.arrived(1, Atlases::Answer::Fetched);
    atlases.arrived(2, Atlases::Answer::Fetched);
    // All three have bytes now, but only c is shown, so a and b stay undecoded.
    EXPECT_EQ(pageNotes().take(), Calls{"decode 2"});
    // The count is of bytes that have come, so c counts although its pixels are not ready.
    EXPECT_EQ(atlases.countUpTo(0), std::pair(3, 3));
    // Nothing is left to fetch, but the decoding of c is unanswered and counts as on the way.
    EXPECT_TRUE(atlases.anyOnTheWay());
}

TEST_F(AtlasesTest, AFailedFileWaitsForAnotherTryAndThenIsFetchedAgain) {
    const DrawList list = listOf({picture("s/a", {100, 100})});
    atlases.readyFor(list, kView);
    atlases.arrived(0, Atlases::Answer::Failed);
    pageNotes().take();

    // A view that needs the failed file stays unready, but asking for it does not start another
    // try, so drawing frame after frame cannot flood the link with requests.
    EXPECT_FALSE(atlases.readyFor(list, kView));
    EXPECT_EQ(pageNotes().take(), Calls{});
    EXPECT_TRUE(atlases.anyFailed());
    EXPECT_FALSE(atlases.anyOnTheWay());

    // The picture still waits for the file, so the new fetch asks for decoding as the first one
    // did.
    atlases.retryFailed();
    EXPECT_EQ(pageNotes().take(), Calls{"fetch 0 art/a.webp decode"});
    EXPECT_FALSE(atlases.anyFailed());
    atlases.arrived(0, Atlases::Answer::Failed);
    // Asking by level takes up a failed file again, where readyFor leaves it alone.
    atlases.fetchUpTo(0);
    // The one that the picture waits for has the link to itself.
    EXPECT_EQ(pageNotes().take(), (Calls{"fetch 0 art/a.webp decode"}));
    atlases.arrived(0, Atlases::Answer::Decoded);
    EXPECT_EQ(pageNotes().take(), (Calls{"fetch 1 art/b.webp", "fetch 2 art/c.webp"}));
}

// Four files may be under way at once. Less urgent ones already started do not hold back a more
// urgent one, but while an urgent one is under way nothing less urgent starts, even with places
// free.
TEST(FetchLine, FetchesAFewAtATimeAndWhileOneIsOnItsWayNoneThatIsLessUrgent) {
    std::vector<int> started;
    FetchLine line([&](int file) { started.push_back(file); });
    for (int file = 1; file <= 7; ++file) line.add(file, Urgency::Later);
    EXPECT_EQ(started, (std::vector<int>{1, 2, 3, 4}));
    line.add(9, Urgency::Next);
    line.add(8, Urgency::Now);
    // Files of equal urgency go in the order they became urgent: 8 was added as Now before 7 was
    // hurried, so 8 takes the place of file 1 and 7 that of file 2.
    line.hurry(7);
    line.ended(1);
    line.ended(2);
    EXPECT_EQ(started, (std::vector<int>{1, 2, 3, 4, 8, 7}));
    line.ended(3);
    line.ended(4);
    line.ended(8);
    EXPECT_EQ(started, (std::vector<int>{1, 2, 3, 4, 8, 7})) << "7 is still on its way";
    line.ended(7);
    EXPECT_EQ(started, (std::vector<int>{1, 2, 3, 4, 8, 7, 9})) << "9 is needed next";
    line.ended(9);
    // With 9 gone only the Later files are left, and 5 and 6 start together.
    EXPECT_EQ(started, (std::vector<int>{1, 2, 3, 4, 8, 7, 9, 5, 6}));
}

TEST(FetchLine, KnowsWhenEachFileIsFirstNeeded) {
    // The number in a name is not read alike for pictures and sounds: "level4" and "IngameSound3"
    // both give 3. The largest int ranks a file behind every level.
    const std::pair<const char*, int> files[] = {
        {"garden-1.webp", 0},
        {"screens-1.webp", 0},
        {"cast-1.webp", 0},
        {"level1-1.webp", 0},
        {"level4-1.webp", 3},
        {"WelcomeSound_Zoppel.ogg", 0},
        {"ClickSound_Zoppel.ogg", 1},
        {"IngameSound3_Zoppel.ogg", 3},
        {"WinSound_Zoppel.ogg", std::numeric_limits<int>::max()},
        {"LoseSound_Zoppel.ogg", std::numeric_limits<int>::max()},
    };
    for (const auto& [file, level] : files) EXPECT_EQ(firstNeededIn(file), level) << file;
}

/// Where the painted transform takes a point of the atlas.
Point paintedAt(const std::vector<float>& command, Point texel) {
    // Of a picture command's 14 floats, 0 is the code, 1 the atlas, 2 the sampling, 4 to 9 the
    // transform, and 10 and 11 the corner of the source in the atlas.
    const Transform t{command[4], command[5], command[6], command[7], command[8], command[9]};
    // The transform counts from the source's corner, not the atlas's: for "s/b" the texel (8, 8)
    // goes in as (0, 0).
    return t({texel.x - command[10], texel.y - command[11]});
}

// The canvas stretches the 800 by 480 view by 2 across and 1.5 down. Unequal factors, with a turn
// of 30 degrees, would show up axes that were swapped or a stretch applied before the turn.
TEST(Painter, PicturesLieWhereTheStageHasThemStretchedOverTheCanvas) {
    const Mark mark = picture("s/b", {300, 200}, 30, 2);
    Painter().paint(listOf({mark}), kView, {1600, 720});
    // The first picture has no layers: all of it is painted, on a white ground.
    const std::vector<float> prologue{Painter::kClip, 0, 0, 1600, 720, Painter::kClear};
    const std::vector<float>& all = pageNotes().painted;
    ASSERT_TRUE(std::equal(prologue.begin(), prologue.end(), all.begin()));
    ASSERT_EQ(all.back(), Painter::kUnclip);
    // Leaves out the clip's five floats and the clear at the front, and the closing unclip, so
    // that one picture command remains.
    const std::vector<float> painted(all.begin() + 6, all.end() - 1);
    ASSERT_EQ(painted.size(), 14U);
    EXPECT_EQ(painted[0], Painter::kPicture);
    EXPECT_EQ(painted[1], 1);

    const Sprite& sprite = art().sprite("s/b");
    const auto onCanvas = [](Point stage) { return Point{stage.x * 2, stage.y * 1.5}; };
    for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
        const Point texel{sprite.source.x + corner.x * sprite.source.width,
                          sprite.source.y + corner.y * sprite.source.height};
        // The same fraction of the extent as of the source: for corner (0, 0) of "s/b" the texel
        // (8, 8) belongs to (-10, -10) before the mark's transform.
        const Point stage = mark.transform(
            {sprite.extent.x + corner.x * sprite.extent.width, sprite.extent.y + corner.y * sprite.extent.height});
        EXPECT_NEAR(paintedAt(painted, texel).x, onCanvas(stage).x, 0.01);
        EXPECT_NEAR(paintedAt(painted, texel).y, onCanvas(stage).y, 0.01);
    }
}

// Texels to a pixel are 2 divided by the scale, and the axis with more of them decides: for 2 by
// 1.2 that is 2 / 1.2 = 1.67, which is mipmapped. The turn of 10 degrees makes sure that lengths
// are measured along the turned axes.
TEST(Painter, SamplesPlainlyOnlyWhereTexelsComeNoFurtherApartThanTheBrowsersSmallerCopiesBeginToShow) {
    // Two texels to a unit of the stage, one unit to a pixel of the canvas.
    const struct {
        double scaleX, scaleY;
        Painter::Sampling sampling;
    } kCases[] = {
        {2, 2, Painter::kPlain},            // enlarged
        {1.5, 1.5, Painter::kPlain},        // 1.33 texels to a pixel
        {1.3, 1.3, Painter::kPlain},        // 1.54
        {1.25, 1.25, Painter::kMipmapped},  // 1.6
        {1, 1, Painter::kMipmapped},        // 2
        {2, 1.2, Painter::kMipmapped},      // 1.29 on average, but 1.67 from top to bottom
        {0.5, 0.5, Painter::kSmoothest},    // 4
    };
    for (const auto& c : kCases) {
        const Mark mark{.kind = Mark::Kind::Picture,
                        .sprite = &art().sprite("s/c"),
                        .transform = Transform::of({400, 240}, 10, c.scaleX, c.scaleY)};
        pageNotes().take();
        Painter().paint(listOf({mark}), kView, {kView.width, kView.height});
        const std::vector<float>& painted = pageNotes().painted;
        ASSERT_GT(painted.size(), 8U);
        EXPECT_EQ(painted[6], Painter::kPicture);
        // Float 2 of the picture command, after the six floats of clip and clear.
        EXPECT_EQ(painted[8], c.sampling) << c.scaleX << " x " << c.scaleY;
    }
}

// At twice the size the width 3 becomes 6 and the point (10, 20) becomes (20, 40). The colour
// stays exact as a float because it fits in 24 bits.
TEST(Painter, ShapesComeInCanvasPixelsAndPicturesOutOfViewAreLeftOut) {
    DrawList list = listOf({picture("s/a", {-500, 100})});
    list.points = {{10, 20}, {30, 40}};
    list.marks.push_back({.kind = Mark::Kind::Line, .colour = {0x4a2c3f, 0.5}, .pointCount = 2, .width = 3});
    Painter().paint(list, kView, {1600, 960});
    EXPECT_EQ(pageNotes().painted, (std::vector<float>{Painter::kClip, 0, 0, 1600, 960, Painter::kClear, Painter::kLine,
                                                       float(0x4a2c3f), 0.5F, 6, 2, 20, 40, 60, 80, Painter::kUnclip}));
}

TEST(Painter, ComposesWhatStandsStillOnceAndThenPaintsOnlyWhereSomethingMoved) {
    Painter painter;
    // "s/c" at 20 times its size is a room 640 units square, "s/b" stands far off, and only "s/a"
    // moves with x.
    const auto frame = [&](double x) {
        return listOf({picture("s/c", {0, 0}, 0, 20), picture("s/a", {x, 100}), picture("s/b", {600, 300})});
    };
    /// The commands, each by its code, and the regions that are painted anew.
    std::vector<Rect> regions;
    const auto codes = [&] {
        std::vector<float> found;
        regions.clear();
        const std::vector<float>& painted = pageNotes().painted;
        // Steps by the length of each command; a wrong length would read an argument as a code.
        // Clear and unclip, the other codes that occur here, are one float long.
        for (std::size_t i = 0; i < painted.size();) {
            found.push_back(painted[i]);
            const auto code = static_cast<Painter::Command>(painted[i]);
            if (code == Painter::kClip)
                regions.push_back({painted[i + 1], painted[i + 2], painted[i + 3], painted[i + 4]});
            i += code == Painter::kPicture   ? 14
                 : code == Painter::kCompose ? 3
                 : code == Painter::kShow    ? 6
                 : code == Painter::kClip    ? 5
                                             : 1;
        }
        return found;
    };
    using P = Painter;
    EXPECT_TRUE(painter.paint(frame(100), kView, {800, 480}));
    EXPECT_EQ(codes(), (std::vector<float>{P::kClip, P::kClear, P::kPicture, P::kPicture, P::kPicture, P::kUnclip}));
    EXPECT_EQ(regions, (std::vector<Rect>{{0, 0, 800, 480}}));
    // The result says whether anything was painted.
    EXPECT_FALSE(painter.paint(frame(100), kView, {800, 480})) << "nothing new, nothing painted";

    // The room and the thing far from the one that moves make the backdrop, once they have stood still a while.
    int composedAt = 0;
    // Moves "s/a" by 10 units a frame and stops at the first frame that composes a backdrop.
    for (int frames = 1; frames <= 20 && composedAt == 0; ++frames) {
        EXPECT_TRUE(painter.paint(frame(100 + 10 * frames), kView, {800, 480}));
        if (codes().front() == float(P::kCompose)) composedAt = frames;
    }
    // The bounds leave the exact waiting time free to be tuned.
    EXPECT_GE(composedAt, 5);
    EXPECT_LE(composedAt, 15);
    EXPECT_EQ(codes(),
              (std::vector<float>{P::kCompose, P::kPicture, P::kPicture, P::kClip, P::kShow, P::kPicture, P::kUnclip}));
    // Only where the moving thing was and is now; the backdrop there, and the thing over it.
    const double was = 100 + 10 * (composedAt - 1);
    ASSERT_EQ(regions.size(), 1U);
    EXPECT_LE(regions[0].x, was - 8);
    EXPECT_GE(regions[0].right(), was + 10 + 8);
    EXPECT_LE(regions[0].width, 40);
    EXPECT_LE(regions[0].height, 14);
    // The new place gets the backdrop and the picture over it, the old one the backdrop alone.
    EXPECT_TRUE(painter.paint(frame(500), kView, {800, 480}));
    EXPECT_EQ(codes(),
              (std::vector<float>{P::kClip, P::kShow, P::kPicture, P::kUnclip, P::kClip, P::kShow, P::kUnclip}));
    EXPECT_EQ(regions.size(), 2U)
        << "far apart, the old place and the new are painted each on its own, with what reaches each";
    // Another size of canvas composes anew.
    EXPECT_TRUE(painter.paint(frame(120), kView, {1600, 960}));
    // The backdrop was made for the old canvas size, so it is not shown; the whole picture is
    // painted again.
    EXPECT_EQ(codes(), (std::vector<float>{P::kClip, P::kClear, P::kPicture, P::kPicture, P::kPicture, P::kUnclip}));
}

}  // namespace
}  // namespace zoppel
