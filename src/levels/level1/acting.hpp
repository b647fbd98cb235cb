#pragma once

#include "levels/common/acting.hpp"
#include "levels/level1/layout.hpp"

namespace zoppel::level1 {

Acting actPemmiOnSofa();
Acting actPemmiAtTable();
Acting actMomComingAndGoing();
Acting actMomOnSofa();
Acting actMomLeaving();
Acting actDad();
Acting actCat();

/// Whom the cat calls to across the room while Pemmi is on the sofa, so that they can look round at her; or the
/// television, whose tune she sings along with.
enum class Callee { Nobody, Pemmi, Mom, Television };
struct CatsCall {
    Callee to = Callee::Nobody;
    int frame = 0;  ///< Of her meow.
};
CatsCall catsCall(const Clip& level);

/// When Pemmi's kiss reaches Dad, and where: he holds up his hand for it at his shoulder, clear of his face.
inline constexpr int kHerKissArrives = 12;
inline constexpr Point kDadCatchesAKiss = kDadFace + Point{-40, 46};

/// How long Pemmi takes to draw her tea set over from Mom's hands onto her lap.
inline constexpr int kTeaSetOnHerLap = 9;

/// The cat, sitting at her end of the craft table.
Pet catInHerPlace(Canvas& canvas);
Person withShopping(Person mom);
Person withCoveredSet(Person mom);
/// Mom on her way through the kitchen doorway, beyond which the teapot stands.
void drawMomFetchingTheTeaSet(Canvas& canvas);

}  // namespace zoppel::level1
