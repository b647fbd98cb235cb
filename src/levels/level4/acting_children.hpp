#pragma once

// What the four children do alike at the party table.

#include <functional>

#include "levels/level4/acting.hpp"
#include "levels/level4/layout.hpp"

namespace zoppel::level4 {

/// How she goes about her food and her tea, so that no two of the four eat or drink alike.
enum class Manner {
    Dainty,   ///< Pemmi, the host: two small bites and a pleased sway between; her tea sipped over a saucer hand.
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
    /// How far along the table from her seat her cup stands once she has drunk it: in a gap of the row of glasses.
    double drunkCupAside;
    /// The level's name for the first glass of her turn in the tasting game; it is drunk once she has had it.
    std::string_view firstGlass;
    std::string_view name;  ///< The level's name for her at the table.
    /// The frame of her taking off the blindfold on which the rules show it in its place on the table again.
    int blindfoldBack;

    [[nodiscard]] Point face() const { return seat + kFaceAboveSeat; }
    /// Pemmi and Duv dance with their balloons in the left hand, Vuvuz and Daz in the right: one out over each end of
    /// the row and one over each of the two outer gaps, none over the middle one, so that no two meet.
    [[nodiscard]] Side balloonHand() const { return who == &kPemmi || who == &kDuv ? Side::Left : Side::Right; }
    /// Where her balloon stands on the table: on the side of the hand that takes it up.
    [[nodiscard]] Point balloonPlace() const {
        return seat + Point{balloonHand() == Side::Left ? kBalloonBeside.x : -kBalloonBeside.x, kBalloonBeside.y};
    }
};

inline const Guest kPemmiAsHost{.who = &kPemmi,
                                .seat = kPemmiSeat,
                                .outfit = kPartyOutfit,
                                .balloon = "party_things/balloon_pink",
                                .stick = "hstick",
                                .rhythm = 0,
                                .manner = Manner::Dainty,
                                .teaLoop = 16,
                                .drunkCupAside = 0,
                                .firstGlass = "cranberryjuice",
                                .name = "pemmi1",
                                .blindfoldBack = 6};
inline const Guest kDuvAsGuest{.who = &kDuv,
                               .seat = kDuvSeat,
                               .balloon = "party_things/balloon_mint",
                               .stick = "mstick",
                               .rhythm = 5,
                               .manner = Manner::Eager,
                               .teaLoop = 21,
                               .drunkCupAside = 15,
                               .firstGlass = "milk",
                               .name = "duv2",
                               .blindfoldBack = 6};
inline const Guest kVuvuzAsGuest{.who = &kVuvuz,
                                 .seat = kVuvuzSeat,
                                 .balloon = "party_things/balloon_lilac",
                                 .stick = "lstick",
                                 .rhythm = 11,
                                 .manner = Manner::Careful,
                                 .teaLoop = 15,
                                 .drunkCupAside = -20,
                                 .firstGlass = "applejuice",
                                 .name = "vuvuz2",
                                 .blindfoldBack = 5};
inline const Guest kDazAsGuest{.who = &kDaz,
                               .seat = kDazSeat,
                               .balloon = "party_things/balloon_sky",
                               .stick = "jstick",
                               .rhythm = 17,
                               .manner = Manner::Merry,
                               .teaLoop = 15,
                               .drunkCupAside = -5,
                               .firstGlass = "berryjuice",
                               .name = "daz2",
                               .blindfoldBack = 6};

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
/// Blindfolded, she waits for her glass. Given the blindfold for her turn, she first ties it on.
void waitsBlindfolded(const Act& act, const Guest& guest);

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
/// She takes the blindfold off and hands it along the row to Pemmi, who lays it in its place on the table on the frame
/// of her action that the rules show it there. Then she puts the glass she tasted, the `glass`-th of the row, back in
/// its place there, if she can reach it.
void takesOffTheBlindfold(const Act& act, const Guest& guest, Unmasking how, int glass);
void dances(const Act& act, const Guest& guest);
/// "Oh no, wrong!" to the one at `at`, who guessed wrong.
void teasesNo(const Act& act, const Guest& guest, Point at);

/// Everything a friend does alike; each adds her own labels to it.
Acting actGuest(const Guest& guest);

}  // namespace zoppel::level4
