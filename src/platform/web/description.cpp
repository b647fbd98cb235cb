/*
 * Writes the game's state as one JSON object, taking the parts in a fixed order from the host, the
 * stage and the topmost screen. Keys that depend on a level or a score are left out when there is
 * none, so a reader must allow for their absence. Numbers go through a plain stream, which keeps
 * six significant digits: 1234.567 comes out as 1234.57.
 */
#include "platform/web/description.hpp"

#include <algorithm>
#include <sstream>
#include <utility>

#include "runtime/clip.hpp"
#include "runtime/program.hpp"

namespace zoppel {
namespace {

/// The buttons of the intro, of the screens around the levels and of the level-up panel, and the logo.
constexpr std::string_view kButtons[] = {"bar.bar.start2",
                                         "BtnPlay",
                                         "BtnInstruction",
                                         "BtnCredit",
                                         "btnStart",
                                         "btnPlay",
                                         "btnPlayAgain",
                                         "BtnBack",
                                         "exitpopup.btnNo",
                                         "exitpopup.btnYes",
                                         "levelUp.scoreBox.btnNext",
                                         "circleLogo"};

// Escapes only quotes and backslashes, so the text must hold no control characters if the result
// is to be valid JSON.
void quoted(std::ostream& out, std::string_view text) {
    out << '"';
    for (const char c : text) (c == '"' || c == '\\' ? out << '\\' << c : out << c);
    out << '"';
}

// Writes `null` for a missing node and for one without bounds. A box at 100, 50 that is 40 wide
// and 20 high gives [120,60].
void centreOf(std::ostream& out, const Node* node) {
    const auto box = node ? node->bounds() : std::nullopt;
    if (!box) {
        out << "null";
        return;
    }
    out << '[' << box->centre().x << ',' << box->centre().y << ']';
}

/// How opaque the hand cursor is drawn: 0 when it is not drawn at all.
double cursorDrawn(Stage& stage) {
    const Sprite& cursor = stage.art.sprite("hud/cursor");
    double most = 0;
    for (const Mark& mark : stage.draw().marks) {
        // The sprite is told by its address, not its name. Of several such marks the most opaque
        // counts: 0.4 and 0.7 give 0.7.
        if (mark.sprite == &cursor) most = std::max(most, mark.colour.alpha);
    }
    return most;
}

}  // namespace

std::string describe(WebGame& game) {
    Clip& screen = game.host().screen();
    const Standing standing = game.host().standing();

    std::ostringstream out;
    // Without this the flags would come out as 1 and 0 instead of JSON's `true` and `false`.
    out << std::boolalpha;
    out << "{\"pictures\":" << game.picturesShown() << ",\"ended\":" << game.ended() << ",\"screen\":";
    quoted(out, screen.def().name());
    const Rect& view = game.stage().visibleArea;
    out << ",\"view\":[" << view.x << ',' << view.y << ',' << view.width << ',' << view.height
        << "],\"loading\":" << standing.loading;
    if (standing.currentLevel) {
        out << ",\"currentLevel\":" << *standing.currentLevel << ",\"Paused\":" << standing.paused
            << ",\"isLevelUp\":" << standing.levelUp;
    }
    if (standing.score) {
        out << ",\"score\":" << *standing.score << ",\"guide\":";
        centreOf(out, standing.guide);
    }
    out << ",\"cursor\":" << cursorDrawn(game.stage());
    out << ",\"buttons\":{";
    bool first = true;
    for (const std::string_view path : kButtons) {
        const Node* button = screen.find(path);
        // A button that is absent from this screen or has no bounds is left out altogether, so no
        // entry here is `null`.
        if (!button || !button->bounds()) continue;
        // `first` turns false with the first button written, not the first one looked at, so
        // skipped buttons leave no stray comma.
        out << (std::exchange(first, false) ? "" : ",");
        quoted(out, path);
        out << ':';
        centreOf(out, button);
    }
    out << "}}";
    return out.str();
}

}  // namespace zoppel
