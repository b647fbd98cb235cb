#pragma once

// The screens that end a game.

#include "runtime/text_field.hpp"
#include "shell/screen.hpp"

namespace zoppel {

/// Shows the final score and a smiley, and leads back to the welcome screen. Frame 2 silences it.
class EndScreen : public Screen {
protected:
    EndScreen(Stage& theStage, Game& game, std::string_view className, Look illustration, MusicId music);

    /// `input` is what Play again answers to: a press or a whole click.
    void begin(EventType input, int smileyFrame);

private:
    void callHostNowAndThen();

    TextField& finalScore_;
    Clip& mySmiley_;
    int winCounter_ = 0;
};

class YouWin_Zoppel final : public EndScreen {
public:
    YouWin_Zoppel(Stage& theStage, Game& game);
    void init();
};

class YouLose_Zoppel final : public EndScreen {
public:
    YouLose_Zoppel(Stage& theStage, Game& game);
    void init();
};

}  // namespace zoppel
