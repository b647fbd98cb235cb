#pragma once

#include "levels/common/acting.hpp"
#include "levels/common/bubble.hpp"

namespace zoppel::level4 {

Acting actPemmiAtTable();
Acting actPemmiAtDoor();
Acting actDuv();
Acting actVuvuz();
Acting actDaz();
Acting actFriendsAtDoor();
Acting actMom();
Acting actCatOnTheFloor();
Acting actCatOnTheTable();
Acting actDog();

/// One of the six drinks of the tasting game, told apart by its colour and by the fruit on its rim.
struct Drink {
    Art full;
    Art empty;
    Art fruit;
};

/// Milk, apple, orange, strawberry, cranberry and pineapple: in the order in which they stand on the tray.
inline constexpr Drink kDrinks[] = {
    {"party_things/glass_milk", "party_things/glass_milk_empty", "party_things/milkshake"},
    {"party_things/glass_apple", "party_things/glass_apple_empty", "party_things/apple"},
    {"party_things/glass_orange", "party_things/glass_orange_empty", "party_things/orange"},
    {"party_things/glass_strawberry", "party_things/glass_strawberry_empty", "party_things/strawberry"},
    {"party_things/glass_cranberry", "party_things/glass_cranberry_empty", "party_things/cranberries"},
    {"party_things/glass_pineapple", "party_things/glass_pineapple_empty", "party_things/pineapple"},
};

/// `fullness` 1 is full, 0 drunk up; `at` is the foot of the glass.
void drawGlass(Canvas& canvas, const Drink& drink, Point at, double fullness, double scale = 1);
/// The six glasses on their tray, `at` the middle of its foot.
void drawJuiceTray(Canvas& canvas, Point at, double scale);
/// A balloon on a stick, `at` the foot of the stick; it sways a little.
void drawBalloon(Canvas& canvas, Art balloon, Point at, double phase);
void drawRadio(Canvas& canvas, const Clip& radio);
void drawBell(Canvas& canvas, const Clip& bell);
void drawTeaSet(Canvas& canvas, const Clip& teaSet);

/// Where Mom's face is while she walks out behind the table, or comes back in with the camera, if she is on her way.
std::optional<Point> momsFaceOnHerWay(const Clip& level);

/// The table and its chairs as the level shows them, for the actions during which it hides them.
void drawTableAndChairs(Canvas& canvas, bool withChairs = true);
/// The piece of the table's top that hides the lap of a child at one of the seats; drawn between her body and her
/// arms.
void drawLap(Canvas& canvas, Point seat);

}  // namespace zoppel::level4
