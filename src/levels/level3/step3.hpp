#pragma once

#include "levels/common/level.hpp"

namespace zoppel {

/// Level 3: in her bedroom Pemmi dresses up for the party, with Mom, Raz and the cat.
class Step3_Zoppel final : public Level {
public:
    Step3_Zoppel(Stage& theStage, Game& theGame);

    int petresponseTime = 0;  ///< Ticks since the cat last meowed.
    int moveTimer = 0;        ///< Rubs of the tissue since the smear last faded.

    // Passes of the story's loops.
    int jumpCount = 0;
    int danceCount = 0;
    int pamperCount = 0;
    int catnoCount = 0;
    int moveCount = 0;

    /// The brush has been dipped: it goes onto the finger by itself, and Pemmi wants it on her cheeks.
    void attachBrusher();
    /// The tissue wipes Pemmi's smeared lips, with a mouse that moves or a finger that rubs.
    void onMove(const Event& move) override;
    void SetHand() override;

private:
    void begin() override;
    void furtherReactions() override { petReaction(); }
    void setTweenValue() override;
    void petReaction();

    void buildDressingCorner();
    void buildBedSide();
    void placeCarriedThings();
};

}  // namespace zoppel
