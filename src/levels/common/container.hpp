#pragma once

#include <functional>
#include <memory>

#include "game/game.hpp"
#include "levels/common/step.hpp"

namespace zoppel {

using LevelFactory = std::function<std::unique_ptr<Step_Zoppel>(Stage&, Game&)>;

/// Holds one level from its start to its end, and passes it the ticks and the pointer.
class Container_Zoppel final : public Clip {
public:
    Container_Zoppel(Stage& theStage, Game& game) : Clip(theStage, ClipDef("Container_Zoppel")), game_(game) {}

    void init(const LevelFactory& makeLevel);
    /// Unhooks the input, stops every clip of the level and drops it. It stops no sound.
    void removeListeners();

    [[nodiscard]] Step_Zoppel* step() const { return step_; }

private:
    void addListeners();

    Game& game_;
    Step_Zoppel* step_ = nullptr;
};

}  // namespace zoppel
