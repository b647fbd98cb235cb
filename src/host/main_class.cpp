/*
 * Takes the program from the intro to the running game, and reports on the game to its callers. A
 * press on the intro's button creates a loader, which the tick listener polls; a load that
 * succeeds makes the game, puts it on the stage and removes the intro. `game_` is null until then,
 * so whatever can be called earlier tests it first. `loader_` is set only from a press until its
 * load has ended, and `loading()` rests on that alone.
 */
#include "host/main_class.hpp"

#include <utility>

#include "game/sound_library.hpp"
#include "host/intro.hpp"
#include "levels/common/container.hpp"
#include "levels/common/level.hpp"
#include "runtime/stage.hpp"

namespace zoppel {
namespace {

constexpr std::string_view kTitle = "Zoppel";
constexpr std::string_view kModuleFile = "Zoppel.module";
/// A screen whose height is more than this share of its width shows the taller area.
constexpr double kWidestForTallArea = 0.65;

bool isLandscape(Orientation orientation) {
    return orientation == Orientation::RotatedLeft || orientation == Orientation::RotatedRight;
}

}  // namespace

// Members are initialised in the order of their declaration, so the backdrop is placed before the
// intro. `loader_` comes after `bar_`, so neither callback may be called while the intro is being
// placed: both use `loader_`.
MainClass::MainClass(Stage& theStage, GameModule module)
    : Clip(theStage, ClipDef("MainClass").still()),
      module_(std::move(module)),
      mc2_(&place("mc2", introBackdrop())),
      bar_(&place("bar",
                  MRX_Brumlet_preloader_animationpre_61([this] { startLoading(); }, [this] { return loading(); }))) {
    if (Analytics* analytics = stage.device.analytics()) analytics->screenView(settings::kAnalyticsProperty, kTitle);
    watchOrientation();
    listen(EventType::Activate, [this](Event&) {
        stage.device.keepAwake();
        watchOrientation();
    });
    listen(EventType::Deactivate, [this](Event&) {
        // The application can lose the foreground during the intro, when there is no game to
        // pause.
        if (game_) game_->pauseGame();
    });
    listen(EventType::Tick, [this](Event&) { pollLoader(); });
    checkOs();
}

MainClass& MainClass::launch(Stage& stage, GameModule module) {
    return stage.root().add<MainClass>(kUnnamed, {}, std::move(module));
}

// Only the two functions for fetching are replaced; the rest of the module stays as built in.
Program& launchGame(Stage& stage, Fetcher fetcher) {
    GameModule module = GameModule::builtIn();
    module.load = std::move(fetcher.load);
    module.progress = std::move(fetcher.progress);
    return MainClass::launch(stage, std::move(module));
}

void MainClass::checkOs() {
    const Point screen = stage.device.screenResolution();
    // A screen of 800 by 600 gives 0.75 and the taller area; one of 1600 by 900 gives 0.5625 and
    // the wide one.
    const Rect area = screen.y / screen.x > kWidestForTallArea ? Stage::kTallArea : Stage::kWideArea;
    stage.visibleArea = fitAround(area, screen);
}

// The game's last child is its topmost. A container there is looked through to its current step;
// if the last child is no clip, or there is none, the game itself is the answer.
Clip& MainClass::screen() {
    Clip* top = game_ && !game_->children().empty() ? game_->children().back()->asClip() : nullptr;
    if (!top && game_) return *game_;
    if (!top) return *this;
    const auto* container = dynamic_cast<Container_Zoppel*>(top);
    return container ? *container->step() : *top;
}

// Fields are filled as far as the program has come: without a game only `loading`, and the score
// and guide only while the screen is a level.
Standing MainClass::standing() {
    Standing standing{.loading = loading()};
    if (!game_) return standing;
    standing.currentLevel = game_->game.currentLevel;
    standing.paused = game_->game.Paused;
    standing.levelUp = game_->game.isLevelUp;
    if (const auto* level = dynamic_cast<const Level*>(&screen())) {
        standing.score = level->gameScore();
        standing.guide = level->hand.find("tip");
    }
    return standing;
}

std::span<const std::string_view> MainClass::sounds() const {
    // Built on the first call and kept until the program ends, so the returned span stays valid.
    static const std::vector<std::string_view> classes = librarySoundClasses();
    return classes;
}

// Does nothing before the game runs. Level 0 stands for the losing screen and returns before the
// current level is set; for the others it is set before the screen is made.
void MainClass::leapTo(int level) {
    if (!game_) return;
    if (level == 0) return game_->createYouLose();
    game_->game.currentLevel = level;
    // Past the last level, starting the game leads to the win screen.
    level > Game::maxLevel ? game_->startGame() : game_->createTutorial();
}

void MainClass::watchOrientation() {
    if (!stage.device.hasArmProcessor()) return;
    // Listens for one change only, which is why activation calls this again.
    listenOnce(EventType::OrientationChanging, [this](Event& event) { onOrientationChanging(event); });
}

// Holds back a turn only when a wide screen would leave landscape; turning from one landscape side
// to the other goes through.
void MainClass::onOrientationChanging(Event& event) const {
    const Point screen = stage.device.screenResolution();
    if (screen.x > screen.y && isLandscape(stage.device.orientation()) && !isLandscape(event.turningTo)) {
        event.defaultPrevented = true;
    }
}

void MainClass::startLoading() {
    // A new loader takes the place of the last, so however often the button is pressed only one load can end.
    loader_.emplace(module_, stage.device).load(kModuleFile);
}

// An empty result means that no load has ended, or that there is none. The loader is let go last,
// because `classLoadedHandler` still takes the game's factory from it. After an error the intro
// stays, so the button can start another load.
void MainClass::pollLoader() {
    const std::string_view ended = loader_ ? loader_->poll() : "";
    if (ended.empty()) return;
    if (ended == ClassLoader::CLASS_LOADED) classLoadedHandler();
    if (ended == ClassLoader::LOAD_ERROR) stage.device.reportError("Cannot load the specified file.");
    loader_.reset();
}

// Without a factory it returns before touching the stage, which leaves the intro in place.
// Otherwise the game is on the stage and has its portal before `Main` runs.
void MainClass::classLoadedHandler() {
    const GameFactory makeGame = loader_ ? loader_->getClass(kTitle) : nullptr;
    if (!makeGame) return;
    game_ = &addChild(makeGame(stage));
    game_->setPortal(settings::kPortal);
    removePreloader();
    game_->Main();
    GameState = State::Play;
}

// Call it only while the intro is on the stage, since both pointers are dereferenced. They are
// null afterwards, so none is left pointing to a removed clip.
void MainClass::removePreloader() {
    removeChild(*std::exchange(mc2_, nullptr));
    removeChild(*std::exchange(bar_, nullptr));
}

}  // namespace zoppel
