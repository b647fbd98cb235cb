/*
 * Lets the player silence the effects or the music. Both toggles share one class and differ in the
 * Kind they pass: names, pictures, volume, and pointers to the flag and the setter to use. A click
 * on the visible part runs apply, which keeps picture, volume and flag in step.
 */
#include "shell/toggles.hpp"

#include "kit/furnishings.hpp"

namespace zoppel {
namespace {

ClipDef part(Art picture) {
    return pictureButton(picture, {60, 60}, "_1stsoundsymbol01_66");
}

}  // namespace

Toggle::Toggle(Stage& theStage, Game& game, const Kind& kind)
    : Clip(theStage, ClipDef(kind.className)
                         .still()
                         .child(kind.turnsOff, part(kind.onPicture), 1)
                         .child(kind.turnsOn, part(kind.offPicture), 2)),
      game_(game),
      kind_(kind) {
    buttonMode = true;
    listen(EventType::Click, [this](const Event& click) {
        // A part is named for what clicking it does, so the one named turnsOff is showing while
        // the sound is on.
        if (click.targetName() == kind_.turnsOff) apply(true);
        if (click.targetName() == kind_.turnsOn) apply(false);
    });
    // Takes up the choice stored in the game, so a toggle made for a new screen starts out as the
    // player left the last one.
    apply(game.*kind.off);
}

void Toggle::apply(bool off) {
    gotoAndStop(off ? 2 : 1);
    (game_.soundController.*kind_.setVolume)(off ? 0 : kind_.volume);
    game_.*kind_.off = off;
}

SoundSymbol1_Zoppel::SoundSymbol1_Zoppel(Stage& theStage, Game& game)
    : Toggle(theStage, game,
             {.className = "SoundSymbol1_Zoppel",
              .turnsOff = "s3",
              .turnsOn = "s4",
              .onPicture = "buttons/effects_on",
              .offPicture = "buttons/effects_off",
              .off = &Game::soundOff,
              .setVolume = &SoundController_Zoppel::setSoundVolume,
              .volume = 70}) {}

SoundSymbol_Zoppel::SoundSymbol_Zoppel(Stage& theStage, Game& game)
    : Toggle(theStage, game,
             {.className = "SoundSymbol_Zoppel",
              .turnsOff = "s1",
              .turnsOn = "s2",
              .onPicture = "buttons/music_on",
              .offPicture = "buttons/music_off",
              .off = &Game::musicOff,
              .setVolume = &SoundController_Zoppel::setMusicVolume,
              .volume = kMusicOnVolume}) {}

}  // namespace zoppel
