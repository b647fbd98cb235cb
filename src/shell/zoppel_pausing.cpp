// The back key, and going to the background and coming back.

#include <utility>

#include "runtime/stage.hpp"
#include "shell/zoppel.hpp"

namespace zoppel {
namespace {

// No earlier volume is kept, so effects come back at this one whatever they were at before.
constexpr int kResumedEffectsVolume = 80;

}  // namespace

void Zoppel::pauseGame() {
    // With no level running, or while isLevelUp is set, this silences the game and leaves
    // GameState alone.
    if (container_ && !game.isLevelUp) {
        GameState = State::Pause;
        // On a second pause the screen is already a child, so it is just raised and the picture is
        // taken afresh.
        if (hiddenPauseScreen_) addChild(std::move(hiddenPauseScreen_));
        pauseScreen_->raiseToTop();
        pauseScreen_->init();
        if (!pausedBmp_) pausedBmp_ = &pauseScreen_->add<Snapshot>(kUnnamed, {});
        captureLevel();
        pausedBmp_->lowerToBottom();
        game.Paused = true;
    }
    silence();
}

void Zoppel::captureLevel() {
    // The pause screen has a hand cursor of its own on the finger; the level's stays out of the picture.
    Node* hand = container_->step() ? container_->step()->find("bighand") : nullptr;
    // The old visibility is remembered so that a hand the level itself had hidden stays hidden.
    const bool handShown = hand && std::exchange(hand->visible, false);
    pausedBmp_->capture(*container_);
    if (handShown) hand->visible = true;
}

void Zoppel::unpauseGame() {
    // A screen still held here means the game was not paused, and then little more than the
    // volumes is restored.
    if (!hiddenPauseScreen_) {
        GameState = State::Play;
        game.soundController.playSound(SOUND_CLICK);
        game.Paused = false;
        pauseScreen_->remove();
        hiddenPauseScreen_ = takeChild(*pauseScreen_);
    }
    if (pausedBmp_) pauseScreen_->removeChild(*std::exchange(pausedBmp_, nullptr));
    restoreVolumes();
}

void Zoppel::onBackPressed(Event& key) {
    if (key.key != Key::Back) return;
    // This is set before the host is checked, so the phone does not act on the key even when the
    // game ignores it.
    key.defaultPrevented = true;
    const Host* host = ancestor<Host>();
    if (!host || host->GameState != Host::State::Play) return;

    switch (GameState) {
        case State::Menu:
            if (exitScreen_) return;
            exitScreen_ = &add<ExitScreen_Zoppel>(kUnnamed, {}, game);
            return exitScreen_->init();
        case State::Play:
            game.currentLevel = 1;
            game.Paused = false;
            game.isLevelUp = false;
            return createWelcome();
        case State::Pause:
            return unpauseGame();
    }
}

void Zoppel::handleActive() {
    // Coming back to a paused game leaves it silent; unpauseGame() restores the volumes.
    hiddenPauseScreen_ ? restoreVolumes() : silence();
}

void Zoppel::silence() {
    game.soundController.setMusicVolume(0);
    game.soundController.setSoundVolume(0);
}

void Zoppel::restoreVolumes() {
    if (!game.musicOff) game.soundController.setMusicVolume(kMusicOnVolume);
    if (!game.soundOff) game.soundController.setSoundVolume(kResumedEffectsVolume);
}

}  // namespace zoppel
