// The program of the page. The page's script starts it and passes events in through the functions below.
#include <emscripten/emscripten.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "platform/web/description.hpp"
#include "platform/web/page_calls.hpp"
#include "platform/web/web_game.hpp"

namespace {

using zoppel::WebGame;

/// Where the index of the pictures is kept inside the program.
constexpr const char* kArtIndex = "/art.index";

std::optional<zoppel::ArtLibrary> art;
std::unique_ptr<WebGame> game;
zoppel::Point canvas{800, 480};

std::optional<zoppel::ArtLibrary> readArt() {
    std::ifstream in(kArtIndex, std::ios::binary);
    std::ostringstream index;
    index << in.rdbuf();
    return zoppel::ArtLibrary::parse(index.str());
}

void frame() {
    game->frame(emscripten_get_now());
    if (game->ended()) emscripten_cancel_main_loop();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void zoppel_resized(int width, int height) {
    canvas = {static_cast<double>(width), static_cast<double>(height)};
    if (game) game->resize(canvas);
}

/// `action` is 0 for down, 1 for a move and 2 for up; the point is in the canvas's pixels; `finger` is 1 for a touch
/// or a pen, 0 for a mouse.
EMSCRIPTEN_KEEPALIVE void zoppel_pointer(int action, double x, double y, int finger) {
    if (game) game->pointer(static_cast<WebGame::PointerAction>(action), {x, y}, finger != 0);
}

/// Returns whether the browser should do what it does for the key.
EMSCRIPTEN_KEEPALIVE int zoppel_key(int back) {
    return !game || game->key(back ? zoppel::Key::Back : zoppel::Key::Other);
}

EMSCRIPTEN_KEEPALIVE void zoppel_active(int active) {
    if (game) game->setActive(active != 0);
}

/// `kind` 0 is an atlas, answered by 0 for failed, 1 for fetched and 2 for decoded; 1 is a sound file, answered by
/// 0 for failed and 1 for fetched.
EMSCRIPTEN_KEEPALIVE void zoppel_arrived(int kind, int index, int answer) {
    if (!game) return;
    if (kind == 0) game->atlasArrived(index, static_cast<zoppel::Atlases::Answer>(answer));
    if (kind == 1) game->soundArrived(index, answer != 0);
}

EMSCRIPTEN_KEEPALIVE void zoppel_retry() {
    if (game) game->retry();
}

/// For the page's tests and benches: see `Program::leapTo`.
EMSCRIPTEN_KEEPALIVE void zoppel_leap_to(int level) {
    if (game) game->host().leapTo(level);
}

EMSCRIPTEN_KEEPALIVE const char* zoppel_describe() {
    static std::string description;
    description = game ? zoppel::describe(*game) : "null";
    return description.c_str();
}
}

int main() {
    art = readArt();
    if (!art) {
        zoppel_report((std::string(kArtIndex).substr(1) + " is missing or damaged").c_str());
        zoppel_show_trouble();
        return 1;
    }
    game = std::make_unique<WebGame>(*art, canvas, emscripten_get_now());
    // The page tells the game its size and whether it is in view.
    zoppel_page_start();
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
