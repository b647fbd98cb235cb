#pragma once

// Playing the real game in a test, by presses at coordinates only.

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "autoplay/player.hpp"

namespace zoppel::testing {

// A helper whose expectation fails ends the test that called it, with a message; the test program goes on with the
// next test.

/// Ends the test that runs now, saying why.
[[noreturn]] void stop(const std::string& why);
/// The level that is shown; the test ends if there is none.
Level& levelOf(const HeadlessGame& game);

/// Fails the test, once for each, for a looping effect that sounds on though the action that started it has ended.
/// Every played helper below checks it on every tick.
void expectNoLoopLeftOn(const HeadlessGame& game);

/// Plays on, as the guide leads, until the condition holds. Ends the test if the level ends first.
void playUntil(HeadlessGame& game, const std::function<bool()>& done);
/// Until that bubble is open with that demand.
void playUntilWish(HeadlessGame& game, std::string_view demand, std::string_view bubble = "hint");
/// The ticks of the level's whole clock.
int ticksOnTheClock(const HeadlessGame& game);
/// Only lets time pass, and returns how many ticks it took.
int waitUntil(HeadlessGame& game, const std::function<bool()>& done);

/// Presses one thing and then another, a tick apart.
void bring(HeadlessGame& game, std::string_view thing, std::string_view target);

/// What happened of that kind ("play", "stop", "link"), oldest first.
std::vector<std::string> noted(const HeadlessGame& game, std::string_view kind);

/// Expects of the level-up panel that its bonus and its stars are those of the seconds that were left.
void expectTheRewardOfTheTimeLeft(const HeadlessGame& game);

/// Plays a level to its resting panel, drawing every picture on the way, and expects of every press that it takes
/// something or scores; and of what it takes, that a finger fits on it and that no bubble covers it.
/// Returns the demands of all bubbles in the order in which they opened. The panel's reward is checked too.
std::vector<std::string> playCleanly(HeadlessGame& game);

/// Runs with wrong, early and random presses and pauses, a run for each seed; each must still be won.
void expectWinnableDespiteMischief(int level, int seeds);

/// Draws every label of those characters, also the ones that the story never comes to.
void expectEveryLabelDraws(int level, const Names& characters);

}  // namespace zoppel::testing
