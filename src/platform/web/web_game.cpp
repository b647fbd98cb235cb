#include "platform/web/web_game.hpp"

#include <algorithm>
#include <random>
#include <string>

#include "platform/web/page_calls.hpp"

namespace zoppel {
namespace {

/// Whether the player has started the game: it is loading, or it runs.
bool started(Program& game) {
    const Standing standing = game.standing();
    return standing.loading || standing.currentLevel;
}

/// The line knows the sound files by their numbers from this on, and the atlases by theirs below it.
constexpr int kFirstSound = 1000;

}  // namespace

WebGame::WebGame(const ArtLibrary& art, Point canvas, double now)
    : canvas_(canvas),
      line_([this](int file) { file < kFirstSound ? atlases_.start(file) : speaker_.start(file - kFirstSound); }),
      atlases_(art, "art/", line_),
      speaker_("sound/", "/sound", line_, kFirstSound),
      pacer_(now),
      stage_({.art = art, .audio = speaker_, .browser = *this, .device = *this, .seed = std::random_device()()}),
      host_(launchGame(stage_, fetcher())) {
    speaker_.know(host_.sounds());
    // A page starts in view; if it does not, the page says so at once.
    stage_.activate();
}

Fetcher WebGame::fetcher() {
    // What the game waits for is what the screens before the first level need; the levels' files come while they
    // show.
    return {
        .load = [this] { fetchInOrder(); },
        .progress =
            [this] {
                if (levelFilesAtHand(0) >= 1) return LoadProgress::Loaded;
                const bool failed = atlases_.anyFailed() || speaker_.anyFailed();
                return failed && !atlases_.anyOnTheWay() && !speaker_.anyOnTheWay() ? LoadProgress::Failed
                                                                                    : LoadProgress::Loading;
            },
    };
}

void WebGame::fetchInOrder() {
    std::vector<int> order = atlases_.neededIn();
    const std::vector<int> sounds = speaker_.neededIn();
    order.insert(order.end(), sounds.begin(), sounds.end());
    std::sort(order.begin(), order.end());
    order.erase(std::unique(order.begin(), order.end()), order.end());
    for (const int level : order) {
        atlases_.fetchUpTo(level);
        speaker_.fetchUpTo(level);
    }
}

double WebGame::levelFilesAtHand(int level) const {
    const auto [pictures, picturesCome] = atlases_.countUpTo(level);
    const auto [sounds, soundsCome] = speaker_.countUpTo(level);
    return static_cast<double>(picturesCome + soundsCome) / std::max(1, pictures + sounds);
}

void WebGame::fetchLevelFiles(int level) {
    atlases_.fetchUpTo(level, true);
    speaker_.fetchUpTo(level, true);
}

void WebGame::frame(double now) {
    if (ended_) return;
    speaker_.update();
    // Time stands still while the page is away, and while the picture waits for its files.
    if (!active_ || waitingForArt_) pacer_ = Pacer(now);
    for (int ticks = pacer_.takeDue(now); ticks > 0; --ticks) {
        stage_.tick();
        changed_ = true;
    }
    if (active_ && (changed_ || waitingForArt_)) paint();
}

void WebGame::paint() {
    const DrawList& list = stage_.draw();
    waitingForArt_ = !atlases_.readyFor(list, stage_.visibleArea);
    if (waitingForArt_) {
        if (atlases_.anyFailed() && !atlases_.anyOnTheWay()) zoppel_show_trouble();
        return;
    }
    painter_.paint(list, stage_.visibleArea, canvas_);
    changed_ = false;

    if (pointerShown_ != stage_.pointerShown || overButton_ != stage_.pointerOverButton()) {
        pointerShown_ = stage_.pointerShown;
        overButton_ = stage_.pointerOverButton();
        zoppel_set_cursor(pointerShown_, overButton_);
    }
    if (picturesShown_++ == 0) {
        zoppel_show_game();
        // What the intro does not show comes while it plays, and the rest while the game does.
        fetchInOrder();
    }
}

Point WebGame::onStage(Point at) const {
    return Transform::mapping({0, 0, canvas_.x, canvas_.y}, stage_.visibleArea)(at);
}

void WebGame::pointer(PointerAction action, Point at, bool finger) {
    if (ended_) return;
    const Point point = onStage(at);
    changed_ = true;
    switch (action) {
        case PointerAction::Down:
            stage_.pointerDown(point, finger ? Pointer::Finger : Pointer::Mouse);
            return;
        case PointerAction::Move:
            stage_.pointerMove(point);
            return;
        case PointerAction::Up: {
            // The end of a touch is when the browser lets a page start sound and take the whole screen.
            speaker_.touched();
            const bool wasStarted = started(host_);
            stage_.pointerUp(point);
            if (!wasStarted && started(host_)) zoppel_enter_full_screen();
            return;
        }
    }
}

bool WebGame::key(Key key) {
    if (ended_) return true;
    changed_ = true;
    return stage_.keyDown(key);
}

void WebGame::setActive(bool active) {
    if (ended_ || active == active_) return;
    active_ = active;
    changed_ = true;
    speaker_.setRunning(active);
    active ? stage_.activate() : stage_.deactivate();
}

void WebGame::resize(Point canvas) {
    canvas_ = canvas;
    changed_ = true;
    host_.checkOs();
}

void WebGame::retry() {
    // Only a picture that the screen waits for offers another try; the rest can go on coming behind it.
    atlases_.retryFailed();
    changed_ = true;
}

void WebGame::atlasArrived(int index, Atlases::Answer answer) {
    atlases_.arrived(index, answer);
    changed_ = true;
}

void WebGame::exit() {
    ended_ = true;
    speaker_.close();
    zoppel_show_end();
}

void WebGame::reportError(std::string_view message) {
    zoppel_report(std::string(message).c_str());
}

void WebGame::keepAwake() {
    zoppel_keep_awake();
}

bool WebGame::navigate(std::string_view address, std::string_view /*window*/) {
    // However the game asks, a link opens beside it, so that the game stays where it was.
    return zoppel_open_link(std::string(address).c_str()) != 0;
}

}  // namespace zoppel
