#pragma once

#include <filesystem>
#include <future>
#include <optional>

#include "platform/desktop/renderer.hpp"
#include "platform/desktop/speaker.hpp"
#include "runtime/program.hpp"
#include "runtime/stage.hpp"

namespace zoppel {

std::filesystem::path assetsBesideTheProgram();

/// The game in a window. It throws, with one line that says why, when it has no display or its assets are unusable:
/// at the latest once its first picture is up.
class Application final : private Device, private Browser {
public:
    explicit Application(const std::filesystem::path& assets);

    /// Returns when the window is closed or the game is left.
    void run();
    /// Shows the picture of this moment.
    void draw();

    [[nodiscard]] Stage& stage() { return stage_; }
    [[nodiscard]] Program& host() { return host_; }

private:
    [[nodiscard]] Point screenResolution() const override { return window_ ? window_->size() : Window::kStartSize; }
    void exit() override { running_ = false; }
    void reportError(std::string_view message) override;
    void keepAwake() override { SDL_DisableScreenSaver(); }
    bool navigate(std::string_view address, std::string_view window) override;

    /// Returns whether it could.
    bool setIcon();
    /// Returns whether the picture may have changed.
    bool handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    [[nodiscard]] Point onStage(int x, int y) const;

    std::filesystem::path artFolder_;
    ArtLibrary art_;
    Speaker speaker_;
    Textures textures_;
    std::optional<Window> window_;
    std::optional<Renderer> renderer_;
    Stage stage_;
    Program& host_;
    std::future<void> checkingAtlases_;
    bool iconShown_ = false;
    bool showAgain_ = false;
    bool running_ = true;
};

}  // namespace zoppel
