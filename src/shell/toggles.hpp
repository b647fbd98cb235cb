#pragma once

#include <string_view>

#include "game/game.hpp"
#include "runtime/clip.hpp"

namespace zoppel {

/// Switches one kind of sound off and on, by its volume. Frame 1 is on and frame 2 off.
/// It applies the player's choice whenever it is made.
class Toggle : public Clip {
protected:
    struct Kind {
        std::string_view className;
        std::string_view turnsOff;  ///< The part shown while it is on.
        std::string_view turnsOn;
        Art onPicture;
        Art offPicture;
        bool Game::*off;
        void (SoundController_Zoppel::*setVolume)(int);
        int volume;
    };

    Toggle(Stage& theStage, Game& game, const Kind& kind);

private:
    void apply(bool off);

    Game& game_;
    Kind kind_;
};

/// For the effects.
class SoundSymbol1_Zoppel final : public Toggle {
public:
    SoundSymbol1_Zoppel(Stage& theStage, Game& game);
};

/// For the music.
class SoundSymbol_Zoppel final : public Toggle {
public:
    SoundSymbol_Zoppel(Stage& theStage, Game& game);
};

}  // namespace zoppel
