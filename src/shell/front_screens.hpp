#pragma once

// The screens that come before play.

#include "shell/screen.hpp"

namespace zoppel {

class Welcome_Zoppel final : public Screen {
public:
    Welcome_Zoppel(Stage& theStage, Game& game);
    void init();

    /// Pemmi laughing. She is silent on frame 1 and loops from frame 2.
    Clip& animbaby;
};

class Instruction_Zoppel final : public Screen {
public:
    Instruction_Zoppel(Stage& theStage, Game& game);
    void init();
};

class CreditScreen_Zoppel final : public Screen {
public:
    CreditScreen_Zoppel(Stage& theStage, Game& game);
    void init();
};

/// A frame for each level, which shows what that level is about.
class Tutorial_Zoppel final : public Screen {
public:
    Tutorial_Zoppel(Stage& theStage, Game& game);
    void init();

private:
    /// Starts the level, or, while its files are still on their way, waits for them with a ring that fills.
    void start();

    bool waiting_ = false;
};

}  // namespace zoppel
