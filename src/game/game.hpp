#pragma once

#include <functional>

#include "game/sound_controller.hpp"
#include "links/url_handler.hpp"

namespace zoppel {

inline constexpr int kMusicOnVolume = 80;

/// What screens and levels may ask of the main class. Each change of screen is instant.
class Flow {
public:
    virtual ~Flow() = default;

    virtual void createWelcome() = 0;
    virtual void createInstruction() = 0;
    virtual void createCreditScreen() = 0;
    virtual void createTutorial() = 0;
    /// Starts the current level, or shows the win screen after the last.
    virtual void startGame() = 0;
    virtual void createYouLose() = 0;
    virtual void unpauseGame() = 0;
    virtual void removeExitScreen() = 0;
    virtual void closeGame() = 0;
};

/// What the game knows of whoever started it, its parent on the display.
class Host {
public:
    enum class State { Menu, Play };

    virtual ~Host() = default;

    State GameState = State::Menu;
    /// The win and lose screens call this now and then, if the host offers it.
    std::function<void()> backBtn_Press;
};

/// What the screens and the levels share. It lasts for one run; nothing is stored.
struct Game {
    static constexpr int maxLevel = 4;

    Flow& flow;
    URLHandler links;
    SoundController_Zoppel soundController;

    int currentLevel = 1;  ///< Being played, or next to play; one past the last when all are done.
    double star = 0;       ///< Of the level just ended; on the win screen, the average.
    int starCount = 0;
    double totalScore1 = 0;
    double totalScore2 = 0;
    double totalScore3 = 0;
    double totalScore4 = 0;
    int finalScore = 0;

    bool levelup = false;    ///< The level is over, won or lost.
    bool babyHappy = false;  ///< The happiness bar is filling.
    bool isLevelUp = false;  ///< The level-up panel is up.
    bool Paused = false;
    bool musicOff = false;
    bool soundOff = false;
};

}  // namespace zoppel
