#pragma once

#include "levels/common/level.hpp"

namespace zoppel {

/// Level 1: in the living room Pemmi makes her invitation cards, and Mom brings home the things for the party.
class Step1_Zoppel final : public Level {
public:
    Step1_Zoppel(Stage& theStage, Game& theGame);

    int catresponseTime = 0;  ///< Ticks since the cat last meowed.
    int catMeows = 0;         ///< How often she has meowed; her acting goes by it, so that no two meows look alike.
    int unpackedFor = -1;     ///< Ticks since Mom's shopping came down on the low table; -1 until it has.

    // Passes of the story's loops.
    int thinkCount = 0;
    int clapCount = 0;
    int combCount = 0;
    int pamperCount = 0;
    int hurrayCount = 0;

private:
    void begin() override { showHint("h_comb"); }
    void furtherReactions() override {
        catReaction();
        spreadOutTheShopping();
    }
    void catReaction();
    void spreadOutTheShopping();

    void buildSofaSide();
    void buildCraftSide();
    void placeCarriedPeople();
};

}  // namespace zoppel
