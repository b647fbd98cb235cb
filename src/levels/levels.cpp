/*
 * Chooses the step class for the number in `game.currentLevel`, 1 to 4, and hands the caller sole
 * ownership of a new object built on the given stage and game.
 */
#include "levels/levels.hpp"

#include <string>

#include "levels/level1/step1.hpp"
#include "levels/level2/step2.hpp"
#include "levels/level3/step3.hpp"
#include "levels/level4/step4.hpp"
#include "runtime/missing.hpp"

namespace zoppel {

std::unique_ptr<Step_Zoppel> makeLevel(Stage& stage, Game& game) {
    switch (game.currentLevel) {
        case 1:
            return std::make_unique<Step1_Zoppel>(stage, game);
        case 2:
            return std::make_unique<Step2_Zoppel>(stage, game);
        case 3:
            return std::make_unique<Step3_Zoppel>(stage, game);
        case 4:
            return std::make_unique<Step4_Zoppel>(stage, game);
        // Any other number, such as 0 or 5, makes no step.
        default:
            missing("level", std::to_string(game.currentLevel), "the game");
    }
}

}  // namespace zoppel
