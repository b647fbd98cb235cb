#pragma once

// What the four children do alike at the party table.

#include <functional>

#include "levels/level4/acting.hpp"
#include "levels/level4/layout.hpp"

namespace zoppel::level4 {

/// How she goes about her food and her tea, so that no two of the four eat or drink alike.
enum class Manner {
    Dainty,   ///< Pemmi, the host: two small bites, a look at her friends between; her tea sipped over a saucer hand.
    Eager,    ///< Duv: she leans in for one big bite and rocks as she chews; she blows on her tea before she sips.
    Careful,  ///< Vuvuz: left-handed, a hand held under to catch the crumbs; her cup in both hands, a long sip.
    Merry,    ///< Daz: a bite, then she admires it and bounces; her tea in one gulp, head back, and a happy "ah".
};

/// A child at her place at the table.
struct Guest {
    const Who* who;
    Point seat;
    Outfit outfit;
    Art balloon;
    std::string_view stick;  ///< The level's name for her balloon while it is tied to her chair.
    int rhythm;              ///< Frames ahead of the others, so that no two of them move as one.
    Manner manner;
    int teaLoop;  ///< The frames of one pass of her tea loop.

    [[nodiscard]] Point face() const { return seat + kFaceAboveSeat; }
};

inline const Guest kPemmiAsHost{
    &kPemmi, kPemmiSeat, kPartyOutfit, "party_things/balloon_pink", "hstick", 0, Manner::Dainty, 16};
inline const Guest kDuvAsGuest{&kDuv, kDuvSeat, {}, "party_things/balloon_mint", "mstick", 5, Manner::Eager, 21};
inline const Guest kVuvuzAsGuest{
    &kVuvuz, kVuvuzSeat, {}, "party_things/balloon_lilac", "lstick", 11, Manner::Careful, 15};
inline const Guest kDazAsGuest{&kDaz, kDazSeat, {}, "party_things/balloon_sky", "jstick", 17, Manner::Merry, 15};

/// Seated at the table, with her hands on it.
Person seated(const Act& act, const Guest& guest);
/// Up from her chair, behind the table.
Person standing(const Act& act, const Guest& guest);

/// While somebody else is speaking, she turns to her and nods now and then. `face` is her own.
Person& listens(const Act& act, Person& her, Point face, int rhythm);
/// Draws her behind the table: what is on the table comes between her body and her arms.
void drawAtTable(const Act& act, const Person& her, const Guest& guest, const std::function<void()>& onTable = {});
/// Where a blindfold sits over her eyes, as she is posed.
Place overHerEyes(const Person& her);
void drawBlindfold(Canvas& canvas, const Person& her);
/// Blindfolded, she waits for her glass.
Person& waitsBlindfolded(const Act& act, Person& her);

/// She eats, her own way, in a loop of so many frames.
void eats(const Act& act, const Guest& guest, Art food, int loop);
/// She drinks her tea, her own way, in a loop of her tea loop's frames.
void drinksTea(const Act& act, const Guest& guest);
/// Blindfolded, she brings the glass to her lips and puts it down again.
void tastes(const Act& act, const Guest& guest, const Drink& drink, int frames);
/// Blindfolded, she says what she thinks she drank.
void guesses(const Act& act, const Guest& guest, const Drink& drink);
/// Each takes the blindfold off her own way.
enum class Unmasking { UpOverHerHead, OffToTheSide, DownToHerNeck, FlungUp };
/// She takes the blindfold off and tosses it back onto the table, where it lands on the frame given.
void takesOffTheBlindfold(const Act& act, const Guest& guest, Unmasking how, int backOnTheTable);
void dances(const Act& act, const Guest& guest);
/// "Oh no, wrong!" to the one at `at`, who guessed wrong.
void teasesNo(const Act& act, const Guest& guest, Point at);

/// Everything a friend does alike; each adds her own labels to it.
Acting actGuest(const Guest& guest);

}  // namespace zoppel::level4
