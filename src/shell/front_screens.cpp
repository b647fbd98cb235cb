#include "shell/front_screens.hpp"

#include "game/logo.hpp"
#include "kit/furnishings.hpp"
#include "kit/things.hpp"
#include "runtime/stage.hpp"
#include "shell/illustrations.hpp"

namespace zoppel {
namespace {

constexpr Point kBackButton{66, 420};

ClipDef welcomeClip(SoundController_Zoppel& sounds) {
    return ClipDef("Welcome_Zoppel").look(illustrations::welcome).at(2, [&sounds](Clip&) {
        sounds.stopAllSoundEffects();
    });
}

ClipDef bodyBabynormal_welcome_1439(SoundController_Zoppel& sounds) {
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
    place("btnStart", pictureButton("buttons/start", {112, 112}), {722, 406});
    placeLogo(*this, game);
    placeToggles();
}

void Tutorial_Zoppel::init() {
    stage.pointerShown = true;
    hook(EventType::Press, [this](std::string_view pressed) {
        if (pressed == "btnStart") leave(&Flow::startGame);
    });
    gotoAndStop(game_.currentLevel);
}

}  // namespace zoppel
