// A level's start and its tick.

#include "levels/common/level.hpp"

#include <algorithm>

#include "game/logo.hpp"
#include "game/sound_library.hpp"
#include "levels/common/role.hpp"
#include "runtime/missing.hpp"
#include "runtime/pacer.hpp"
#include "runtime/stage.hpp"

namespace zoppel {
namespace {

constexpr int kTicksToAMood = 60;
constexpr int kTicksToABubble = 5;
constexpr int kTicksOfAFill = 20;
constexpr int kPointsForATask = 100;
constexpr int kBarFramesForAMiss = 2;

/// Whether a clip of that class is shown in the tree.
bool shows(const Node& node, std::string_view className) {
    const auto* clip = dynamic_cast<const Clip*>(&node);
    if (clip && clip->def().name() == className) return true;
    return std::any_of(node.children().begin(), node.children().end(),
                       [className](const auto& child) { return shows(*child, className); });
}

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

// The members that read `parameters` are declared before `parameters_`, which takes its contents
// over. Members are initialised in the order of declaration, so moving `parameters_` up in the
// class would leave the others reading emptied values.
Level::Level(Stage& theStage, Game& theGame, LevelParameters parameters)
    : Step_Zoppel(theStage, ClipDef(parameters.className)),
      game(theGame),
      speech(add<Speech>(kUnnamed, {})),
      hint(add<Bubble>(
          "hint", parameters.bubble.at, parameters.bubble, [this] { actHint(); }, &pemmiHintCalled)),
      hand(place("hand", guideClip(parameters.guideSpots))),
      gameBar(place("gameBar", happinessBar(), {392, 29})),
      scoreText(add<TextField>("scoreText", {92, 29}, 22, 80)),
      txtTime(add<TextField>("txtTime", {684, 29}, 22, 80)),
      levelUp(add<Levelup_503>("levelUp", {})),
      bighand(place("bighand", bighandcursorcopy_89(), stage.pointer())),
      parameters_(std::move(parameters)),
      bubbles_{&hint},
      circleLogo_(placeLogo(*this, game)),
      carriedShadow_(place(kUnnamed, ClipDef("carriedShadow").still().look([this](Canvas& canvas, const Clip& self) {
          drawCarriedShadow(canvas, self);
      }))) {
    carriedShadow_.ignorePresses();
}

Clip& Level::placeItem(std::string_view itemName, const Lying& lying) {
    // The copy's name is the item's with "D" in front: "baby" has the copy "Dbaby", the name that
    // `onEnter` asks `carries` about.
    placeCopy("D" + std::string(itemName), lying.item.copy());
    return place(itemName, lying.item.home(), lying.at);
}

Clip& Level::placeArea(std::string_view areaName, const Rect& box) {
    return place(areaName, pressArea({box.width, box.height}), box.centre());
}

Clip& Level::placeCopy(std::string_view copyName, ClipDef def) {
    Clip& copy = place(copyName, std::move(def), {kOutOfSight, 0});
    copy.ignorePresses();
    copy.hide();
    return copy;
}

Bubble& Level::placeBubble(std::string_view bubbleName, const BubbleDef& def, bool* ownerWaits) {
    // The flag goes up when the bubble has opened and down in `Bubble::grant`. Its pointer is kept
    // by both the callback and the bubble, so the flag must live as long as they do.
    const auto opened = [this, ownerWaits] {
        if (ownerWaits) *ownerWaits = true;
        SetHand();
    };
    return *bubbles_.emplace_back(&add<Bubble>(bubbleName, def.at, def, opened, ownerWaits));
}

Bubble& Level::bubble(std::string_view bubbleName) const {
    for (Bubble* known : bubbles_) {
        if (known->name == bubbleName) return *known;
    }
    // Nothing is returned after this, so `missing` must not come back.
    missing("bubble", bubbleName, def().name());
}

void Level::init() {
    // The derived level has placed its scene by now, so the machinery is raised above it. Later
    // calls end up higher: speech, bubbles, the two panels, then the list below, with the hand
    // cursor on top.
    speech.raiseToTop();
    for (Bubble* known : bubbles_) known->raiseToTop();
    place(kUnnamed, scenery("hud/score"), {76, 29});
    place(kUnnamed, scenery("hud/clock"), {666, 29});
    for (Node* node :
         std::initializer_list<Node*>{&gameBar, &scoreText, &txtTime, &hand, &levelUp, &circleLogo_, &bighand}) {
        node->raiseToTop();
    }

    // The clock must be set and `levelup` cleared before `setInitState`, because `playEffects`
    // stays silent otherwise and the first wish could not be heard.
    levelTime_ = parameters_.clockStart;
    getGameTime(levelTime_);
    scoreText.text = std::to_string(gameScore_);
    game.levelup = false;
    game.babyHappy = false;
    setInitState();
    // Set after `begin` has run, so it replaces any order delay that `begin` chose.
    orderTime = parameters_.orderDelay;
    checkNames();
}

void Level::setInitState() {
    for (const std::string_view character : rules.startBlank) clip(character).gotoAndStop("blank");
    for (const std::string_view dropPlace : rules.startDeaf) clip(dropPlace).mouseEnabled = false;
    for (const std::string_view object : rules.startHidden) clip(object).hide();
    // Orders are drawn from a copy, which leaves the rules as they were.
    orderArray = rules.orders;
    endCharacter_ = &clip(parameters_.endCharacter);
    currentBaby = &clip(parameters_.firstBaby);
    responseTime = 0;
    // Comes last so that the first wish finds the characters, the drop places and `currentBaby`
    // ready.
    begin();
}

void Level::onEnter(const Event& /*tick*/) {
    if (game.levelup) {
        if (parameters_.guideRestsWhenOver) hand.gotoAndStop(1);
        return;
    }
    if (game.Paused) return;

    // Shown anew every tick and hidden again further down while something is carried, so the
    // cursor returns by itself after a drop.
    bighand.show();
    scoreText.text = std::to_string(gameScore_);
    countOrder();
    // On the tick when the time runs out, the rest is skipped: no mood, win or bubble follows it.
    if (!runClock()) return;
    fillBar();
    followPointer();
    holdUp();
    if (isWon()) countDown();

    if (due(responseTime, kTicksToAMood)) stepMood(*currentBaby, parameters_.patience, pemmiHintCalled);
    furtherReactions();

    if (dragObject_) bighand.hide();
    if (carries("Dbaby")) hushPemmi(game.soundController);
    if (hintBubble_) playHintAnim();
}

void Level::countOrder() {
    if (busy || orderTime < 0) return;
    // An `orderTime` of 3 brings the order on the fourth tick and leaves -1, which keeps the
    // countdown off until it is set again. At the cap it runs out in the same way, without an
    // order.
    if (orderTime-- == 0 && totalToyCount < parameters_.orderCap) getOrder();
}

void Level::getOrder() {
    // Set even when no orders are left, so that the countdown rests.
    busy = true;
    if (orderArray.empty()) return;
    const auto drawn = orderArray.begin() + static_cast<std::ptrdiff_t>(stage.random.below(orderArray.size()));
    // Copied before the erase, which invalidates the iterator.
    const std::string_view currentDemand = *drawn;
    orderArray.erase(drawn);
    showOrder(currentDemand);
}

bool Level::runClock() {
    // A clock already at zero also gives true; false marks only the tick on which it gets there.
    if (levelTime_ <= 0 || ++tempTime_ < kTicksPerSecond) return true;
    tempTime_ = 0;
    getGameTime(--levelTime_);
    if (levelTime_ > 0) return true;
    timeOut();
    return false;
}

void Level::getGameTime(int lTime) {
    // 125 seconds read "02:05".
    txtTime.text = twoDigits(lTime / 60) + ":" + twoDigits(lTime % 60);
}

void Level::updateScoreBar() {
    gameScore_ += kPointsForATask;
    game.babyHappy = true;
    barFilling_ = true;
}

void Level::fillBar() {
    // The twentieth tick ends the fill before the bar can move, so a fill has 19 working ticks.
    // With a `barPeriod` of 5, the first one moves the bar on ticks 1, 6, 11 and 16. A task done
    // during a fill does not lengthen it, since the counter runs on.
    if (barFilling_ && ++timeCounter1_ == kTicksOfAFill) {
        timeCounter1_ = 0;
        barFilling_ = false;
        game.babyHappy = false;
    }
    if (!game.babyHappy) return;
    if (happyCount_ % parameters_.barPeriod == 0) {
        happyCount_ = 0;
        gameBar.nextFrame();
    }
    ++happyCount_;
}

void Level::followPointer() {
    stage.pointerShown = false;
    bighand.position = pointer();
    if (parameters_.cursorStaysOnTop) bighand.raiseToTop();
}

bool Level::due(int& counter, int period) {
    const bool reached = counter >= period;
    // Starts again at 1, not 0, because the present tick already counts towards the next period.
    counter = reached ? 1 : counter + 1;
    return reached;
}

bool Level::stepMood(Clip& child, const MoodLadder& ladder, bool waiting) {
    // The first row that fits wins, so the order of the ladder matters.
    const auto step = std::find_if(ladder.begin(), ladder.end(),
                                   [&](const MoodStep& row) { return row.fits(child.currentLabel(), waiting); });
    if (step == ladder.end()) return false;

    if (!step->to.empty()) child.gotoAndStop(step->to);
    // Counted from where the label above has just put the child, if the row has both.
    if (step->frames != 0) child.gotoAndStop(child.currentFrame() + step->frames);
    playEffects(step->voice);
    return true;
}

void Level::upset(Clip& child, const MoodLadder& misses) {
    // The bar drops only if a row of the ladder fits; a child with no step left to take costs
    // nothing.
    if (stepMood(child, misses, true)) gameBar.gotoAndStop(gameBar.currentFrame() - kBarFramesForAMiss);
}

void Level::showHint(std::string_view currenthint) {
    // A second wish during the delay replaces the first but does not start the delay again.
    hintBubble_ = true;
    hint.hint.gotoAndStop(currenthint);
}

void Level::playHintAnim() {
    if (++hintCount_ < kTicksToABubble) return;
    hintCount_ = 0;
    hintBubble_ = false;
    hint.popUp();
}

void Level::actHint() {
    // Runs when the bubble reaches "end", so she starts to wait only then. A calm wish leaves her
    // not waiting, and her patience ladder is then read with `waiting` false.
    pemmiHintCalled = !among(rules.calmWishes, hint.demand());
    SetHand();
}

void Level::playEffects(std::string_view mySound, const Clip& action) {
    playEffects(mySound);
    const auto id = soundOfKey(mySound);
    // Asked after playing, so an effect that was refused is recorded only if it was looping
    // already. A loop started again passes to the latest action.
    if (id && game.soundController.loopsOn(*id) && !isPemmisVoice(*id)) loopStartedBy_[*id] = action.def().name();
}

std::vector<std::string> Level::loopsLeftOn() const {
    std::vector<std::string> left;
    for (const auto& [loop, action] : loopStartedBy_) {
        // A loop is in order while a clip of the class that started it is still in the level's
        // tree.
        if (!game.soundController.loopsOn(loop) || shows(*this, action)) continue;
        const SoundId id = loop;
        const auto& effects = effectLibrary();
        const auto entry = std::find_if(effects.begin(), effects.end(), [id](const auto& e) { return e.id == id; });
        left.push_back(std::string(action) + " has ended, but its " + std::string(entry->sound) + " loops on");
    }
    return left;
}

void Level::playEffects(std::string_view mySound) {
    // A key that is not among the level's own is dropped without a word here; the references of
    // the sound cues are there to catch it earlier.
    if (levelTime_ <= 0 || game.levelup || !among(parameters_.soundKeys, mySound)) return;
    if (const auto id = soundOfKey(mySound)) game.soundController.playSound(*id);
}

}  // namespace zoppel
