#pragma once

#include "levels/common/level.hpp"

namespace zoppel {

/// Level 2: in the kitchen Pemmi helps Mom brew a hibiscus tea and set out the sweets for the party.
class Step2_Zoppel final : public Level {
public:
    Step2_Zoppel(Stage& theStage, Game& theGame);

    Bubble& mhint;  ///< Mom's wishes. They never make Pemmi wait.
    Clip& tool;     ///< The name of the food under the pointer.

    // Passes of the story's loops.
    int thinkCount = 0;
    int clapCount = 0;
    int yipeeCount = 0;

    // Which sweets Mom has put on the tray.
    bool askCookies = false;
    bool askCakepop = false;
    bool askCupcake = false;

    /// Shows Mom's wish at once.
    void showMHint(std::string_view label);
    /// The third sweet on the tray ends the orders, and Pemmi licks her lips.
    void checkComplete() override;

    void onMove(const Event& move) override;

private:
    void begin() override;
    void showOrder(std::string_view demand) override { showMHint(demand); }
    void attachDragObject(std::string_view pressed) override;
    void mouseOverText();

    void buildDoorSide();
    void buildStoveSide();
    void buildTableSide();
    void placeCarriedPeople();

    std::string strng;  ///< What the pointer was over when it last moved.
};

}  // namespace zoppel
