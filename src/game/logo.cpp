/*
 * Builds the clickable logo and places it on a screen.
 */
#include "game/logo.hpp"

namespace zoppel {

QVLogo_Zoppel::QVLogo_Zoppel(Stage& theStage, const Game& game) : Clip(theStage, ClipDef("QVLogo_Zoppel").still()) {
    place("btnLogo", ClipDef().picture("hud/logo").area(Rect::around({}, 48, 48))).buttonMode = true;
    // The listener holds a reference to the game, so the game must outlive the logo.
    listen(EventType::Click, [&game](const Event& event) {
        if (event.targetName() == "btnLogo") game.links.openMainSiteURL();
    });
}

QVLogo_Zoppel& placeLogo(Node& screen, const Game& game) {
    return screen.add<QVLogo_Zoppel>("circleLogo", {768, 29}, game);
}

}  // namespace zoppel
