/*
 * Walks the headless game from its start to level 1 and notes, at each stop, the screen's name, a
 * coarse picture of it and the button that leads on. At each button the walk waits until it is
 * shown and settled, takes the picture, and only then presses it. A picture is reduced to a grid
 * of average colours, so that two can be compared over an area by how far their colours lie apart.
 * A step that does not come about throws.
 */
#include "sights.hpp"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "headless/headless_game.hpp"

namespace zoppel {
namespace {

/// A second of the game: long enough for a screen's buttons to have popped up and come to rest.
constexpr int kSettle = 60;
/// How long the headless game may take to show a thing before the walk is given up.
constexpr int kPatience = 60 * 60;

// The picture passes through a temporary PNG file, with the process id in its name so that two
// runs at once do not overwrite each other's.
Screenshot shoot(HeadlessGame& game) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("zoppel-bench-sight-" + std::to_string(getpid()) + ".png");
    if (!game.shoot(file)) throw std::runtime_error("the headless game cannot write " + file.string());
    std::optional<Screenshot> shot = Screenshot::readPng(file);
    // Removed before the result is checked, so that an unreadable file is not left behind either.
    std::filesystem::remove(file);
    if (!shot) throw std::runtime_error("cannot read back the headless game's picture");
    return std::move(*shot);
}

// A node counts as seen only if neither it nor an ancestor is hidden or fully transparent, and it
// has bounds; `await` relies on the latter when it dereferences them.
bool seen(const Node& node) {
    for (const Node* n = &node; n; n = n->parent()) {
        if (!n->visible || n->alpha <= 0) return false;
    }
    return node.bounds().has_value();
}

/// Ticks until the screen shows the named button, then lets it settle.
Rect await(HeadlessGame& game, const std::string& button) {
    for (int tick = 0; tick < kPatience; ++tick, game.tick()) {
        if (const Node* node = game.screen().find(button); node && seen(*node)) {
            game.tick(kSettle);
            // Looked up afresh, since the screen may have changed during the settling. If the
            // button is gone, the wait goes on.
            if (const Node* settled = game.screen().find(button); settled && seen(*settled)) return *settled->bounds();
        }
    }
    throw std::runtime_error("the headless game never showed " + button);
}

// Returns as soon as the screen's name differs, so it suits only buttons that lead to a screen of
// another name. The new screen may still be moving then; waiting for it is left to the next step.
void press(HeadlessGame& game, const Rect& box) {
    const std::string before(game.screenName());
    game.tap(box.centre());
    for (int tick = 0; tick < kPatience && game.screenName() == before; ++tick) game.tick();
    if (game.screenName() == before) throw std::runtime_error("pressing a button on " + before + " led nowhere");
}

}  // namespace

Glance::Glance(const Screenshot& picture) : squares_(static_cast<std::size_t>(kColumns) * kRows) {
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Each square ends where the next begins, so no pixel is lost to rounding: 10 pixels
            // over 3 columns would split into 0-3, 3-6 and 6-10. The `max` gives a square at least
            // one pixel when the picture is smaller than the grid, which keeps `count` above zero.
            const int left = column * picture.width / kColumns;
            const int right = std::max(left + 1, (column + 1) * picture.width / kColumns);
            const int top = row * picture.height / kRows;
            const int bottom = std::max(top + 1, (row + 1) * picture.height / kRows);
            std::array<double, 3> sum{};
            for (int y = top; y < bottom; ++y) {
                for (int x = left; x < right; ++x) {
                    const std::uint32_t pixel = picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
                    sum[0] += pixel >> 16 & 0xff;
                    sum[1] += pixel >> 8 & 0xff;
                    sum[2] += pixel & 0xff;
                }
            }
            const double count = static_cast<double>(right - left) * (bottom - top);
            auto& square = squares_[static_cast<std::size_t>(row) * kColumns + column];
            for (int c = 0; c < 3; ++c) square[c] = static_cast<float>(sum[c] / count);
        }
    }
}

// The mean difference of a channel over the squares that the area touches, from 0 for alike to
// 255. One channel off by 30 in one of four squares gives 30 / (3 * 4) = 2.5.
double Glance::distance(const Glance& other, const Rect& area) const {
    // Squares touched in part count whole: were `kSquare` 10, an area from x 25 to 41 would take
    // columns 2 to 4. The clamps keep at least one square, so an area off the grid is judged by
    // the nearest edge and the divisor is never zero.
    const int left = std::clamp(static_cast<int>(area.x) / kSquare, 0, kColumns - 1);
    const int right = std::clamp(static_cast<int>(std::ceil(area.right() / kSquare)), left + 1, kColumns);
    const int top = std::clamp(static_cast<int>(area.y) / kSquare, 0, kRows - 1);
    const int bottom = std::clamp(static_cast<int>(std::ceil(area.bottom() / kSquare)), top + 1, kRows);
    double sum = 0;
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            const std::size_t i = static_cast<std::size_t>(row) * kColumns + column;
            for (int c = 0; c < 3; ++c) sum += std::abs(squares_[i][c] - other.squares_[i][c]);
        }
    }
    return sum / (3.0 * (right - left) * (bottom - top));
}

std::vector<Sight> sightsOfAWalkToLevel1() {
    HeadlessGame game;
    std::vector<Sight> sights;
    // The order is that of the screens: each press leads to the one where the next button is
    // awaited.
    for (const std::string button : {"bar.bar.start2", "BtnPlay", "btnStart"}) {
        const Rect box = await(game, button);
        sights.push_back({std::string(game.screenName()), Glance(shoot(game)), button, box});
        press(game, box);
    }
    // `press` only proves that the screen's name changed, not that a level is running.
    if (!game.level()) throw std::runtime_error("the tutorial's start button did not start level 1");
    game.tick(3 * kSettle);
    // The walk ends here, so the last sight has no button and an empty box.
    sights.push_back({std::string(game.screenName()), Glance(shoot(game)), "", {}});
    return sights;
}

}  // namespace zoppel
