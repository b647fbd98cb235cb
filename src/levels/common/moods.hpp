#pragma once

#include <string_view>
#include <vector>

namespace zoppel {

/// One way in which a waiting child's mood moves on.
struct MoodStep {
    enum class If { Always, Waiting, NotWaiting };

    std::string_view from;    ///< Her label is this one,
    std::string_view within;  ///< or else contains these letters.
    If only = If::Always;
    std::string_view to;  ///< She goes to this label,
    int frames = 0;       ///< or so many frames on, or stays.
    std::string_view voice;

    [[nodiscard]] bool fits(std::string_view label, bool waiting) const {
        if (only != If::Always && waiting != (only == If::Waiting)) return false;
        return from.empty() ? label.find(within) != std::string_view::npos : label == from;
    }
};

/// The first step that fits is taken.
using MoodLadder = std::vector<MoodStep>;

/// Two ladders, one after the other.
MoodLadder operator+(MoodLadder first, const MoodLadder& second);

/// Pemmi's steps as time passes: watchful, and while a wish waits tense and sobbing by turns.
/// `alsoWatching` is a pose of the level's own that counts as "watch".
MoodLadder patienceLadder(std::string_view alsoWatching = "watch", MoodStep::If sobbingEases = MoodStep::If::Always);
/// Her steps when something is dropped in the wrong place. Every step of it, even one that stays, costs happiness.
MoodLadder missLadder(std::string_view alsoWatching = "watch");

}  // namespace zoppel
