#pragma once

#include "levels/common/acting.hpp"

namespace zoppel::level3 {

Acting actPemmiOnStool();
Acting actPemmiByTheDog();
Acting actMom();
Acting actDogAtTheBed();
Acting actDogJumpingAbout();
Acting actDogByPemmi();
Acting actCatOnTheNightstand();
Acting actCatOnTheBed();

void drawMakeUpBox(Canvas& canvas, const Clip& box);
/// The dress over the foot of the bed, laid down there as Mom comes in.
void drawDressOnTheBed(Canvas& canvas, const Clip& dress);
/// Pemmi's tiara on the nightstand, which wobbles as the cat pats it.
void drawTiaraOnTheNightstand(Canvas& canvas, const Clip& tiara);
/// The dress where Raz dropped it, and played with it.
void drawDressOnTheFloor(Canvas& canvas, const Clip& dress);

/// Mom's entrance at the door shows so many frames; the label after it goes on with her way in.
inline constexpr int kAtTheDoor = 4;

/// What Pemmi has put on so far: each thing stays on once its wish has come true.
Outfit dressedFor(const Clip& level);
/// What she has on once so many wishes have come true.
Outfit outfitAfter(int tasksDone);
/// The door, from 0, shut (the room's own), to 1, swung in against the wall. Somebody in the doorway is drawn
/// between the hall and the door. Returns the spot on its free edge where a hand pushes it.
Point drawDoor(Canvas& canvas, double open, const std::function<void()>& inTheDoorway = {});
/// Mom on her way out, `share` from 0 at her place to 1 gone: she opens the door, goes through, pulls it shut.
void drawMomGoingOut(Canvas& canvas, double share);
/// Raz, sitting wherever he is just now.
Pet raz(Canvas& canvas, Point at);
Pet theCat(Canvas& canvas, Point at);
/// Once he has jumped down from Pemmi in his bow, Raz prances before her while she laughs at him, and then runs off
/// to the bed.
inline constexpr int kRazPrancesFor = 32;
inline constexpr int kRazRunsFor = 24;
/// Where he is, so many frames after he jumped down.
Point razRunningOff(int frame);
/// Raz in his bow, once Pemmi has tied it on him: by his ear, on his head.
inline constexpr Point kBowOnRaz{18, -26};
Pet& withBow(Pet& dog);

/// The two little puffs of a thought, from somebody's head to what they have in mind, which is drawn faint there.
void thoughtPuffs(Canvas& canvas, Point from, Point to);

/// Where a thing that a finger has just let go near `rest` comes from on its way there: the finger's last place, but
/// no further off than `reach`.
Point letGoNear(const Clip& level, Point rest, double reach);

}  // namespace zoppel::level3
