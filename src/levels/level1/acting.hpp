#pragma once

#include "levels/common/acting.hpp"

namespace zoppel::level1 {

Acting actPemmiOnSofa();
Acting actPemmiAtTable();
Acting actMomComingAndGoing();
Acting actMomOnSofa();
Acting actMomLeaving();
Acting actDad();
Acting actCat();

/// The cat, sitting at her end of the craft table.
Pet catInHerPlace(Canvas& canvas);
Person withShopping(Person mom);
Person withCoveredSet(Person mom);
/// Mom on her way through the kitchen doorway, beyond which the teapot stands.
void drawMomFetchingTheTeaSet(Canvas& canvas);

}  // namespace zoppel::level1
