/*
 * Leads the player from the welcome page, by way of the instructions, the credits or a level's
 * page, into play. Constructors place parts by name, and each init hooks presses and compares the
 * pressed name with those names. Changes of screen go through leave, while the links on the
 * credits open the browser and leave the screen as it is. The level's page may first have to wait:
 * its tick handler then polls the device until the files are there.
 */
#include "shell/front_screens.hpp"

#include <algorithm>

#include "cast/palette.hpp"
#include "cast/signs.hpp"
#include "game/logo.hpp"
#include "kit/furnishings.hpp"
#include "kit/things.hpp"
#include "runtime/stage.hpp"
#include "shell/illustrations.hpp"

namespace zoppel {
namespace {

constexpr Point kBackButton{66, 420};
// Shared by the start button and the ring of beads, so that the ring stays centred on the button.
constexpr Point kStartButton{722, 406};
/// While a level's files are awaited: ticks between tries at those that did not come.
constexpr int kTriesApart = 50;

/// A ring of beads around the start button that fills as the level's files come, from the top round to the right;
/// the next bead to fill throbs, so that the page is plainly busy however slowly they come.
ClipDef filesOnTheWay(std::function<double()> atHand) {
    constexpr int kBeads = 16;
    constexpr double kRadius = 66;
    // The share is asked for at each drawing, so the ring keeps no count of its own and cannot
    // fall behind the device.
    const auto look = [atHand = std::move(atHand)](Canvas& canvas, const Clip&) {
        // Rounded down, so a bead fills only when its whole sixteenth is there: a share of 0.5
        // fills 8 beads and 0.99 fills 15. At 1 the count is 16, which no bead's index equals, so
        // nothing throbs.
        const int filled = static_cast<int>(std::clamp(atHand(), 0.0, 1.0) * kBeads);
        for (int i = 0; i < kBeads; ++i) {
            // The beads stand 22.5 degrees apart. Bead 0 is at -90, the top, and bead 4 at 0, the
            // right.
            const Point at = polar(kRadius, -90 + 360.0 * i / kBeads);
            const double size = i == filled ? 1.15 + 0.2 * canvas.sway(18) : 1;
            // The plum disc lies under a smaller one, which leaves a rim around the bead. Both
            // take the same size factor, so the rim throbs along.
            canvas.ellipse(at, 7 * size, 7 * size, palette::kPlum);
            canvas.ellipse(at, 5 * size, 5 * size, i < filled ? palette::kPink : palette::kWhite);
        }
        sparkles(canvas, {}, kRadius + 16);
    };
    return ClipDef("filesOnTheWay").still().look(look);
}

ClipDef welcomeClip(SoundController_Zoppel& sounds) {
    return ClipDef("Welcome_Zoppel").look(illustrations::welcome).at(2, [&sounds](Clip&) {
        sounds.stopAllSoundEffects();
    });
}

ClipDef bodyBabynormal_welcome_1439(SoundController_Zoppel& sounds) {
    // Needed at both ends. Frame 20 jumps back to frame 2 and so never passes frame 1 again;
    // without a hush of its own, the laugh begun at frame 11 could run on into the quiet frames of
    // the next round.
    const auto hush = [&sounds](Clip&) { sounds.stopSound(SOUND_WELLAUGH); };
    return ClipDef("bodyBabynormal_welcome_1439")
        .look(illustrations::laughingPemmi)
        .at(1, halt)
        .at(1, hush)
        .at(11, [&sounds](Clip&) { sounds.playSound(SOUND_WELLAUGH); })
        .at(20, [](Clip& self) { self.gotoAndPlay(2); })
        .at(20, hush);
}

}  // namespace

Welcome_Zoppel::Welcome_Zoppel(Stage& theStage, Game& game)
    : Screen(theStage, game, welcomeClip(game.soundController)),
      animbaby(place("animbaby", bodyBabynormal_welcome_1439(game.soundController), {205, 432})) {
    place("BtnPlay", pictureButton("buttons/play", {136, 136}), {588, 272});
    place("BtnInstruction", pictureButton("buttons/how_to", {84, 84}), {528, 408});
    place("BtnCredit", pictureButton("buttons/credits", {84, 84}), {648, 408});
    // It does nothing, so it is not drawn as a button.
    place("btnClose", pressArea({kFingerSize, kFingerSize}), {768, 29});
    placeToggles();
}

void Welcome_Zoppel::init() {
    stage.pointerShown = true;
    hook(EventType::Press, [this](std::string_view pressed) {
        if (pressed == "BtnPlay") leave(&Flow::createTutorial);
        if (pressed == "BtnInstruction") leave(&Flow::createInstruction);
        if (pressed == "BtnCredit") leave(&Flow::createCreditScreen);
    });
}

Instruction_Zoppel::Instruction_Zoppel(Stage& theStage, Game& game)
    : Screen(theStage, game, ClipDef("Instruction_Zoppel").look(illustrations::instructions)) {
    place("BtnBack", pictureButton("buttons/back", {84, 84}), kBackButton);
    placeToggles();
}

void Instruction_Zoppel::init() {
    hook(EventType::Press, [this](std::string_view pressed) {
        if (pressed == "BtnBack") leave(&Flow::createWelcome);
    });
}

CreditScreen_Zoppel::CreditScreen_Zoppel(Stage& theStage, Game& game)
    : Screen(theStage, game, ClipDef("CreditScreen_Zoppel").look(illustrations::credits)) {
    place("ourURL", pictureButton("cards/maker", {230, 64}, "Orvane_83"), {400, 128});
    place("btnQVGUrl", pictureButton("cards/family_site", {170, 60}), {308, 290});
    place("btnWRGUrl", pictureButton("cards/maker_site", {170, 60}), {492, 290});
    place("BtnBack", pictureButton("buttons/back", {84, 84}), kBackButton);
}

void CreditScreen_Zoppel::init() {
    hook(EventType::Press, [this](std::string_view pressed) {
        if (pressed == "BtnBack") leave(&Flow::createWelcome);
        if (pressed == "btnQVGUrl") stage.browser.open(settings::kFamilySite);
        if (pressed == "btnWRGUrl") stage.browser.open(settings::kMakerSite);
    });
}

Tutorial_Zoppel::Tutorial_Zoppel(Stage& theStage, Game& game)
    : Screen(theStage, game, ClipDef("Tutorial_Zoppel", Game::maxLevel).look(illustrations::tutorial)) {
    place("btnStart", pictureButton("buttons/start", {112, 112}), kStartButton);
    placeLogo(*this, game);
    placeToggles();
}

void Tutorial_Zoppel::init() {
    stage.pointerShown = true;
    hook(EventType::Press, [this](std::string_view pressed) {
        if (pressed == "btnStart") start();
    });
    // Levels and frames both count from 1, so the level is the frame. It must lie between 1 and
    // Game::maxLevel, as the drawing uses it to pick its page.
    gotoAndStop(game_.currentLevel);
}

void Tutorial_Zoppel::start() {
    // Another press during the wait would place a second ring.
    if (waiting_) return;
    // Copied, so that the ring and the tick handler go on asking about the level that was chosen.
    const int level = game_.currentLevel;
    stage.device.fetchLevelFiles(level);
    // With the files at hand there is no ring and no wait; leave then plays the click.
    if (stage.device.levelFilesAtHand(level) >= 1) return leave(&Flow::startGame);

    // Nothing sets this back: the wait ends by leaving the page.
    waiting_ = true;
    // Played here because leave, which has a click of its own, is not reached until the files have
    // come. The press is thus answered at once.
    game_.soundController.playSound(SOUND_CLICK);
    const auto atHand = [this, level] { return stage.device.levelFilesAtHand(level); };
    place("filesOnTheWay", filesOnTheWay(atHand), kStartButton);
    listen(EventType::Tick, [this, level](Event&) {
        // The test comes before the retry, so that nothing more is fetched or looked up on the
        // page once it has been left.
        if (stage.device.levelFilesAtHand(level) >= 1) return leave(&Flow::startGame);
        // Files that did not come are asked for again now and then, for as long as the page waits.
        if (clip("filesOnTheWay").ticksOnFrame() % kTriesApart == 0) stage.device.fetchLevelFiles(level);
    });
}

}  // namespace zoppel
