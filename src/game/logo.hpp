#pragma once

#include "game/game.hpp"
#include "runtime/clip.hpp"

namespace zoppel {

/// The round logo. A click on it opens the portal's main site.
class QVLogo_Zoppel final : public Clip {
public:
    QVLogo_Zoppel(Stage& theStage, const Game& game);
};

/// Puts the logo into its corner, the same on every screen that has it.
QVLogo_Zoppel& placeLogo(Node& screen, const Game& game);

}  // namespace zoppel
