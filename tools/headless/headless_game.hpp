#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/main_class.hpp"
#include "levels/common/level.hpp"
#include "platform/audio/recording_audio.hpp"
#include "platform/headless/picture.hpp"
#include "runtime/stage.hpp"

namespace zoppel {

/// Something that the game did, or that a press met.
struct Happening {
    Ticks tick;
    std::string kind;  ///< "press", "play", "stop", "link", "fetch", "error" or "exit".
    std::string what;
};

struct HeadlessOptions {
    std::uint32_t seed = 1;
    Point screen{800, 480};
    int level = 0;                      ///< Start in this level, not at the intro.
    RecordingAudio::Listener mixAudio;  ///< Takes the sound of each tick; without it nothing is mixed.
};

/// The real game with no window and no loudspeaker. Time passes only by `tick`.
class HeadlessGame final : private Device, private Browser {
public:
    explicit HeadlessGame(const HeadlessOptions& options = {});

    void tick(int ticks = 1);
    /// A press: a finger's, unless the mouse has moved since the last one.
    void down(Point point);
    /// The mouse, or a finger that is down.
    void move(Point point);
    void up(Point point);
    /// Down and up again, as a finger does it: with no move before it.
    void tap(Point point);
    /// Taps the middle of something on the screen.
    void tap(std::string_view path) { tap(centreOf(path)); }
    /// The device turns, or tries to: the stage may refuse it. A turn that is let be and holds it upright or upside
    /// down swaps the sides of the screen, and the game is fitted to it again.
    void turn(Orientation to);
    /// Sits through the intro and starts the game.
    void skipIntro();
    [[nodiscard]] bool shoot(const std::filesystem::path& png) { return picture().writePng(png); }
    /// What the display shows now.
    [[nodiscard]] Picture picture();

    [[nodiscard]] Ticks ticks() const { return ticks_; }
    /// The topmost screen, or the level.
    [[nodiscard]] Clip& screen() const { return host.screen(); }
    [[nodiscard]] std::string_view screenName() const { return screen().def().name(); }
    /// The level, while it is the topmost screen.
    [[nodiscard]] Level* level() const { return dynamic_cast<Level*>(&screen()); }
    /// The shared state, once the game runs.
    [[nodiscard]] Game* game() const { return host.game() ? &host.game()->game : nullptr; }
    [[nodiscard]] Point centreOf(std::string_view path) const;
    /// The stage's point under a pixel of the display, as a window or a page finds it.
    [[nodiscard]] Point onStage(Point pixel) const;
    /// The display's pixel over a point of the stage.
    [[nodiscard]] Point onScreen(Point point) const;

    /// Oldest first. Whoever reads them may clear them.
    std::vector<Happening> happenings;
    /// How much of a level's files the game finds at hand, as on a device that fetches them while it plays.
    std::function<double(int level)> filesAtHand = [](int) { return 1.0; };

private:
    [[nodiscard]] Point screenResolution() const override { return resolution_; }
    void exit() override { note("exit", ""); }
    [[nodiscard]] double levelFilesAtHand(int level) const override { return filesAtHand(level); }
    void fetchLevelFiles(int level) override { note("fetch", "level " + std::to_string(level)); }
    void reportError(std::string_view message) override { note("error", message); }
    bool navigate(std::string_view address, std::string_view window) override;

    void note(std::string_view kind, std::string_view what);
    void enterLevel(int number);

    Point resolution_;
    Ticks ticks_ = 0;
    bool movedSincePress_ = false;

public:
    // Made last, and so freed first: they use all of the above.
    RecordingAudio audio;
    Stage stage;
    MainClass& host;
};

}  // namespace zoppel
