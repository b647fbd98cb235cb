#pragma once

// What the four children do alike at the party table.

#include <functional>

#include "levels/level4/acting.hpp"
#include "levels/level4/layout.hpp"

namespace zoppel::level4 {

/// A child at her place at the table.
struct Guest {
    const Who* who;
    Point seat;
    Outfit outfit;
    Art balloon;
    std::string_view stick;  ///< The level's name for her balloon while it is tied to her chair.
    int rhythm;              ///< Frames ahead of the others, so that no two of them move as one.

    [[nodiscard]] Point face() const { return seat + kFaceAboveSeat; }
};

inline const Guest kPemmiAsHost{&kPemmi, kPemmiSeat, kPartyOutfit, "party_things/balloon_pink", "hstick", 0};
inline const Guest kDuvAsGuest{&kDuv, kDuvSeat, {}, "party_things/balloon_mint", "mstick", 5};
inline const Guest kVuvuzAsGuest{&kVuvuz, kVuvuzSeat, {}, "party_things/balloon_lilac", "lstick", 11};
inline const Guest kDazAsGuest{&kDaz, kDazSeat, {}, "party_things/balloon_sky", "jstick", 17};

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

/// She raises food to her mouth and chews, in a loop of so many frames.
void eats(const Act& act, const Guest& guest, Art food, int loop);
/// She drinks from a cup or a glass, in a loop of so many frames.
void drinksTea(const Act& act, const Guest& guest, int loop);
/// Blindfolded, she brings the glass to her lips and puts it down again.
void tastes(const Act& act, const Guest& guest, const Drink& drink, int frames);
/// Blindfolded, she says what she thinks she drank.
void guesses(const Act& act, const Guest& guest, const Drink& drink);
/// Each takes the blindfold off her own way.
enum class Unmasking { UpOverHerHead, OffToTheSide, DownToHerNeck, FlungUp };
/// She takes the blindfold off and tosses it back onto the table, where it lands on the frame given.
void takesOffTheBlindfold(const Act& act, const Guest& guest, Unmasking how, int backOnTheTable);
void dances(const Act& act, const Guest& guest);
void thumbsDown(const Act& act, const Guest& guest, Point at);

/// Everything a friend does alike; each adds her own labels to it.
Acting actGuest(const Guest& guest);

}  // namespace zoppel::level4
