// How a level ends: with the level-up panel, or with the time gone.

#include "levels/common/level.hpp"
#include "runtime/stage.hpp"

namespace zoppel {
namespace {

constexpr int kTicksToThePanel = 40;
constexpr int kBonusForASecond = 10;

int starsFor(int secondsLeft) {
    if (secondsLeft > 30) return 3;
    return secondsLeft > 15 ? 2 : 1;
}

}  // namespace

void Level::countDown() {
    isClickable = true;
    hint.hide();
    gameBar.gotoAndStop(kFullBar);
    if (dragObject_ && targetObject_) {
        targetObject_->prevFrame();
        dragObject_->hide();
        removeDragObject();
    }
    if (++timeCounter1_ >= kTicksToThePanel) ShowLevelUp();
}

void Level::timeOut() {
    game.soundController.stopAllSoundEffects();
    if (isWon()) return ShowLevelUp();
    game.levelup = true;
    gameOver(Outcome::TimeRanOut);
}

void Level::ShowLevelUp() {
    bighand.hide();
    stage.pointerShown = true;
    game.levelup = true;
    game.soundController.stopAllSoundEffects();

    bonusScore_ = levelTime_ * kBonusForASecond;
    levelUp.levelScore.text = std::to_string(gameScore_);
    levelUp.bonusScore.text = std::to_string(bonusScore_);
    calculateStar();
    levelUp.gotoAndPlay(2);
    game.isLevelUp = true;
}

void Level::calculateStar() {
    const int stars = starsFor(levelTime_);
    game.star = stars;
    game.starCount += stars;
    levelUp.mySmiley.gotoAndStop(4 - stars);
}

void Level::showScore() {
    game.*parameters_.total = gameScore_ + bonusScore_;
}

void Level::gameOver(Outcome outcome) {
    if (!ancestor<Flow>()) return;
    showScore();
    if (outcome == Outcome::TimeRanOut) return game.flow.createYouLose();
    // After the last level there is no tutorial page to show: starting the game again leads to the win screen.
    ++game.currentLevel > Game::maxLevel ? game.flow.startGame() : game.flow.createTutorial();
}

}  // namespace zoppel
