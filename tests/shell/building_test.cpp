// Every level is built, and so looks for everything that its rules and its story name.

#include "support/play.hpp"

namespace zoppel::testing {
namespace {

TEST(Building, EveryLevelFindsAllThatItsRulesAndStoryName) {
    for (int level = 1; level <= Game::maxLevel; ++level) {
        EXPECT_NO_THROW(HeadlessGame({.level = level})) << "level " << level;
    }
}

}  // namespace
}  // namespace zoppel::testing
