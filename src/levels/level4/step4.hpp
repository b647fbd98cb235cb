#pragma once

#include "levels/common/level.hpp"

namespace zoppel {

/// Level 4: the party. Mom takes Pemmi's photos, Duv, Vuvuz and Daz come, eat and drink, play a tasting game with
/// a blindfold, dance, have tea, get a surprise, and pose with Pemmi for the last photo.
class Step4_Zoppel final : public Level {
public:
    Step4_Zoppel(Stage& theStage, Game& theGame);

    Bubble& ohint;  ///< Mom's, while she takes the photos.
    Bubble& mhint;  ///< Duv's.
    Bubble& lhint;  ///< Vuvuz's.
    Bubble& jhint;  ///< Daz's.

    // The friends wait for their wishes, and how long since each of them last grew more upset.
    bool duvHintCalled = false;
    bool vuvuzHintCalled = false;
    bool dazHintCalled = false;
    int miaresponseTime = 0;
    int laylaresponseTime = 0;
    int jasresponseTime = 0;

    // Passes of the story's loops.
    int eatCount = 0;     ///< Pemmi's first cake pop.
    int eatCount1 = 0;    ///< Her cookies,
    int eatCount2 = 0;    ///< Duv's cake pop,
    int eatCount3 = 0;    ///< Vuvuz's cake pop,
    int eatCount4 = 0;    ///< Daz's cookies.
    int drinkCount1 = 0;  ///< Tea: Vuvuz,
    int drinkCount2 = 0;  ///< Duv,
    int drinkCount3 = 0;  ///< Daz,
    int drinkCount4 = 0;  ///< Pemmi.
    int ringCount = 0;
    int hiCount = 0;
    int danceCount = 0;

    // Who has finished eating, and who her tea.
    bool pemmiActEnd = false;
    bool duvActEnd = false;
    bool vuvuzActEnd = false;
    bool dazActEnd = false;
    bool pemmiTeaEnd = false;
    bool duvTeaEnd = false;
    bool vuvuzTeaEnd = false;
    bool dazTeaEnd = false;

    /// When the last of the four has eaten, the party goes on.
    void afterEat();
    /// Each drinker asks this when she has had her tea; when all four have, the friends think of going home.
    void afterTea();
    void checkComplete() override;

private:
    void begin() override {}
    void furtherReactions() override;
    void getOrder() override;
    void showOrder(std::string_view demand) override;
    void setTweenValue() override;

    void buildRoom();
    void buildTable();
    void buildTrolley();
    void placeCarriedPeople();

    int hintCount1_ = 0;  ///< Ticks to the start of the scene.
    bool startHint_ = false;
    Names orderArray1_;  ///< The teas, drawn once the desserts are served.
};

}  // namespace zoppel
