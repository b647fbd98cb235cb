// Records the short plays of the levels again, after a change that is meant to alter what they draw or sound:
//
//     zoppel-replay [LEVEL...]
//
// Each checkpoint that now differs is written as a picture, the one last accepted beside the new one, so that the
// change can be looked at before it is committed.

#include <cairo.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "autoplay/replay.hpp"

namespace {

using zoppel::Checkpoint;
using zoppel::Replay;

// These settle which moment a checkpoint's number stands for. After a change to either, the
// numbers no longer match those in the stored replays, and checkpoints are compared with other
// moments than before.
constexpr int kPresses = 48;
constexpr int kPressesBetweenChecks = 1;

// The same name is used in each of the picture folders, and that is how the pictures of one
// checkpoint find each other: level 2, checkpoint 5 is level2-5.png.
std::string nameOf(int level, std::size_t checkpoint) {
    return "level" + std::to_string(level) + "-" + std::to_string(checkpoint) + ".png";
}

/// The two pictures side by side. Returns whether it could.
bool besideEachOther(const std::filesystem::path& before, const std::filesystem::path& after,
                     const std::filesystem::path& both) {
    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
    Surface left(cairo_image_surface_create_from_png(before.c_str()), cairo_surface_destroy);
    Surface right(cairo_image_surface_create_from_png(after.c_str()), cairo_surface_destroy);
    // Cairo reports a file it cannot read through the surface's status, not by a null pointer. A
    // checkpoint that has no accepted picture yet ends here.
    if (cairo_surface_status(left.get()) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_status(right.get()) != CAIRO_STATUS_SUCCESS) {
        return false;
    }
    const int width = cairo_image_surface_get_width(left.get());
    const int height = cairo_image_surface_get_height(left.get());
    constexpr int kGap = 8;
    // The left picture sets the size: at 800x480 the sheet is 1608 wide and the right picture
    // starts at 808. A larger one on the right would be cut off.
    Surface out(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2 * width + kGap, height), cairo_surface_destroy);
    cairo_t* paint = cairo_create(out.get());
    // Magenta fills the sheet first, and stays visible in the gap between the two.
    cairo_set_source_rgb(paint, 1, 0, 1);
    cairo_paint(paint);
    cairo_set_source_surface(paint, left.get(), 0, 0);
    cairo_paint(paint);
    cairo_set_source_surface(paint, right.get(), width + kGap, 0);
    cairo_paint(paint);
    cairo_destroy(paint);
    return cairo_surface_write_to_png(out.get(), both.c_str()) == CAIRO_STATUS_SUCCESS;
}

// A replay that is absent or cannot be read counts as having no checkpoints, so each new one is
// then reported as changed.
std::vector<Checkpoint> recordedBefore(int level) {
    std::ifstream in(zoppel::replayFile(level));
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return zoppel::readReplay(text.str()).checkpoints;
    } catch (const std::exception&) {
        return {};
    }
}

int recordAgain(int level) {
    const std::filesystem::path pictures = zoppel::replayPictures();
    for (const char* folder : {"accepted", "now", "changed"}) std::filesystem::create_directories(pictures / folder);

    // Has to be read before the new replay is written, since both use the same file.
    const std::vector<Checkpoint> before = recordedBefore(level);
    const Replay made = zoppel::record(level, kPresses, kPressesBetweenChecks);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the replay starts.
    std::ofstream(zoppel::replayFile(level)) << zoppel::write(made);

    int changed = 0;
    zoppel::replay(made, [&](zoppel::HeadlessGame& game, std::size_t number) {
        const std::string name = nameOf(level, number);
        (void)game.shoot(pictures / "now" / name);
        // Checkpoints are numbered from 1, hence the - 1. The size test comes first: with 40
        // recorded before, number 41 has nothing to be compared with and counts as changed.
        const bool same = number <= before.size() && before[number - 1] == made.checkpoints[number - 1];
        if (same) return;
        ++changed;
        // Must come before the copy below, which overwrites the accepted picture that goes on the
        // left. If there was none, the message names the new picture by itself.
        const bool shown =
            besideEachOther(pictures / "accepted" / name, pictures / "now" / name, pictures / "changed" / name);
        std::printf("level %d, checkpoint %zu at tick %lld changed: %s\n", level, number,
                    static_cast<long long>(made.checkpoints[number - 1].tick),
                    shown ? (pictures / "changed" / name).c_str() : (pictures / "now" / name).c_str());
        // The new picture becomes the accepted one, so the next run compares against it. Unchanged
        // checkpoints return earlier and keep theirs.
        std::filesystem::copy_file(pictures / "now" / name, pictures / "accepted" / name,
                                   std::filesystem::copy_options::overwrite_existing);
    });
    return changed;
}

}  // namespace

int main(int argc, char** argv) try {
    std::vector<int> levels;
    for (int i = 1; i < argc; ++i) levels.push_back(std::stoi(argv[i]));
    // With no levels named, the first four are recorded again.
    if (levels.empty()) levels = {1, 2, 3, 4};
    int changed = 0;
    for (const int level : levels) changed += recordAgain(level);
    std::printf("%d checkpoints changed; the pictures show each as it was accepted (left) and as it is now (right)\n",
                changed);
    // Changes are a result and not a failure: the status is 0 however many there are.
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "zoppel-replay: %s\n", error.what());
    return 1;
}
