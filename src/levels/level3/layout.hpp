#pragma once

// Where everything stands in Pemmi's bedroom. Scene, guide, wishes and acting all go by these.

#include "kit/things.hpp"
#include "levels/common/speech.hpp"

namespace zoppel::level3 {

inline constexpr double kChildScale = 0.85;
inline constexpr double kGrownUpScale = 0.9;
inline constexpr double kDogScale = 0.8;

/// The bedroom: the starry wall's lilac above the skirting, the floorboards' honey below.
inline constexpr Room kBedroom{
    .sheet = "bedroom", .middle = "room", .wall = Colour{0xf5e0f2}, .floor = Colour{0xe9c9a0}, .floorLine = 306};
inline constexpr double kCatScale = 0.72;

// The furniture, each by the middle of its foot.
inline constexpr Point kDressingTable{125, 408};
inline constexpr Point kStool{300, 420};
inline constexpr Point kToyChest{140, 474};
inline constexpr Point kNightstand{596, 404};
inline constexpr Point kBed{716, 414};

// Where people are, and where they can be touched there.
inline constexpr Point kPemmiOnStool{300, 372};
inline constexpr Point kPemmiStands{430, 446};
inline constexpr Point kMomStands{338, 446};
inline constexpr Point kInTheDoorway{346, 318};
inline constexpr Point kDoor{347, 306};
inline constexpr double kDoorwayScale = 0.74;

inline constexpr Rect kPemmiOnStoolArea{258, 236, 84, 146};
inline constexpr Rect kPemmiStandingArea{388, 300, 86, 150};
inline constexpr Rect kPemmiPlaceArea{380, 330, 100, 130};
// Mom with what she holds out in her far hand: the new dress, and later the wand.
inline constexpr Rect kMomArea{262, 206, 116, 236};
inline constexpr Point kDressInMomsHand{288, 350};
inline constexpr Point kWandInMomsHand{276, 304};
// The new dress, held up high by its hanger: its hem, where she can be touched to take it from her.
inline constexpr Point kDressInPemmisHand{468, 418};

// Where the dog is, each time.
inline constexpr Point kDogByTheBed{706, 458};
inline constexpr Point kDogOnTheBed{684, 350};  // Beside the dress that hangs there, clear of it.
inline constexpr Point kDogJumpsAbout{612, 458};
inline constexpr Point kDogByPemmi{522, 458};
inline constexpr Rect kDogJumpingArea{576, 402, 76, 66};
inline constexpr Rect kDogByPemmiArea{486, 402, 76, 66};

// Where the cat is, each time.
inline constexpr Point kCatOnTheNightstand{614, 330};
inline constexpr Point kCatOnTheBed{664, 338};
inline constexpr Rect kCatOnTheBedArea{634, 284, 62, 60};

// Faces, for looking at and for bubbles.
inline constexpr Point kPemmiFaceOnStool{300, 298};
inline constexpr Point kPemmiFaceStanding{430, 355};
inline constexpr Point kMomFace{338, 253};
inline constexpr Point kBedDressLies{728, 340};
inline constexpr Point kDressOnTheFloor{690, 452};

inline constexpr Speaker kPemmiOnStoolSays{.mouth = {304, 312}, .balloon = {300, 170}};
// Her words stand on her left, clear of her thought bubble and of the pets; with Mom on that side, just over her own
// head, under Mom's words and clear of the cat on the nightstand, so that they are read as hers.
inline constexpr Speaker kPemmiSays{.mouth = {432, 372}, .balloon = {322, 268}};
// Her answer to Mom stands just over her own head, on Mom's side of it and under Mom's words: clear of the cat.
inline constexpr Speaker kPemmiAnswersMom{.mouth = {420, 318}, .balloon = {406, 283}};
// Over her head, so that the tail runs to her and not over the picture on the wall.
inline constexpr Speaker kMomSays{.mouth = {344, 268}, .balloon = {318, 136}};

// On the dressing table.
inline constexpr Point kMakeUpBox{46, 318};
inline constexpr Lying kLipstick{{.art = "dressing_things/lipstick", .how = {.angle = -8}}, {100, 320}};
inline constexpr Lying kBrush{{.art = "dressing_things/brush", .how = {.angle = -30}, .castsShadow = false},
                              {148, 322}};
inline constexpr Lying kNailPaint{{.art = "dressing_things/nail_paint"}, {202, 318}};

// In the jewellery box on the shelf: the earrings lie on the necklace.
inline constexpr Point kJewelleryBox{42, 252};
// Both hang out over its front, large enough to be seen across the room.
inline constexpr Lying kNecklace{
    {.art = "dressing_things/necklace", .how = {.at = {2, 10}, .scale = 1.35}, .castsShadow = false}, {42, 240}};
inline constexpr Lying kEarring{
    {.art = "dressing_things/earrings", .how = {.at = {-2, -6}, .scale = 1.6}, .castsShadow = false}, {42, 240}};

// On the toy chest, and by it.
inline constexpr Lying kGloves{{.art = "dressing_things/gloves", .how = {.angle = -6}}, {40, 406}};
inline constexpr Lying kBow{{.art = "dressing_things/bow"}, {88, 406}};
inline constexpr Lying kCookie{{.art = "dressing_things/cookie", .castsShadow = false}, {136, 410}};
inline constexpr Lying kCatsTiara{{.art = "dressing_things/cat_tiara", .how = {.scale = 1.3}}, {184, 404}};
inline constexpr Lying kTissue{{.art = "dressing_things/tissue"}, {236, 402}};
inline constexpr Lying kShoes{{.art = "dressing_things/shoes"}, {292, 452}};

// On the nightstand, and on the bed.
inline constexpr Lying kTiara{{.art = "pemmi/tiara"}, {574, 322}};
inline constexpr Point kBedDress = kBedDressLies;

}  // namespace zoppel::level3
