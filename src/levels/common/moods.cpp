/*
 * Holds the tables by which Pemmi's mood moves on, read from the top until a row fits.
 */
#include "levels/common/moods.hpp"

namespace zoppel {

using If = MoodStep::If;

// The rows of `first` keep their precedence; a row of `second` counts only where none of them
// fits.
MoodLadder operator+(MoodLadder first, const MoodLadder& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// For one label the row for a waiting wish must stand before the unconditional one, which would
// otherwise hide it. With the default `alsoWatching` its two rows repeat those of "watch" and are
// never reached.
MoodLadder patienceLadder(std::string_view alsoWatching, MoodStep::If sobbingEases) {
    return {
        {.from = "normal", .to = "watch", .voice = "watch"},
        {.from = "watch", .only = If::Waiting, .to = "tense", .voice = "tense"},
        {.from = "watch", .to = "normal"},
        {.from = alsoWatching, .only = If::Waiting, .to = "tense", .voice = "tense"},
        {.from = alsoWatching, .to = "normal"},
        {.from = "tense", .to = "sobbing", .voice = "sobbing"},
        {.from = "sobbing", .only = sobbingEases, .to = "tense", .voice = "tense"},
        {.within = "Expnormal", .only = If::Waiting, .frames = 1, .voice = "tense"},
        {.within = "Exptense", .frames = 1, .voice = "sobbing"},
        {.within = "Expsobbing", .frames = -1, .voice = "tense"},
    };
}

// "sobbing" and "Expsobbing" lead nowhere, but the rows let a miss there still find a step.
MoodLadder missLadder(std::string_view alsoWatching) {
    return {
        {.from = "normal", .to = "tense", .voice = "tense"},
        {.from = "watch", .to = "tense", .voice = "tense"},
        {.from = alsoWatching, .to = "tense", .voice = "tense"},
        {.from = "tense", .to = "sobbing", .voice = "sobbing"},
        {.from = "sobbing"},
        {.within = "Expnormal", .frames = 1, .voice = "tense"},
        {.within = "Exptense", .frames = 1, .voice = "sobbing"},
        {.within = "Expsobbing"},
    };
}

}  // namespace zoppel
