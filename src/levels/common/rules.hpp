#pragma once

// A level's rules are tables, which the machinery reads. Things are named as they are on the stage: by their
// instance names, or by a path such as "pemmi1.pemmihit".

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "game/game.hpp"
#include "kit/furnishings.hpp"
#include "levels/common/bubble.hpp"
#include "levels/common/cues.hpp"
#include "levels/common/moods.hpp"

namespace zoppel {

class Level;

using Names = std::vector<std::string_view>;
using Condition = std::function<bool(const Level&)>;

inline bool among(const Names& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// A demand in a bubble: "h_comb" in Pemmi's, or {"mhint", "h_spoon"}. A row that names one holds only while
/// that bubble is open with it.
struct Wish {
    std::string_view bubble;
    std::string_view demand;

    Wish() = default;
    Wish(const char* label) : Wish("hint", label) {}  // NOLINT(google-explicit-constructor)
    Wish(std::string_view in, std::string_view label) : bubble(in), demand(label) {}

    explicit operator bool() const { return !bubble.empty(); }
};

/// A press that hands out a copy by a rule of its own. A name with such rows is never picked in the general way.
struct PickRule {
    std::string_view pressed;
    Wish wish;
    Condition when;
    std::string_view copy;
    int copyFrame = 0;      ///< 0 leaves the copy on the frame that it has.
    std::string_view home;  ///< Without one, the copy stays on the pointer until it is dropped on its target.
    /// The wish's bubble goes for the length of the carry; drop rows and guide rows still see it as open.
    bool hidesBubble = false;
    Cues then;
};

/// A task done by bringing a copy to a target. Of a copy's rows, the first that holds decides.
struct DropRule {
    std::string_view copy;
    Wish wish;
    Condition when;
    std::string_view target;
    Cues then;
};

/// A task done by a press alone.
struct TapRule {
    std::string_view pressed;
    Wish wish;
    Condition when;
    std::string_view target;  ///< The pointer has to be inside it.
    Cues then;
};

/// Where the guide points. Every row that holds is applied, in order, so the last one wins.
struct GuideRule {
    std::string_view carrying;  ///< If named, the row holds only while this copy is carried.
    Wish wish;
    Condition when;
    int frame = 1;
    Cues also;
};

struct Rules {
    Names startBlank;   ///< Characters who are not there at first.
    Names startDeaf;    ///< Places that take no presses at first.
    Names startHidden;  ///< Things that appear later.
    Names orders;       ///< Demands that come in random order.
    /// Homes that go one frame on when their copy is taken and one back when it returns, not to frames 2 and 1.
    Names listedHomes;
    /// Wishes in Pemmi's bubble that she does not fret about.
    Names calmWishes;

    std::vector<PickRule> picks;
    std::vector<DropRule> drops;
    std::vector<TapRule> taps;
    std::vector<GuideRule> guide;
};

/// The values in which the levels differ.
struct LevelParameters {
    std::string_view className;
    double Game::*total;  ///< Where the level's score is kept.
    int clockStart = 240;
    int orderDelay = 0;
    int orderCap = 0;
    int barPeriod = 1;  ///< Ticks of a fill to a frame of the bar.
    std::string_view firstBaby = "pemmi1";
    std::string_view endCharacter = "pemmi1";  ///< The level is won when she is "happy".
    bool guideRestsWhenOver = false;
    bool cursorStaysOnTop = true;
    MoodLadder patience;
    MoodLadder misses;
    Names soundKeys;
    BubbleDef bubble;  ///< Pemmi's.
    std::vector<GuideSpot> guideSpots;
};

}  // namespace zoppel
