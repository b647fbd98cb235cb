#pragma once

#include "levels/common/acting.hpp"

namespace zoppel::level2 {

Acting actPemmiAtTheTable();
Acting actPemmiByThePot();
Acting actPemmiAtMomsTable();
Acting actPemmiByTheDoor();
Acting actMomAtTheStove();
Acting actMomServing();
Acting actMomAtHerTable();

// What the rules may hide while an action goes on, so that the action draws it in the same place.

/// The fire under the pot; `strength` 1 is full, less is turned down.
void drawFlame(Canvas& canvas, Point at, double strength);
/// "water", "leaf", "strawberry", "tea", "lookedinto" or "empty". `at` is the middle of the pot. `sunk` goes from 0
/// to 1 as the strawberry just dropped in settles.
void drawPot(Canvas& canvas, Point at, std::string_view contents, double tilt = 0, double sunk = 1);
std::string_view potContents(int frame);
void drawKnobs(Canvas& canvas, bool turnedUp);
/// A ribbon of the tea's scented steam that drifts from `from` to somebody's nose, the more the further the take
/// has gone.
void drawScentComing(const Act& act, Point from, Point nose);
/// How long the teapot takes to come down onto the kitchen table once the finger has set it there.
inline constexpr int kTicksToSetTheTeapotDown = 16;
/// Ticks since the finger set the teapot on the kitchen table, up to `kTicksToSetTheTeapotDown`.
int ticksSinceTheTeapotCame(const Clip& level);
/// "plain", "withsieve", "blank" (nothing) or "final", with the tea in it.
void drawTeapot(Canvas& canvas, Point at, std::string_view label, int ticksOnTheTable = kTicksToSetTheTeapotDown);
/// The tray on Mom's table, with the sweets that are on it.
void drawTrayOnTheTable(Canvas& canvas, const Clip& level, bool withTeapot);

/// The cookie Mom gives Pemmi, big enough to be seen going from hand to hand.
inline constexpr Place kCookieInHand{.at = {-2, -8}, .scale = 1.4};

/// When Pemmi, setting the ant down on Mom's table, lets it go.
inline constexpr int kPemmiLetsTheAntGo = 22;

/// How long the door takes to swing shut behind Raz, once Pemmi has her strawberry.
inline constexpr int kDoorSwingsShut = 8;

// The kitchen's own pieces.

void drawSteam(Canvas& canvas, int frame);
void drawSugarCube(Canvas& canvas, Point at, bool stirred);
void drawAnt(Canvas& canvas, Point at, double step, bool withSugar);
void drawAntComing(Canvas& canvas, int frame);
void drawAntLeaving(Canvas& canvas, int frame);
/// A tag that names a thing, `offset` away from the tip's own place.
void drawNameTag(Canvas& canvas, Point offset, std::string_view words);
void drawCarriedPemmi(Canvas& canvas, int frame);
void drawCarriedMom(Canvas& canvas);
/// A sweet served before, on the tray while Mom serves another, one of "incookies", "incupcake" and "incakepop".
ClipDef sweetInHands(std::string_view which, int putBack);
/// Where Mom stands just now while she serves: beside Pemmi at the kitchen table, or a step along it while Pemmi is
/// elsewhere, and on her way between the two once Pemmi is carried back to the table.
Point momServingAt(const Clip& level);
/// Her face there.
Point momsFaceServing(const Clip& level);
/// Pemmi at the kitchen table, for an action of somebody else's while the rules leave her place empty: posed there,
/// and drawn there so posed, with the table and what lies on it.
Person pemmiAtTheTable(Canvas& canvas);
void drawPemmiWatching(Canvas& canvas, const Clip& level, const Person& her);

}  // namespace zoppel::level2
