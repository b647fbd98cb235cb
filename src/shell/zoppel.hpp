#pragma once

#include <memory>
#include <string_view>

#include "game/game.hpp"
#include "levels/common/container.hpp"
#include "runtime/snapshot.hpp"
#include "shell/end_screens.hpp"
#include "shell/front_screens.hpp"
#include "shell/overlays.hpp"

namespace zoppel {

/// The game's main class. It owns the shared state and the screens, and changes from one screen to the next.
class Zoppel final : public Clip, public Flow {
public:
    explicit Zoppel(Stage& theStage);

    Game game;

    void setPortal(std::string_view pType = "GP") { game.links.setPortal(pType); }
    /// Starts the game, once it is on the display.
    void Main();
    /// Silences the game, and lays the pause screen over a level that is being played.
    void pauseGame();

    void createWelcome() override;
    void createInstruction() override;
    void createCreditScreen() override;
    void createTutorial() override;
    void startGame() override;
    void createYouLose() override;
    void unpauseGame() override;
    void removeExitScreen() override;
    void closeGame() override;

private:
    /// What the back key does depends on this.
    enum class State { Menu, Play, Pause };

    void initialise();
    void nextLevel();
    void startLevel();
    void createYouWin();
    void clearGraphics();
    void resetScore();

    template <class T>
    T& open(T*& screen);
    template <class T>
    void drop(T*& screen);
    void dropWelcome();
    void dropContainer();

    void captureLevel();
    void onBackPressed(Event& key);
    void handleActive();
    void silence();
    void restoreVolumes();

    State GameState = State::Menu;
    Welcome_Zoppel* welcome_ = nullptr;
    Instruction_Zoppel* instruction_ = nullptr;
    CreditScreen_Zoppel* creditScreen_ = nullptr;
    Tutorial_Zoppel* tutorial_ = nullptr;
    YouWin_Zoppel* youWin_ = nullptr;
    YouLose_Zoppel* youLose_ = nullptr;
    Container_Zoppel* container_ = nullptr;
    ExitScreen_Zoppel* exitScreen_ = nullptr;

    PauseScreen_Zoppel* pauseScreen_ = nullptr;
    std::unique_ptr<Node> hiddenPauseScreen_;  ///< Holds the pause screen while it is not a child.
    Snapshot* pausedBmp_ = nullptr;
};

}  // namespace zoppel
