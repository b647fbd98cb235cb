#pragma once

// Where everything stands in the party room. Scene, guide, wishes and acting all go by these.

#include "kit/things.hpp"
#include "levels/common/speech.hpp"

namespace zoppel::level4 {

inline constexpr double kChildScale = 0.85;
/// The four at the table are a little smaller, so that each has room beside the others.
inline constexpr double kAtTableScale = 0.8;
inline constexpr double kGrownUpScale = 0.9;

/// The party room: the wallpaper's rose above the skirting, the floorboards' honey below.
inline constexpr Room kPartyRoom{
    .sheet = "party_room", .middle = "room", .wall = Colour{0xfbe3ec}, .floor = Colour{0xeec99a}, .floorLine = 301};
inline constexpr double kPetScale = 0.8;

// The party table, seen from the front: the children sit behind it, their laps under its cloth.
inline constexpr Point kTable{475, 318};  ///< The middle of its back edge.
inline constexpr double kTableTop = 318;
inline constexpr double kTableEdge = 410;  ///< Its front edge, where the cloth falls.
inline constexpr Rect kTableArea{290, 318, 370, 142};

// The seats, from the left: Pemmi, Duv, Vuvuz and Daz.
inline constexpr Point kPemmiSeat{355, 322};
inline constexpr Point kDuvSeat{440, 322};
inline constexpr Point kVuvuzSeat{525, 322};
inline constexpr Point kDazSeat{610, 322};
/// A seated child's face is this far above her seat.
inline constexpr Point kFaceAboveSeat{0, -69};

inline constexpr Rect kPemmiAtTableArea{315, 210, 80, 112};
inline constexpr Rect kDuvArea{402, 210, 76, 112};
inline constexpr Rect kVuvuzArea{487, 210, 76, 112};
inline constexpr Rect kDazArea{574, 210, 66, 112};

// The front door, and who stands there.
inline constexpr Point kDoor{742, 200};
inline constexpr Rect kDoorArea{698, 100, 90, 200};
inline constexpr Point kPemmiAtDoor{638, 312};
inline constexpr Rect kPemmiAtDoorArea{608, 196, 92, 116};
/// Her friends at the door, she stands back from it, so as not to hide them.
inline constexpr Point kPemmiBackFromTheDoor = kPemmiAtDoor + Point{-48, 0};
/// Once her friends have gone in to the table, she waits where they stood, out from behind Daz's chair.
inline constexpr Point kPemmiAsideAtDoor = kPemmiAtDoor + Point{30, 0};
inline constexpr Point kBell{672, 128};
// Side by side, filling the doorway and the floor before it, so that each face is seen whole, and the last of them
// is in sight on a screen that shows no more than the room's own width.
inline constexpr Point kDazAtDoor{668, 316};
inline constexpr Point kVuvuzAtDoor{715, 310};
inline constexpr Point kDuvAtDoor{761, 306};
/// Those at the door are further off than those at the table.
inline constexpr double kAtTheDoorScale = 0.72;
inline constexpr Rect kFriendsAtDoorArea{666, 196, 134, 120};

// Mom, behind the tea trolley: her feet show between its shelves.
inline constexpr Point kMomStands{160, 422};
inline constexpr Point kMomFace{160, 229};
inline constexpr Rect kMomArea{128, 126, 66, 236};
/// The button that sends Mom out, by her head, so that it reads as hers and not as Pemmi's.
inline constexpr Point kIconButton{226, 176};

// The tea trolley: its top, and its shelf below.
inline constexpr Point kTrolley{140, 392};
inline constexpr Point kCamera{40, 378};
inline constexpr Point kCakePops{97, 372};
inline constexpr Point kCookies{156, 380};
inline constexpr Point kTeaSet{226, 374};
inline constexpr Point kJuiceTrayWaits{70, 448};
inline constexpr Point kRadio{168, 446};

// On the floor in front.
inline constexpr Point kTeddy{278, 452};
inline constexpr Point kPrincessBag{746, 450};
inline constexpr Point kCatSits{520, 462};
inline constexpr Point kDogSits{632, 466};

// On the table.
inline constexpr Point kCatOnTable{470, 372};
/// The surprise bag is brought to Pemmi and stands on the table before her, clear of her face and of the milk, while
/// she hands out what is in it.
inline constexpr Point kBagPlace{338, 354};
inline constexpr Point kTrayPlace{505, 394};
inline constexpr Point kBlindfold{320, 388};
inline constexpr double kGlassSpacing = 50;
inline constexpr Point kFirstGlass{380, 392};  ///< The milk; the others follow to the right.
/// The little cups out of the surprise bag, each at a friend's place, beside where her tea cup stands.
inline constexpr Point kCupPlaces[] = {{kDuvSeat.x - 20, 338}, {kVuvuzSeat.x + 20, 338}, {kDazSeat.x + 30, 338}};
/// The little cups from the surprise bag are drawn larger than in the bubbles, so that each friend's is made out.
inline constexpr double kGiftCupScale = 1.35;
/// Each child's little balloon stands on the table by her place, its long stick's foot well onto the table.
inline constexpr Point kBalloonBeside{-42, 44};

// Where the story puts Mom's bubble: first, lower down while she has the camera, and later for the photos.
inline constexpr Point kMomsBubble{266, 165};
inline constexpr Point kMomsBubbleLower{256, 220};
inline constexpr Point kMomsBubbleLater{270, 166};

// Where the level puts Pemmi's bubble for the cookies, where the story puts it for the surprise, and then for the
// cups out of the bag.
inline constexpr Point kPemmisBubbleForTheCookies{395, 125};
inline constexpr Point kPemmisBubbleForTheSurprise{340, 130};
inline constexpr Point kPemmisBubbleForTheCups{618, 147};

// Faces, for looking at.
inline constexpr Point kPemmiFace = kPemmiSeat + kFaceAboveSeat;
inline constexpr Point kDuvFace = kDuvSeat + kFaceAboveSeat;
inline constexpr Point kVuvuzFace = kVuvuzSeat + kFaceAboveSeat;
inline constexpr Point kDazFace = kDazSeat + kFaceAboveSeat;
inline constexpr Point kPemmiFaceAtDoor{638, 233};
inline constexpr Point kPemmiFaceAsideAtDoor = kPemmiFaceAtDoor + (kPemmiAsideAtDoor - kPemmiAtDoor);

/// Up to the left of her buns: clear of her face, and of Mom, whose own words stand higher up.
inline constexpr Speaker kPemmiSays{.mouth = {346, 270}, .balloon = {256, 192}};
/// Where a line of hers that comes while her last is still up stands: higher, so that the last closes beside it and
/// not under it.
inline constexpr Speaker kPemmiSaysNext{.mouth = kPemmiSays.mouth, .balloon = {232, 128}};
/// To the cat on the table her words stand up to her right, towards the cat and well away from Mom, and high enough
/// that her crown stays in sight below them as she goes round to the cat.
inline constexpr Speaker kPemmiScoldsTheCat{.mouth = kPemmiSays.mouth, .balloon = {500, 172}};
inline constexpr Speaker kPemmiAtDoorSays{.mouth = {596, 252}, .balloon = {520, 198}};
/// Up to the left of her head, over the window, leaving the right of her head to her wishes.
inline constexpr Speaker kMomSays{.mouth = {166, 244}, .balloon = {92, 142}};
/// "Smile!" comes as her first line closes: above it, clear of it and of her wishes to her right.
inline constexpr Speaker kMomSaysSmile{.mouth = kMomSays.mouth, .balloon = {150, 84}};
/// Her call for the last photo comes while she walks back behind the table: over the way she goes, ahead of her.
inline constexpr Speaker kMomSaysOnHerWay{.mouth = kMomSays.mouth, .balloon = {240, 92}};
// Just over their heads, so that it is plain who speaks, and apart from each other and from Pemmi's, so that a guess
// and its answer can be read side by side.
inline constexpr Speaker kDuvSays{.mouth = {440, 268}, .balloon = {430, 176}};
/// Her goodbye comes as Pemmi thinks of the surprise, whose bubble stands up to her left: a little to her right, and
/// higher than her words before it, which close as it opens, and clear of Vuvuz's, which stay.
inline constexpr Speaker kDuvSaysGoodbye{.mouth = {440, 268}, .balloon = {472, 110}};
inline constexpr Speaker kVuvuzSays{.mouth = {525, 268}, .balloon = {558, 178}};
/// Just over her head and to the right of Vuvuz's, short of the front door. Like the others', below the way Mom walks
/// along the wall behind them, so that her face is seen whole above their words.
inline constexpr Speaker kDazSays{.mouth = {610, 268}, .balloon = {650, 184}};
/// In the doorway they stand in, just over their heads.
inline constexpr Speaker kFriendsAtDoorSay{.mouth = {714, 236}, .balloon = {734, 156}};

}  // namespace zoppel::level4
