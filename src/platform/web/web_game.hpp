#pragma once

#include "platform/web/atlases.hpp"
#include "platform/web/painter.hpp"
#include "platform/web/speaker.hpp"
#include "runtime/pacer.hpp"
#include "runtime/program.hpp"
#include "runtime/stage.hpp"

namespace zoppel {

/// The game on a page in a browser. The page's script only passes events in and paints what it is given.
class WebGame final : private Device, private Browser {
public:
    enum class PointerAction { Down, Move, Up };

    /// `canvas` is the canvas's size in pixels.
    WebGame(const ArtLibrary& art, Point canvas, double now);

    /// Once a display frame: lets the ticks that are due run, and paints when the picture has changed.
    void frame(double now);

    /// In the canvas's pixels.
    void pointer(PointerAction action, Point at, bool finger);
    /// Returns whether the browser should do what it does for that key.
    bool key(Key key);
    /// The page is away, or held upright, or back.
    void setActive(bool active);
    void resize(Point canvas);
    /// Another try at the pictures that did not come.
    void retry();
    void atlasArrived(int index, Atlases::Answer answer);
    void soundArrived(int index, bool fetched) { speaker_.arrived(index, fetched); }

    /// Whether the game has been left. It then does nothing more.
    [[nodiscard]] bool ended() const { return ended_; }
    [[nodiscard]] int picturesShown() const { return picturesShown_; }
    [[nodiscard]] Stage& stage() { return stage_; }
    [[nodiscard]] Program& host() { return host_; }

private:
    [[nodiscard]] Point screenResolution() const override { return canvas_; }
    void exit() override;
    void reportError(std::string_view message) override;
    void keepAwake() override;
    [[nodiscard]] double levelFilesAtHand(int level) const override;
    void fetchLevelFiles(int level) override;
    bool navigate(std::string_view address, std::string_view window) override;

    [[nodiscard]] Fetcher fetcher();
    /// Puts every file that has not come in line, those of the first screens first, then level by level.
    void fetchInOrder();
    [[nodiscard]] Point onStage(Point at) const;
    /// Paints the stage if everything that it shows is at hand; otherwise time waits for it.
    void paint();

    Point canvas_;
    FetchLine line_;
    Atlases atlases_;
    WebSpeaker speaker_;
    Painter painter_;
    Pacer pacer_;
    bool active_ = true;
    bool changed_ = true;
    bool waitingForArt_ = false;
    bool ended_ = false;
    int picturesShown_ = 0;
    bool pointerShown_ = true;
    bool overButton_ = false;
    Stage stage_;
    Program& host_;
};

}  // namespace zoppel
