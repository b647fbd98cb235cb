#pragma once

// Where everything stands in the living room. Scene, guide, wishes and acting all go by these.

#include "kit/things.hpp"
#include "levels/common/speech.hpp"

namespace zoppel::level1 {

inline constexpr double kChildScale = 0.85;
inline constexpr double kGrownUpScale = 0.9;

/// The living room: the wall's cream above the skirting, the floorboards' honey below.
inline constexpr Room kLivingRoom{
    .sheet = "living_room", .middle = "room", .wall = Colour{0xfde9d0}, .floor = Colour{0xedc798}, .floorLine = 307};

// The furniture.
inline constexpr Point kSofa{338, 342};
inline constexpr Point kTv{84, 340};
inline constexpr Point kTvScreen{84, 248};
inline constexpr Point kLowTable{220, 402};
inline constexpr Point kCraftTable{615, 404};
inline constexpr Point kDustbin{407, 452};
inline constexpr Point kIconButton{604, 240};

// Where people sit and stand, and where they can be touched there.
inline constexpr Point kPemmiSeat{292, 302};
inline constexpr Point kMomSeat{386, 300};
inline constexpr Point kPemmiAtTable{528, 392};
inline constexpr Point kMomStands{496, 336};
inline constexpr Point kInTheDoorway{746, 322};
/// Beyond the right edge of the widest screens.
inline constexpr Point kInTheKitchen{1010, 316};
inline constexpr Point kCatSits{748, 392};

inline constexpr Rect kPemmiOnSofaArea{246, 182, 92, 142};
inline constexpr Rect kPemmiAtTableArea{480, 254, 96, 102};
inline constexpr Rect kMomOnSofaArea{346, 152, 82, 190};
inline constexpr Rect kMomStandingArea{456, 108, 78, 228};
inline constexpr Rect kDoorwayArea{702, 100, 92, 222};

// Faces, for looking at.
inline constexpr Point kPemmiFaceOnSofa{292, 229};
inline constexpr Point kPemmiFaceAtTable{528, 301};
inline constexpr Point kMomFaceOnSofa{386, 193};
inline constexpr Point kMomFaceStanding{496, 143};
inline constexpr Point kDadFace{746, 130};

// Where two talk, each balloon stands on the side of its speaker that faces the other, clear of both faces, and the
// first words stand higher, so that they read in turn.
inline constexpr Speaker kPemmiOnSofaSays{.mouth = {290, 240}, .balloon = {266, 112}};
inline constexpr Speaker kPemmiAtTableSays{.mouth = {524, 310}, .balloon = {470, 216}};
inline constexpr Speaker kMomStandingSays{.mouth = {496, 158}, .balloon = {430, 80}};
inline constexpr Speaker kMomOnSofaSays{.mouth = {390, 208}, .balloon = {474, 124}};
/// What she will do while Mom is out stands low beside her head, away from the wish that comes after it, and clear of
/// her answer to Mom, which is still closing as she says it.
inline constexpr Speaker kPemmiPlansSays{.mouth = kPemmiOnSofaSays.mouth, .balloon = {172, 176}};
/// Pemmi's cheer answers Mom's surprise, below it.
inline constexpr Speaker kPemmiCheers{.mouth = kPemmiOnSofaSays.mouth, .balloon = {262, 144}};
inline constexpr Speaker kDadSays{.mouth = {740, 146}, .balloon = {616, 116}};

// On the low table.
inline constexpr Lying kComb{{.art = "sofa_things/comb", .size = {56, 52}, .how = {.angle = -6}}, {116, 406}};
inline constexpr Lying kMirror{
    {.art = "sofa_things/mirror", .size = {56, 52}, .how = {.angle = 58}, .castsShadow = false}, {186, 404}};
inline constexpr Lying kKabab{
    {.art = "sofa_things/kabab", .size = {60, 52}, .how = {.angle = -12}, .castsShadow = false}, {262, 402}};
inline constexpr Lying kRemote{
    {.art = "sofa_things/remote", .size = {52, 52}, .how = {.angle = 62}, .castsShadow = false}, {334, 408}};
inline constexpr Lying kCake{{.art = "sofa_things/cake"}, {262, 392}};
inline constexpr Point kShoppingBag{112, 392};
/// Where Mom's shopping is put down on the low table, in a heap, before it is spread out.
inline constexpr Point kShoppingPutDown{234, 392};
/// Between Mom and Pemmi on the sofa, where Mom hands her the tea set.
inline constexpr Point kTeaSetHandedOver{340, 268};

// On the craft table, and on the shelf above it.
inline constexpr Point kCardPlace{528, 382};
inline constexpr Point kCardBag{682, 372};
inline constexpr Lying kGlue{{.art = "craft_things/glue"}, {606, 375}};
// The spare one up on the shelf, standing on it, is drawn larger, so that it shows from across the room.
inline constexpr Lying kNewGlue{{.art = "craft_things/glue", .how = {.scale = 1.35}, .castsShadow = false}, {620, 123}};
inline constexpr Lying kBrownCard{{.art = "craft_things/brown_card", .how = {.angle = -5}, .castsShadow = false},
                                  {466, 431}};
inline constexpr Lying kGreenPaper{
    {.art = "craft_things/green_paper", .how = {.angle = 3, .scale = 0.92}, .castsShadow = false}, {517, 431}};
inline constexpr Lying kStencil{
    {.art = "craft_things/stencil", .how = {.angle = -3, .scale = 0.92}, .castsShadow = false}, {567, 431}};
inline constexpr Lying kCutter{{.art = "craft_things/cutter", .how = {.angle = -24}, .castsShadow = false}, {617, 429}};
inline constexpr Lying kTemplet{{.art = "craft_things/templet", .castsShadow = false}, {667, 431}};
inline constexpr Lying kRibbon{{.art = "craft_things/ribbon", .castsShadow = false}, {717, 429}};
inline constexpr Lying kStrip{{.art = "craft_things/strip", .how = {.angle = -24}, .castsShadow = false}, {766, 429}};

}  // namespace zoppel::level1
