#pragma once

// Where everything stands in the kitchen. Scene, guide, wishes and acting all go by these.
//
// Along the back wall, from the left: the garden door, the fridge, the dresser with its shelf of sweets, the stove
// and its side counter, the window and the kitchen table. Mom's little work table stands before the dresser.

#include "kit/things.hpp"
#include "levels/common/speech.hpp"

namespace zoppel::level2 {

inline constexpr double kChildScale = 0.85;
inline constexpr double kGrownUpScale = 0.9;

/// The kitchen: the wall's butter above the skirting, the tiled floor's sand below.
inline constexpr Room kKitchen{
    .sheet = "kitchen", .middle = "room", .wall = Colour{0xfff1d6}, .floor = Colour{0xf1d1a1}, .floorLine = 303};

// The furniture. Pieces stand on the middle of their foot; tables are placed by the middle of their top.
inline constexpr Point kDoor{60, 304};
inline constexpr Rect kDoorArea{18, 104, 84, 200};
inline constexpr Point kFridge{146, 304};
inline constexpr Point kWindow{240, 104};
inline constexpr Point kStove{450, 346};
inline constexpr Point kPot{450, 240};
inline constexpr Point kFlame{450, 266};
inline constexpr Point kSideCounter{548, 346};
inline constexpr Point kKitchenTable{695, 374};
inline constexpr Point kMomsTable{262, 334};
inline constexpr Point kChairByThePot{534, 360};
inline constexpr Point kStool{350, 354};

// Where people stand and sit: on the floor between the feet, or on the seat.
inline constexpr Point kPemmiAtTheTable{692, 330};
inline constexpr Point kPemmiByThePot{534, 354};
inline constexpr Point kPemmiAtMomsTable{350, 348};
inline constexpr Point kPemmiByTheDoor{100, 452};
// At the stove Mom stands a step back beside it, her face above Pemmi's thoughts at the pot and clear of her own.
inline constexpr Point kMomAtTheStove{340, 326};
// Where she serves she stands at the near corner of the kitchen table, beside Pemmi sitting there and in front of
// her. While Pemmi sits on the chair by the pot, Mom steps aside along the table to make room for her.
inline constexpr Point kMomServes{598, 446};
inline constexpr Point kMomSteppedAside{656, 446};
inline constexpr Point kMomPours{584, 350};
// With the pot of tea she comes back to the stove's near corner, in front of it, where her arms reach up to set the
// pot down on it with her body clear of it; she goes back to the table from there.
inline constexpr Point kMomCloseToTheStove = kMomAtTheStove + Point{70, 26};
// At her table she works at its left, her face between Pemmi's thoughts at the pot and her own of leaving the table.
inline constexpr Point kMomAtHerTable{262, 392};

// Faces, for looking at.
inline constexpr Point kPemmiFaceAtTheTable{692, 257};
inline constexpr Point kPemmiFaceByThePot{534, 281};
inline constexpr Point kPemmiFaceAtMomsTable{350, 275};
inline constexpr Point kPemmiFaceByTheDoor{100, 361};
inline constexpr Point kMomFaceAtTheStove{340, 133};
inline constexpr Point kMomFaceServing{598, 253};

inline constexpr Point kMomFaceAtHerTable{262, 199};

// Where each can be touched, and where each is set down.
inline constexpr Rect kPemmiAtTheTableArea{656, 206, 80, 120};
inline constexpr Rect kPemmiByThePotArea{490, 230, 68, 126};
inline constexpr Rect kPemmiAtMomsTableArea{308, 224, 84, 126};
inline constexpr Rect kPemmiByTheDoorArea{62, 312, 76, 140};
inline constexpr Rect kMomAtTheStoveArea{306, 98, 70, 150};
inline constexpr Rect kMomServingArea{586, 214, 52, 232};
inline constexpr Rect kMomAtHerTableArea{232, 164, 62, 150};

inline constexpr Speaker kPemmiAtTheTableSays{.mouth = {692, 272}, .balloon = {742, 168}};
// Her cheer goes up beside her head, by her mouth and clear of Mom's words.
inline constexpr Speaker kPemmiCheersAtTheTable{.mouth = {692, 272}, .balloon = {758, 192}};
// By the pot her words go low over the oven, where they cover no face and point at nobody else.
inline constexpr Speaker kPemmiByThePotSays{.mouth = {534, 296}, .balloon = {424, 304}};
// Her answers go just above her head: by the pot beside her thoughts, and clear of the pot and the shelf of sweets.
inline constexpr Speaker kPemmiByThePotAnswers{.mouth = {534, 296}, .balloon = {540, 178}};
inline constexpr Speaker kPemmiAtMomsTableSays{.mouth = {350, 290}, .balloon = {356, 172}};
// By the door her words go just above her, over the floor and clear of the fridge's sweets.
inline constexpr Speaker kPemmiByTheDoorSays{.mouth = {100, 376}, .balloon = {172, 282}};
inline constexpr Speaker kMomAtTheStoveSays{.mouth = {340, 148}, .balloon = {232, 100}};
// Serving, Mom's words go just above her head, beside her thoughts and clear of Pemmi's, their tail straight down.
inline constexpr Speaker kMomServingSays{.mouth = {598, 268}, .balloon = {584, 166}};
// Calling across the kitchen to Pemmi at her table, Mom's words go on her other side, clear of Pemmi's answering
// thought on its way over.
inline constexpr Speaker kMomServingCallsAcross{.mouth = {598, 268}, .balloon = {714, 200}};
// Stepped aside from Pemmi by the pot, above her head, across from Pemmi's words, which go the other way. The tail
// points at her head there and still does when she has gone back to Pemmi's place at the table.
inline constexpr Speaker kMomSteppedAsideSays{.mouth = {620, 268}, .balloon = {630, 176}};
// Her next line there goes up on her other side, so that it opens clear of the one that closes.
inline constexpr Speaker kMomSteppedAsideGoesOn{.mouth = {628, 258}, .balloon = {746, 120}};
inline constexpr Speaker kMomAtHerTableSays{.mouth = {262, 214}, .balloon = {400, 160}};

// Things that can be carried, where they lie.
inline constexpr Lying kHibiscus{{.art = "kitchen_things/hibiscus", .size = {54, 52}}, {300, 318}};
inline constexpr Lying kSugar{{.art = "kitchen_things/sugar", .size = {52, 50}}, {200, 266}};
inline constexpr Lying kWafer{{.art = "kitchen_things/wafer", .size = {54, 48}, .how = {.angle = -8}}, {660, 402}};
inline constexpr Lying kMagnifier{
    {.art = "kitchen_things/magnifier", .size = {56, 50}, .how = {.angle = -40}, .castsShadow = false}, {244, 348}};
inline constexpr Lying kSieve{{.art = "kitchen_things/sieve", .size = {56, 48}, .how = {.angle = -12}}, {770, 398}};
inline constexpr Lying kSpoon{
    {.art = "kitchen_things/spoon", .size = {50, 48}, .how = {.angle = -76}, .castsShadow = false}, {192, 338}};
// The party tray waits flat on the low shelf of Mom's table.
inline constexpr Lying kTableTray{{.art = "kitchen_things/table_tray", .size = {76, 52}, .castsShadow = false},
                                  {294, 362}};
inline constexpr Lying kTeapot{{.art = "kitchen_things/teapot", .size = {54, 52}}, {146, 156}};
inline constexpr Lying kStrawberry{{.art = "kitchen_things/strawberries", .size = {54, 50}}, {34, 410}};
// The strawberries, picked in the garden this morning, wait in their crate by the garden door.
inline constexpr Point kCrate{34, 458};
inline constexpr Lying kCakepops{{.art = "kitchen_things/cakepops", .size = {50, 56}}, {198, 188}};
inline constexpr Lying kCupcake{{.art = "kitchen_things/cupcake", .size = {52, 52}}, {308, 262}};
inline constexpr Lying kCookies{{.art = "kitchen_things/cookies", .size = {54, 52}}, {254, 266}};

// What stands about and is not carried.
inline constexpr Point kBread{724, 350};
inline constexpr Point kJam{784, 356};
inline constexpr Point kSugarCube{622, 336};
/// Where the ant stops with its crumb, having climbed down off the cube to the end of the counter.
inline constexpr Point kAntAtTheSugar{664, 330};
inline constexpr Point kTray{694, 404};
// Where each sweet stands once it is served.
inline constexpr Point kCakepopsOnTheTray = kTray + Point{-24, -14};
inline constexpr Point kCupcakeOnTheTray = kTray + Point{-2, -12};
inline constexpr Point kCookiesOnTheTray = kTray + Point{20, -10};
/// Where Pemmi's hand goes for the cookies from her seat, as far as her arm reaches over the table towards them.
inline constexpr Point kPemmisHandAtTheCookies = kCookiesOnTheTray + Point{4, -54};
inline constexpr Point kMixingBowl{208, 308};
inline constexpr Point kTeapotOnTheTable{660, 318};

// The name tips, and the thing that each names.
inline constexpr Point kTipOfSugar{310, 385};
inline constexpr Point kTipOfHibiscus{465, 400};
inline constexpr Point kTipOfWafers{645, 380};
inline constexpr Point kTipOfBread{590, 325};
inline constexpr Point kTipOfCakepop{136, 150};
inline constexpr Point kTipOfCupcake{183, 190};
inline constexpr Point kTipOfCookies{258, 190};

// Where the story puts the bubbles.
inline constexpr Point kPemmisBubbleByThePot{347, 224};
inline constexpr Point kPemmisBubbleAtMomsTable{600, 110};
inline constexpr Point kPemmisBubbleBackAtTheTable{700, 143};
inline constexpr Point kPemmisBubbleByTheDoor{350, 125};
inline constexpr Point kMomsBubbleBackAtTheStove{433, 137};
inline constexpr Point kMomsBubbleAtHerTable{423, 110};
inline constexpr Point kMomsBubbleLeavingHerTable{177, 160};
/// About where the story puts Mom's bubble while she serves.
inline constexpr Point kMomsBubbleServing{290, 160};

// Where the clouds float, aside from those places where need be: each close by its owner's head and clear of the
// other's cloud, of the words being spoken, of faces and of what is to be pressed.
// By the pot Pemmi's float over her head; the pot's errands float over the stove, clear of her answers and of Mom's
// words where she stands aside.
inline constexpr Point kPemmisThoughtsByThePot{526, 150};
inline constexpr Point kPemmisThoughtsOverThePot{440, 160};
inline constexpr Point kPemmisThoughtsAtMomsTable{450, 168};
inline constexpr Point kPemmisThoughtsByTheDoor{164, 240};
// Back at the table they float over her head, above her cheer.
inline constexpr Point kPemmisThoughtsBackAtTheTable{722, 150};
// At the stove Mom's float over the window; back there for the pot, between her head and the pot.
inline constexpr Point kMomsThoughtsAtTheStove{235, 88};
// At her table, above her and clear of Pemmi's by the pot.
inline constexpr Point kMomsThoughtsAtHerTable{320, 80};
inline constexpr Point kMomsThoughtsServing{462, 140};

/// Beyond the left edge of the widest screens.
inline constexpr Point kOutdoors{-200, 300};

}  // namespace zoppel::level2
