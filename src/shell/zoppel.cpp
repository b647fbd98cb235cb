// The way from screen to screen.

#include "shell/zoppel.hpp"

#include <memory>
#include <utility>

#include "levels/levels.hpp"
#include "runtime/stage.hpp"

namespace zoppel {
namespace {

// Entry n - 1 is the music of level n, so whoever indexes this must first check that the level
// lies between 1 and Game::maxLevel. Too many entries fail to compile, but too few leave the rest
// zero-initialised.
constexpr MusicId kLevelMusic[Game::maxLevel] = {MUSIC_INGAME1, MUSIC_INGAME2, MUSIC_INGAME3, MUSIC_INGAME4};

}  // namespace

Zoppel::Zoppel(Stage& theStage)
    : Clip(theStage, ClipDef("Zoppel").still()),
      game{.flow = *this, .links = URLHandler(stage.browser), .soundController = SoundController_Zoppel(stage.audio)} {
    setPortal();
}

void Zoppel::Main() {
    // The pause screen is built once. pauseScreen_ stays valid because pausing and unpausing move
    // ownership between hiddenPauseScreen_ and the child list, without making a new screen.
    auto pauseScreen = std::make_unique<PauseScreen_Zoppel>(stage, game);
    pauseScreen_ = pauseScreen.get();
    hiddenPauseScreen_ = std::move(pauseScreen);

    listen(EventType::KeyDown, [this](Event& key) { onBackPressed(key); });
    listen(EventType::Activate, [this](Event&) { handleActive(); });
    listen(EventType::Deactivate, [this](Event&) { pauseGame(); });
    initialise();
}

void Zoppel::initialise() {
    // Off the display, the game neither takes the focus nor makes a welcome screen, though Main()
    // has already set up its listeners.
    if (!onStage()) return;
    stage.focus = this;
    createWelcome();
}

/// Makes a screen unless it exists, beneath the pause screen and the exit question.
template <class T>
T& Zoppel::open(T*& screen) {
    // startLevel() comes here with the pointer already set, so for a level this just lowers the
    // container and reclaims memory.
    if (!screen) screen = &add<T>(kUnnamed, {}, game);
    screen->lowerToBottom();
    stage.reclaimMemory();
    return *screen;
}

template <class T>
void Zoppel::drop(T*& screen) {
    // The pointer is cleared before the child is removed, so the member is not left pointing at a
    // screen that is gone. A null pointer makes this a no-op.
    if (screen) removeChild(*std::exchange(screen, nullptr));
}

void Zoppel::dropWelcome() {
    if (welcome_) welcome_->animbaby.gotoAndStop(1);
    drop(welcome_);
}

void Zoppel::dropContainer() {
    if (container_) container_->removeListeners();
    drop(container_);
}

void Zoppel::createWelcome() {
    GameState = State::Menu;
    clearGraphics();
    // clearGraphics() does not handle the credits, so they are taken down here.
    drop(creditScreen_);
    // Its music toggle brings back the volume that leaving a tutorial page has turned down.
    open(welcome_).animbaby.gotoAndPlay(2);
    welcome_->init();
    resetScore();
    game.soundController.stopAllSoundEffects();
    game.soundController.playMusic(MUSIC_WELCOME);
}

void Zoppel::createInstruction() {
    GameState = State::Play;
    open(instruction_).init();
    dropWelcome();
}

void Zoppel::createCreditScreen() {
    GameState = State::Play;
    open(creditScreen_).init();
    dropWelcome();
}

void Zoppel::createTutorial() {
    GameState = State::Play;
    open(tutorial_).init();
    dropWelcome();
    dropContainer();
    // For a level outside this range, whatever music is playing is left as it is.
    if (game.currentLevel >= 1 && game.currentLevel <= Game::maxLevel) {
        game.soundController.playMusic(kLevelMusic[game.currentLevel - 1]);
    }
}

void Zoppel::startGame() {
    // From level 2 on, the totals of the earlier levels are kept.
    if (game.currentLevel <= 1) resetScore();
    nextLevel();
}

void Zoppel::nextLevel() {
    game.currentLevel <= Game::maxLevel ? startLevel() : createYouWin();
}

void Zoppel::startLevel() {
    GameState = State::Play;
    clearGraphics();
    // The level starts before it is shown, so that nothing in it can lean on the display.
    auto container = std::make_unique<Container_Zoppel>(stage, game);
    container->init(makeLevel);
    container_ = &addChild(std::move(container));
    open(container_);
}

void Zoppel::createYouWin() {
    GameState = State::Play;
    clearGraphics();
    open(youWin_).init();
    game.soundController.playMusic(MUSIC_YOUWIN);
}

void Zoppel::createYouLose() {
    GameState = State::Play;
    clearGraphics();
    open(youLose_).init();
    game.soundController.stopAllSoundEffects();
    game.soundController.playMusic(MUSIC_GAMEOVER);
}

// A level is silenced and removed first. Then at most one other screen goes, the first one found
// in the order below. The helper takes the pointer by reference so that drop() can clear the
// member.
void Zoppel::clearGraphics() {
    SoundController_Zoppel& sounds = game.soundController;
    if (container_) {
        sounds.stopCurrentSound();
        sounds.stopCurrentMusic();
        sounds.stopAllSoundEffects();
        sounds.stopAllMusics();
        dropContainer();
        stage.audio.stopAll();
    }

    // Frame 2 of these screens silences them.
    const auto takeDown = [&](auto*& screen, MusicId music) {
        screen->gotoAndStop(2);
        drop(screen);
        sounds.stopMusic(music);
    };
    if (welcome_) return takeDown(welcome_, MUSIC_WELCOME);
    if (youLose_) return takeDown(youLose_, MUSIC_GAMEOVER);
    if (youWin_) return takeDown(youWin_, MUSIC_YOUWIN);
    if (tutorial_) {
        drop(tutorial_);
        // The music is turned down here rather than stopped, so a later screen that wants to be
        // heard has to raise the volume or start music of its own.
        sounds.setMusicVolume(0);
    } else if (instruction_) {
        drop(instruction_);
        sounds.stopMusic(MUSIC_WELCOME);
    }
}

void Zoppel::resetScore() {
    game.finalScore = game.starCount = 0;
    game.totalScore1 = game.totalScore2 = game.totalScore3 = game.totalScore4 = game.star = 0;
}

void Zoppel::removeExitScreen() {
    drop(exitScreen_);
}

void Zoppel::closeGame() {
    stage.device.exit();
}

}  // namespace zoppel
