#pragma once

#include <optional>

#include "host/class_loader.hpp"
#include "runtime/program.hpp"

namespace zoppel {

/// What the application starts with: it fits the screen, plays the intro, and starts the game.
class MainClass final : public Clip, public Host, public Program {
public:
    MainClass(Stage& theStage, GameModule module);

    /// Puts the host on an empty stage.
    static MainClass& launch(Stage& stage, GameModule module = GameModule::builtIn());

    /// Chooses the area by the shape of the screen, and fits it to the screen. A platform calls it again when the
    /// screen's size changes.
    void checkOs() override;

    /// The game, once it runs.
    [[nodiscard]] Zoppel* game() const { return game_; }
    /// The topmost screen, or the level; the host itself during the intro.
    [[nodiscard]] Clip& screen() override;
    [[nodiscard]] bool loading() const { return loader_.has_value(); }
    [[nodiscard]] Standing standing() override;
    [[nodiscard]] std::span<const std::string_view> sounds() const override;
    void leapTo(int level) override;

private:
    void watchOrientation();
    void onOrientationChanging(Event& event) const;
    void startLoading();
    void pollLoader();
    void classLoadedHandler();
    void removePreloader();

    GameModule module_;
    Clip* mc2_;
    Clip* bar_;
    std::optional<ClassLoader> loader_;  ///< Of the latest press, until its load has ended.
    Zoppel* game_ = nullptr;
};

}  // namespace zoppel
