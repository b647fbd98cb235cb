/*
 * Runs the game by hand: the object gives itself to the stage as device and browser, and writes
 * down what the game asks of it as happenings stamped with the current tick. Presses and moves are
 * passed to the stage, and picture() draws what the stage shows at the current resolution. The
 * resolution is also what pixels and stage points are converted by, so a turn of the device
 * affects drawing and pointing alike.
 */
#include "headless/headless_game.hpp"

#include <optional>
#include <stdexcept>
#include <utility>

#include "game/sound_library.hpp"
#include "platform/audio/sound_file.hpp"

#include "platform/headless/picture.hpp"
#include "runtime/missing.hpp"

namespace zoppel {
namespace {

/// The sound files are looked over once for the whole process, as the pictures are read once.
void checkSoundFiles() {
    // A later game in the same process reuses this result, and throws again if a bad file was
    // found.
    static const std::optional<std::filesystem::path> bad = firstBadSoundFile(ZOPPEL_SOUND_DIR, librarySoundClasses());
    if (bad) throw std::runtime_error(bad->string() + " is missing or damaged");
}

}  // namespace

HeadlessGame::HeadlessGame(const HeadlessOptions& options)
    : resolution_(options.screen),
      audio(ZOPPEL_SOUND_DIR, options.mixAudio),
      stage({.art = bakedArt(), .audio = audio, .browser = *this, .device = *this, .seed = options.seed}),
      host(MainClass::launch(stage)) {
    checkSoundFiles();
    audio.report = [this](std::string_view what, std::string_view sound) { note(what, sound); };
    // Level 0 leaves the game at its intro.
    if (options.level != 0) enterLevel(options.level);
}

void HeadlessGame::note(std::string_view kind, std::string_view what) {
    happenings.push_back({ticks_, std::string(kind), std::string(what)});
}

bool HeadlessGame::navigate(std::string_view address, std::string_view /*window*/) {
    note("link", address);
    return true;
}

void HeadlessGame::tick(int ticks) {
    for (int i = 0; i < ticks; ++i) {
        // Counted first, so what happens during the first tick is stamped 1. Audio goes before the
        // stage: a sound that the stage starts in tick 5 meets its first audio.tick() in tick 6.
        ++ticks_;
        audio.tick();
        stage.tick();
    }
}

void HeadlessGame::down(Point point) {
    // Noted before the stage hears of the press, so that it stands ahead of what it sets off, and
    // names what was there before the screen could change.
    if (const Node* target = stage.nodeAt(point)) note("press", target->name);
    // The exchange clears the flag, so a second press with no move in between is a finger's again.
    stage.pointerDown(point, std::exchange(movedSincePress_, false) ? Pointer::Mouse : Pointer::Finger);
}

void HeadlessGame::move(Point point) {
    // A move while a finger is down is a drag, and does not turn the next press into the mouse's.
    if (!stage.fingerDown()) movedSincePress_ = true;
    stage.pointerMove(point);
}

void HeadlessGame::up(Point point) {
    stage.pointerUp(point);
}

void HeadlessGame::tap(Point point) {
    down(point);
    up(point);
}

void HeadlessGame::turn(Orientation to) {
    if (!stage.orientationChanging(to)) return;
    const bool upright = to == Orientation::Upright || to == Orientation::UpsideDown;
    // Swaps when the shape does not fit the new hold. At 800x480 a turn to Upright gives 480x800;
    // UpsideDown after that finds x > y false and swaps nothing.
    if (upright == (resolution_.x > resolution_.y)) resolution_ = {resolution_.y, resolution_.x};
    host.checkOs();
}

void HeadlessGame::skipIntro() {
    constexpr std::string_view kStartButton = "bar.bar.start2";
    while (!host.find(kStartButton)) stage.tick();
    // The wait above ticks the stage directly, so the intro counts neither in ticks_ nor for the
    // audio.
    tap(kStartButton);
    stage.tick();
}

void HeadlessGame::enterLevel(int number) {
    skipIntro();
    // Set before BtnPlay is tapped. skipIntro has to come first, as game() is null until the game
    // runs.
    game()->currentLevel = number;
    tap("BtnPlay");
    // Forgets what happened on the way here. The start button is then pressed on the stage itself,
    // not through tap, so that this press is not noted either.
    happenings.clear();
    const Point start = centreOf("btnStart");
    stage.pointerDown(start, Pointer::Finger);
    stage.pointerUp(start);
}

Picture HeadlessGame::picture() {
    Picture picture(static_cast<int>(resolution_.x), static_cast<int>(resolution_.y));
    picture.draw(stage.draw(), stage.visibleArea, Rect::between({}, resolution_));
    return picture;
}

Point HeadlessGame::onStage(Point pixel) const {
    // onScreen gives the same two rectangles in the opposite order, which makes each the inverse
    // of the other.
    return Transform::mapping(Rect::between({}, resolution_), stage.visibleArea)(pixel);
}

Point HeadlessGame::onScreen(Point point) const {
    return Transform::mapping(stage.visibleArea, Rect::between({}, resolution_))(point);
}

Point HeadlessGame::centreOf(std::string_view path) const {
    const auto box = screen().clip(path).bounds();
    // `missing` must not return, as the box is read right after it.
    if (!box) missing("area for", path, screenName());
    return box->centre();
}

}  // namespace zoppel
