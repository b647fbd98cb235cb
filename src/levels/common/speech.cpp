/*
 * Lays out spoken lines as balloons, times them, and draws them with a tail towards the speaker's
 * mouth. Saying something wraps the words, fixes the box and stores the span of ticks for which
 * the balloon shows; painting and the queries then go by that span alone. Balloons whose time is
 * up stay in the list until the next new one is added, so each reader checks the time for itself.
 * New ones go at the back, which makes the list run from oldest to newest and paints the newest on
 * top.
 */
#include "levels/common/speech.hpp"

#include <algorithm>

#include "cast/palette.hpp"
#include "runtime/stage.hpp"

namespace zoppel {
namespace {

constexpr double kTextSize = 15;
constexpr double kLineHeight = 18;
constexpr double kLongestLine = 128;
constexpr double kPictureSize = 36;
constexpr Point kPadding{12, 8};
constexpr Colour kPaper{0xfffbe8};

// Fills each line with as many words as fit. The lines are views into `words`, so that text has to
// outlive the balloon. A single word wider than the limit is not split and sticks out beyond it.
std::vector<std::string_view> wrap(const ArtLibrary& art, std::string_view words) {
    std::vector<std::string_view> lines;
    while (!words.empty()) {
        std::size_t end = words.size();
        while (art.textWidth(words.substr(0, end), kTextSize) > kLongestLine) {
            // After a first cut, `end` is itself at a space, so the search starts one before it;
            // otherwise it would find the same space for ever.
            const std::size_t space = words.rfind(' ', end - 1);
            if (space == std::string_view::npos) break;
            end = space;
        }
        lines.push_back(words.substr(0, end));
        // Drops the space at the break as well. The last line has none, and there the minimum
        // keeps the cut within the text.
        words.remove_prefix(std::min(end + 1, words.size()));
    }
    return lines;
}

/// A balloon opens and closes over this many ticks.
constexpr Ticks kTicksToClose = 3;

// Spaces stand for words: a line with three spaces shows for 45 + 24 = 69 ticks.
int ticksToRead(std::string_view words) {
    return 45 + 8 * static_cast<int>(std::count(words.begin(), words.end(), ' '));
}

}  // namespace

void Speech::say(const Speaker& speaker, std::string_view words, Art picture) {
    const Ticks now = stage.ticks();
    for (Balloon& shown : balloons_) {
        // `from` stays as it was, so the balloon does not pop open again, and one that was already
        // closing is kept up.
        if (shown.mouth == speaker.mouth && shown.words == words && shown.until > now) {
            shown.until = std::max(shown.until, now + ticksToRead(words));
            return;
        }
    }
    const auto lines = wrap(stage.art, words);
    Point size{0, kLineHeight * double(lines.size())};
    for (const std::string_view line : lines) size.x = std::max(size.x, stage.art.textWidth(line, kTextSize));
    // Words 60 wide on one line, with a picture, need 102 by 36; the padding then makes the box
    // 126 by 52.
    if (picture) size = {size.x + kPictureSize + 6, std::max(size.y, kPictureSize)};
    size = size + kPadding * 2;

    Rect box = Rect::around(speaker.balloon, size.x, size.y);
    box.x = std::clamp(box.x, 6.0, Stage::kWideArea.width - 6 - box.width);

    // An older balloon gives way to one that would cover it, and to its own speaker's next words: it closes as it
    // would at the end of its reading time, under the new one.
    std::erase_if(balloons_, [&](const Balloon& older) { return older.until <= now; });
    for (Balloon& older : balloons_) {
        if (older.box.meets(box) || older.mouth == speaker.mouth) {
            // The minimum only ever shortens: at tick 100, an end at 169 becomes 103, while one at
            // 101 stays.
            older.until = std::min(older.until, now + kTicksToClose);
        }
    }
    balloons_.push_back({words, lines, picture, box, speaker.mouth, now, now + ticksToRead(words)});
}

// A speaker is known by the exact point of the mouth. The balloon goes at once, without the
// closing ticks.
void Speech::hush(const Speaker& speaker) {
    std::erase_if(balloons_, [&](const Balloon& shown) { return shown.mouth == speaker.mouth; });
}

std::vector<std::string_view> Speech::saying() const {
    std::vector<std::string_view> words;
    for (const Shown& balloon : shown()) words.push_back(balloon.words);
    return words;
}

std::vector<Speech::Shown> Speech::shown() const {
    std::vector<Shown> balloons;
    for (const Balloon& balloon : balloons_) {
        if (balloon.from <= stage.ticks() && stage.ticks() < balloon.until) {
            balloons.push_back({balloon.words, balloon.box.grown(palette::kOutline), balloon.mouth, balloon.from});
        }
    }
    return balloons;
}

void Speech::paint(Canvas& canvas) const {
    for (const Balloon& balloon : balloons_) {
        // Counts from whichever end is nearer, the first and last tick both giving 1. The scale is
        // thus 0.6, 0.8 and then 1 on opening, and the reverse on closing.
        const auto ticksFromAnEnd = std::min(canvas.time() - balloon.from + 1, balloon.until - canvas.time());
        if (ticksFromAnEnd <= 0) continue;
        const double scale = std::min(1.0, 1 - 0.2 * static_cast<double>(kTicksToClose - ticksFromAnEnd));
        // Scaling alone would draw the balloon towards the origin; this shift keeps its centre in
        // place.
        const auto popping = canvas.group({.at = balloon.box.centre() * (1 - scale), .scale = scale});
        paint(canvas, balloon);
    }
}

void Speech::paint(Canvas& canvas, const Balloon& balloon) {
    const Rect& box = balloon.box;
    const Rect core = box.grown(-13);
    // The point of the core nearest the mouth. The core lies 13 inside the box, more than the
    // tail's half width of 10, so the tail's base is hidden under the box.
    const Point root{std::clamp(balloon.mouth.x, core.x, core.right()),
                     std::clamp(balloon.mouth.y, core.y, core.bottom())};
    const double way = heading(root, balloon.mouth);
    const auto shape = [&](double margin, Colour colour) {
        const Point side = polar(10 + margin, way + 90);
        canvas.polygon({root - side, root + polar(28 + 2.6 * margin, way), root + side}, colour);
        canvas.box(box.grown(margin), colour, 15 + margin);
    };
    // The larger shape goes first and the paper covers all but its rim, so one outline runs around
    // box and tail with no line between them.
    shape(palette::kOutline, palette::kPlum);
    shape(0, kPaper);

    // Spreads the lines evenly about the centre: three of them start 18 above it.
    Point pen = box.centre() - Point{0, kLineHeight * double(balloon.lines.size() - 1) / 2};
    if (balloon.picture) {
        const Rect extent = canvas.art().sprite(balloon.picture).extent;
        const double scale = kPictureSize / std::max(extent.width, extent.height);
        const Point centre{box.x + kPadding.x + kPictureSize / 2, box.centre().y};
        canvas.draw(balloon.picture, {.at = centre - extent.centre() * scale, .scale = scale});
        // Half of the 42 that the picture added to the width, which centres the words in the space
        // left beside it.
        pen.x += kPictureSize / 2 + 3;
    }
    for (const std::string_view line : balloon.lines) {
        canvas.text(line, pen, kTextSize);
        pen.y += kLineHeight;
    }
}

}  // namespace zoppel
