#pragma once

#include <map>
#include <string>
#include <string_view>

#include "kit/things.hpp"
#include "levels/common/level_up_panel.hpp"
#include "levels/common/rules.hpp"
#include "levels/common/speech.hpp"
#include "levels/common/step.hpp"
#include "runtime/text_field.hpp"
#include "runtime/tween.hpp"

namespace zoppel {

/// The machinery of every level: clock, happiness bar, moods, wishes, pick and drop, score and ending.
/// A level adds its scene, its rules and the clips that tell its story. What is public here is theirs to use.
class Level : public Step_Zoppel {
public:
    void init() final;
    void onEnter(const Event& tick) override;
    void onDown(const Event& press) final;

    Game& game;

    bool pemmiHintCalled = false;  ///< Pemmi waits for the wish in her bubble.
    int responseTime = 0;          ///< Ticks since her mood last moved.
    Clip* currentBaby = nullptr;   ///< The clip that is Pemmi just now.
    bool canPick = true;           ///< While false, only Next is heard.
    bool isClickable = false;      ///< While true, nothing can be picked up.
    int talkCount = 0;
    int laughCount = 0;

    bool busy = true;  ///< No order is on its way.
    int orderTime = 0;
    int totalToyCount = 0;  ///< Orders served.

    Speech& speech;
    Bubble& hint;
    Clip& hand;
    Clip& gameBar;
    TextField& scoreText;
    TextField& txtTime;
    Levelup_503& levelUp;
    Clip& bighand;

    /// Asks for Pemmi's next wish; her bubble comes up a moment later.
    void showHint(std::string_view currenthint);
    /// Points the guide by the level's rules.
    virtual void SetHand();
    /// Counts an order as served.
    virtual void checkComplete() { ++totalToyCount; }
    /// Plays the effect of one of the level's sound keys, unless the level is over.
    void playEffects(std::string_view mySound);
    /// The same, for an action: a looping effect that it starts is its own to stop before it ends.
    void playEffects(std::string_view mySound, const Clip& action);
    /// The looping effects that sound on, though the action that started them has ended: a fault in the story.
    /// Pemmi's voices are not among them; her frames stop those.
    [[nodiscard]] std::vector<std::string> loopsLeftOn() const;

    [[nodiscard]] Bubble& bubble(std::string_view bubbleName) const;
    /// Throws, saying who named it, unless the level has what is named. `owner` holds the definition that names it.
    void require(const Reference& named, const ClipDef& owner, std::string_view by) const;
    /// The copy on the pointer or on its way home, if any.
    [[nodiscard]] Clip* dragObject() const { return dragObject_; }
    [[nodiscard]] bool carries(std::string_view copy) const { return dragObject_ && dragObject_->name == copy; }
    [[nodiscard]] int gameScore() const { return gameScore_; }
    /// Game seconds left on the clock.
    [[nodiscard]] int secondsLeft() const { return levelTime_; }
    /// Game seconds on the clock at the start.
    [[nodiscard]] int clockStart() const { return parameters_.clockStart; }

protected:
    Level(Stage& theStage, Game& theGame, LevelParameters parameters);

    /// A level fills these in when it is made.
    Rules rules;

    // Building the scene, back to front. The machinery's own clips end up above it.

    /// Places a thing that can be carried, and its copy.
    Clip& placeItem(std::string_view itemName, const Lying& lying);
    /// Places an invisible area that things are dropped on or picked from.
    Clip& placeArea(std::string_view areaName, const Rect& box);
    /// Places a copy, out of sight until it is picked.
    Clip& placeCopy(std::string_view copyName, ClipDef def);
    /// Places a further bubble. When it has opened, its owner waits (if she has a flag) and the guide is set.
    Bubble& placeBubble(std::string_view bubbleName, const BubbleDef& def, bool* ownerWaits = nullptr);

    // What a level may add.

    /// The last step of the start: the first wish.
    virtual void begin() = 0;
    /// Runs every tick, after Pemmi's mood.
    virtual void furtherReactions() {}
    /// Draws the next order and shows it.
    virtual void getOrder();
    virtual void showOrder(std::string_view demand) { hint.showNow(demand); }
    virtual void attachDragObject(std::string_view pressed);
    /// Sends the carried copy home after a wrong drop.
    virtual void setTweenValue();

    // For a level's own rules.

    /// Hangs a copy on the pointer, with nothing else that goes with a pick.
    void startCarrying(Clip& copy, Clip* home);
    void removeDragObject();
    void updateScoreBar();
    /// Counts a tick on `counter`; true, and the count starts anew, when it had reached `period`.
    static bool due(int& counter, int period);
    /// Takes the first step of the ladder that fits; false when there is none.
    bool stepMood(Clip& child, const MoodLadder& ladder, bool waiting);
    /// A wrong drop upsets a child who waits, and that costs happiness.
    void upset(Clip& child, const MoodLadder& misses);

    Names orderArray;  ///< Orders not drawn yet.

private:
    /// Looks for everything that the rules and the story name, once, as the level is built.
    void checkNames() const;
    void setInitState();
    void getGameTime(int lTime);
    void countOrder();
    /// Returns false when the time has just run out.
    bool runClock();
    void fillBar();
    void followPointer();
    /// Holds the carried copy up off the ground, bobbing a little, and lets it down as it flies home.
    void holdUp();
    /// The carried copy's shadow, on the ground under it.
    void drawCarriedShadow(Canvas& canvas, const Node& self) const;
    void playHintAnim();
    void actHint();

    [[nodiscard]] bool holds(const Wish& wish, const Condition& when) const;
    void give(const Cues& cues);
    void fulfil(const Wish& wish, const Cues& then);
    void tryDrop();
    void clickActivity(std::string_view pressed);
    void pickUp(Clip& copy, Clip* home);
    [[nodiscard]] bool isListed(const Clip& home) const;
    void onMotionFinish();

    [[nodiscard]] bool isWon() const { return endCharacter_->isAt("happy"); }
    void countDown();
    void timeOut();
    void ShowLevelUp();
    void calculateStar();
    void showScore();
    enum class Outcome { Passed, TimeRanOut };
    void gameOver(Outcome outcome);

    LevelParameters parameters_;
    std::map<SoundId, std::string_view> loopStartedBy_;  ///< The class of the action that last started each loop.
    std::vector<Bubble*> bubbles_;
    Node& circleLogo_;
    Clip* endCharacter_ = nullptr;

    int levelTime_ = 0;  ///< Game seconds left.
    int tempTime_ = 0;   ///< Ticks into the current one.
    int gameScore_ = 0;
    int bonusScore_ = 0;
    int timeCounter1_ = 0;  ///< Shared by the bar's fill and the countdown to the panel.
    int happyCount_ = 0;
    bool barFilling_ = false;
    int hintCount_ = 0;
    bool hintBubble_ = false;  ///< Pemmi's bubble is due.

    Clip* dragObject_ = nullptr;
    Clip* targetObject_ = nullptr;  ///< The carried copy's home.
    Bubble* hiddenByPick_ = nullptr;
    Tween t1_{stage};        ///< The flight home, along x
    Tween t2_{stage};        ///< and along y.
    double liftHeight_ = 0;  ///< How high the carried copy is drawn above where it is.
    Tween t3_{stage};        ///< It comes down as it flies home.
    Clip& carriedShadow_;
};

}  // namespace zoppel
