// Where a puppet's hands can go.

#include <gtest/gtest.h>

#include "cast/person.hpp"
#include "runtime/art_library.hpp"

namespace zoppel {
namespace {

class APerson : public ::testing::Test {
protected:
    ArtLibrary art;
    DrawList list;
    Canvas canvas{art, list, 0};
};

void expectNear(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

TEST_F(APerson, SentFurtherOutThanHerArmIsLongHasHerHandOnlyAsFarAsTheArmGoesThatWay) {
    const auto handAt = [&](const Who& who, double scale, Point offset) {
        Person her(canvas, who, {300, 400}, scale);
        return her.hand(Side::Left, offset).handAt(Side::Left);
    };
    for (const double scale : {1.0, 0.8}) {
        for (const Who* who : {&kPemmi, &kMom}) {
            const Point full = handAt(*who, scale, {0.6, -0.8});
            expectNear(handAt(*who, scale, {1.2, -1.6}), full);
            expectNear(handAt(*who, scale, {0.9, -1.2}), full);
            // Within her reach, a hand goes where it is sent.
            const Point half = handAt(*who, scale, {0.3, -0.4});
            EXPECT_GT((full - half).length(), 0.4 * who->build.armLength * scale);
        }
    }
}

TEST_F(APerson, ReachesAPointWithinHerArmsLengthAndComesAsNearAsSheCanToOneBeyondIt) {
    Person her(canvas, kPemmi, {300, 400}, 0.8);
    const Point shoulderHigh = her.reachable(Side::Right, {400, 280});
    EXPECT_LT((shoulderHigh - Point{400, 280}).length(), 100);
    EXPECT_GT((shoulderHigh - Point{400, 280}).length(), 50);
    // What she comes to is within her reach, and a point within it is reached as it is.
    expectNear(her.reachable(Side::Right, shoulderHigh), shoulderHigh);
    const Point onTheWay = mix(shoulderHigh, her.reachable(Side::Right, {300, 400}), 0.5);
    expectNear(her.reachable(Side::Right, onTheWay), onTheWay);
}

}  // namespace
}  // namespace zoppel
