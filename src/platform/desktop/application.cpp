/*
 * Runs the game in an SDL window and serves as the stage's browser and device. The constructor
 * loads the art, launches the game, and starts checking the atlases on another thread while the
 * window opens. `run` shows the first picture, opens the sounds and waits for that check before
 * its loop starts. Each round of the loop sleeps until an event or the next tick, passes events to
 * the stage, runs the ticks that are due, updates the sound, and draws if anything changed.
 */
#include "platform/desktop/application.hpp"

#include <cstdio>
#include <random>
#include <utility>

#include "platform/common/art_files.hpp"
#include "runtime/pacer.hpp"

namespace zoppel {
namespace {

double now() {
    return static_cast<double>(SDL_GetTicks64());
}

}  // namespace

std::filesystem::path assetsBesideTheProgram() {
    // SDL hands over this string to be released with `SDL_free`. It is null when the folder is not
    // known, and the working directory is used then.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
    return std::filesystem::path(folder ? folder.get() : ".") / "assets";
}

// `stage_` is built from `art_` and `speaker_`, and `host_` from `stage_`. Members are made in the
// order in which the class declares them, not that of this list, so the declarations must keep to
// it.
Application::Application(const std::filesystem::path& assets)
    : artFolder_(assets / "art"),
      art_(loadArtLibrary(artFolder_)),
      speaker_(assets / "sound"),
      textures_(artFolder_, art_),
      stage_({.art = art_, .audio = speaker_, .browser = *this, .device = *this, .seed = std::random_device()()}),
      host_(launchGame(stage_)) {
    // The first picture is decoded while the window opens, and the other atlases are looked over meanwhile.
    textures_.prepare(stage_.draw(), stage_.visibleArea);
    // The other thread reads `artFolder_` and `art_`, so neither may change until the future is
    // collected. An error is kept in the future and thrown by `get` in `run`.
    checkingAtlases_ = std::async(std::launch::async, [this] { checkAtlases(artFolder_, art_); });
    renderer_.emplace(window_.emplace().renderer(), textures_);
    host_.checkOs();
}

// The result says whether to stop trying: false when the pixels are not there yet, so that `draw`
// asks again, and true once the icon was tried or the pixels came back empty.
bool Application::setIcon() {
    const Sprite& logo = art_.sprite("hud/logo");
    std::optional<std::vector<std::uint32_t>> pixels = textures_.read(logo);
    if (!pixels) return false;
    if (pixels->empty()) return true;
    const int width = static_cast<int>(logo.source.width);
    // The surface points into `pixels` without copying, so `pixels` must outlive it.
    const SdlPointer<SDL_Surface> icon(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels->data(), width, static_cast<int>(logo.source.height), 32, width * 4,
                                           SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (icon) window_->setIcon(*icon);
    return true;
}

void Application::run() {
    draw();
    speaker_.open(host_.sounds());
    checkingAtlases_.get();
    // The pacer starts after the loading, so the time spent on that does not count as ticks to
    // catch up.
    Pacer pacer(now());
    while (running_) {
        bool changed = false;
        SDL_Event event;
        // Rounding up matters: 0.4 ms cut to 0 would make the loop spin without sleeping until the
        // tick is due. On a timeout the result is 0, and the loop below is skipped.
        int waiting = SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(pacer.millisecondsToNext(now()))));
        // `handle` stands first so that it runs for every event taken, even when `changed` is
        // already true.
        for (; waiting && running_; waiting = SDL_PollEvent(&event)) changed = handle(event) || changed;

        // After a delay several ticks may be due; they run in a row and are drawn once.
        for (int ticks = pacer.takeDue(now()); ticks > 0; --ticks) {
            stage_.tick();
            changed = true;
        }
        speaker_.update();
        if (changed && !window_->minimised()) draw();
    }
}

void Application::draw() {
    window_->showPointer(stage_.pointerShown, stage_.pointerOverButton());
    // What the window showed may be gone after an event of its own, such as being uncovered.
    renderer_->present(stage_.draw(), stage_.visibleArea, std::exchange(showAgain_, false));
    // The icon is cut from its atlas once that is at hand, which is soon after the first picture.
    if (!iconShown_) iconShown_ = setIcon();
}

Point Application::onStage(int x, int y) const {
    const Point window = window_->size();
    // The visible area is read anew each time, so a position fits the stage as it is now.
    return Transform::mapping({0, 0, window.x, window.y}, stage_.visibleArea)({x, y});
}

bool Application::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // A finger does not hover: its press brings the pointer along, so the move that comes before it is dropped.
            if (event.motion.which == SDL_TOUCH_MOUSEID && event.motion.state == 0) return false;
            stage_.pointerMove(onStage(event.motion.x, event.motion.y));
            return true;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                stage_.pointerDown(onStage(event.button.x, event.button.y),
                                   event.button.which == SDL_TOUCH_MOUSEID ? Pointer::Finger : Pointer::Mouse);
            }
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) stage_.pointerUp(onStage(event.button.x, event.button.y));
            return true;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            // Repeats from a held key count as `Key::Other`, so holding the back key goes back
            // only once.
            const bool back = (key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.key.repeat;
            // Where the game does not take the back key, it does what it does on a phone.
            if (stage_.keyDown(back ? Key::Back : Key::Other) && back) exit();
            return back;
        }
        case SDL_WINDOWEVENT:
            handle(event.window);
            showAgain_ = true;
            return true;
        // SDL sends this when textures that were drawn into have lost their contents, so what was
        // made that way is dropped and made again.
        case SDL_RENDER_TARGETS_RESET:
            textures_.dropHalved();
            renderer_->forget();
            showAgain_ = true;
            return true;
        case SDL_QUIT:
            exit();
            return false;
        default:
            return false;
    }
}

void Application::handle(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) stage_.activate();
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) stage_.deactivate();
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) host_.checkOs();
}

void Application::reportError(std::string_view message) {
    // A string view need not end in a zero byte, so its length is passed along.
    std::fprintf(stderr, "zoppel: %.*s\n", static_cast<int>(message.size()), message.data());
}

// `SDL_OpenURL` needs a string that ends in a zero byte, hence the copy, and gives 0 on success.
bool Application::navigate(std::string_view address, std::string_view /*window*/) {
    return SDL_OpenURL(std::string(address).c_str()) == 0;
}

}  // namespace zoppel
