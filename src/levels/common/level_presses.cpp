// What a press does in a level: one picks a thing up, the next puts it down.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cast/palette.hpp"
#include "levels/common/level.hpp"
#include "runtime/stage.hpp"

namespace zoppel {
namespace {

// All three tweens of the flight home take this long, so that the copy arrives and touches the
// ground together.
constexpr double kFlightSeconds = 0.4;
/// A carried thing is drawn this far above the ground, so that it reads as held, and its place as empty.
constexpr double kLiftHeight = 24;
/// It bobs up and down by this much, once in so many ticks.
constexpr double kBobHeight = 2.5;
constexpr double kBobTicks = 40;

/// Presses on these can drop a thing, but never tap or pick.
bool isIgnored(std::string_view pressed) {
    // These names are compared with the target of the press itself, not with what contains it.
    static const Names kIgnored{Node::kUnnamed, "hint", "btnLogo", "scoreText", "txtTime", "gameBar"};
    return among(kIgnored, pressed);
}

}  // namespace

// Tries one press in a fixed order: the panel's button, a drop, a tap, a pick. The button comes
// before the canPick test, so it works even while picking is off.
void Level::onDown(const Event& press) {
    const std::string_view pressed = press.targetName();
    if (pressed == "btnNext" && levelUp.isAt("end")) {
        game.soundController.playSound(SOUND_CLICK);
        game.isLevelUp = false;
        return gameOver(Outcome::Passed);
    }
    if (t1_.playing() || !canPick) return;

    // A drop that succeeds clears dragObject_. If it is still set, the thing missed: with a home
    // it flies back there, without one it stays in the hand.
    if (dragObject_) tryDrop();
    if (dragObject_ && targetObject_) setTweenValue();
    if (dragObject_ || isIgnored(pressed)) return;

    clickActivity(pressed);
    // The cursor stays hidden until the tick after a drop, so one press never drops one thing and picks another.
    if (!dragObject_ && bighand.visible && !isClickable) attachDragObject(pressed);
}

// An empty wish and an empty condition both hold. A bubble hidden by the current pick still counts
// as seen, or else the wish that allowed the pick would no longer hold when the thing is dropped.
bool Level::holds(const Wish& wish, const Condition& when) const {
    if (wish) {
        const Bubble& in = bubble(wish.bubble);
        const bool seen = in.visible || &in == hiddenByPick_;
        if (!seen || !in.isAt("end") || in.demand() != wish.demand) return false;
    }
    return !when || when(*this);
}

void Level::give(const Cues& cues) {
    for (const Cue& cue : cues) cue(*this, *this);
}

// Serves drops and taps alike; after a tap nothing is carried, and removeDragObject() returns at
// once. The cues come last, when the hand is already empty.
void Level::fulfil(const Wish& wish, const Cues& then) {
    if (wish) bubble(wish.bubble).grant();
    hand.gotoAndStop(1);
    removeDragObject();
    updateScoreBar();
    give(then);
}

// The first rule that fits the carried copy and holds decides alone: if its target is missed,
// later rules are not tried.
void Level::tryDrop() {
    for (const DropRule& rule : rules.drops) {
        if (!carries(rule.copy) || !holds(rule.wish, rule.when)) continue;
        const Node* target = find(rule.target);
        if (target && dragObject_->hitTestObject(*target)) fulfil(rule.wish, rule.then);
        return;
    }
}

// Unlike in tryDrop(), a missed target lets the search go on to the next rule.
void Level::clickActivity(std::string_view pressed) {
    for (const TapRule& rule : rules.taps) {
        if (rule.pressed != pressed || !holds(rule.wish, rule.when)) continue;
        const Node* target = find(rule.target);
        if (target && target->hitTestPoint(stage.pointer())) return fulfil(rule.wish, rule.then);
    }
}

// A name with pick rules of its own can be picked only through them; if none holds, nothing
// happens. Any other name falls back on the clip with a "D" in front: pressing "cup" picks up
// "Dcup", and "cup" is its home.
void Level::attachDragObject(std::string_view pressed) {
    bool special = false;
    for (const PickRule& rule : rules.picks) {
        if (rule.pressed != pressed) continue;
        special = true;
        if (!holds(rule.wish, rule.when)) continue;

        if (rule.hidesBubble) {
            hiddenByPick_ = &bubble(rule.wish.bubble);
            hiddenByPick_->hide();
        }
        give(rule.then);
        Clip& copy = clip(rule.copy);
        // Frame 0 means that the copy keeps the frame it is on.
        if (rule.copyFrame != 0) copy.gotoAndStop(rule.copyFrame);
        return pickUp(copy, rule.home.empty() ? nullptr : &clip(rule.home));
    }
    if (special) return;
    if (Node* copy = find("D" + std::string(pressed))) pickUp(*copy->asClip(), &clip(pressed));
}

void Level::pickUp(Clip& copy, Clip* home) {
    bighand.hide();
    startCarrying(copy, home);
    SetHand();
    // A listed home moves one frame on, say from 3 to 4, and any other shows frame 2.
    // onMotionFinish() undoes exactly this, so the two must change together.
    if (home) home->gotoAndStop(isListed(*home) ? home->currentFrame() + 1 : 2);
}

void Level::startCarrying(Clip& copy, Clip* home) {
    dragObject_ = &copy;
    targetObject_ = home;
    copy.show();
    // The shadow is raised first and the copy after it, so that the copy lies on top.
    carriedShadow_.raiseToTop();
    copy.raiseToTop();
    stage.startDrag(copy);
    liftHeight_ = kLiftHeight;
    holdUp();
}

void Level::holdUp() {
    if (!dragObject_) return;
    // At full height the lift swings between 21.5 and 26.5. The bob shrinks with liftHeight_, so
    // it fades out as the thing lands.
    const double bob = kBobHeight * std::sin(2 * std::numbers::pi * static_cast<double>(stage.ticks()) / kBobTicks);
    dragObject_->lift = {0, -liftHeight_ * (1 + bob / kLiftHeight)};
}

void Level::drawCarriedShadow(Canvas& canvas, const Node& self) const {
    if (!dragObject_ || !dragObject_->visible || liftHeight_ <= 0) return;
    const auto onStage = dragObject_->bounds();
    if (!onStage) return;
    const Rect box = self.toStage().inverse().around(*onStage);
    canvas.ellipse({box.centre().x, box.bottom() - kLiftHeight * 0.6}, box.width * 0.42, box.width * 0.09,
                   palette::kShadow);
}

void Level::removeDragObject() {
    if (!dragObject_) return;
    stage.stopDrag();
    // The tweens are stopped before the position is set, so that none of them can bring the copy
    // back from out of sight.
    t1_.stop();
    t2_.stop();
    t3_.stop();
    liftHeight_ = 0;
    dragObject_->lift = {};
    dragObject_->position.x = kOutOfSight;
    dragObject_ = nullptr;
    targetObject_ = nullptr;
    hiddenByPick_ = nullptr;
}

bool Level::isListed(const Clip& home) const {
    return among(rules.listedHomes, home.name);
}

// Needs both a carried copy and a home; onDown() tests for them. dragObject_ stays set during the
// flight, and only t1_ reports the landing.
void Level::setTweenValue() {
    stage.stopDrag();
    const Point from = pointer();
    const Point to = targetObject_->position;
    t1_.start(dragObject_->position.x,
              {.from = from.x, .to = to.x, .seconds = kFlightSeconds, .finished = [this] { onMotionFinish(); }});
    t2_.start(dragObject_->position.y, {.from = from.y, .to = to.y, .seconds = kFlightSeconds});
    t3_.start(liftHeight_, {.from = liftHeight_, .to = 0, .seconds = kFlightSeconds});

    playEffects("drop");
    responseTime = 0;
    if (pemmiHintCalled) upset(*currentBaby, parameters_.misses);
}

void Level::onMotionFinish() {
    // Taken before removeDragObject(), which clears targetObject_.
    Clip& home = *targetObject_;
    home.mouseEnabled = home.mouseChildren = true;
    home.gotoAndStop(isListed(home) ? home.currentFrame() - 1 : 1);
    removeDragObject();
    SetHand();
}

// Does not stop at the first row that fits: each one gives its cues, and the last one decides the
// frame of the hand.
void Level::SetHand() {
    for (const GuideRule& rule : rules.guide) {
        if ((!rule.carrying.empty() && !carries(rule.carrying)) || !holds(rule.wish, rule.when)) continue;
        hand.gotoAndStop(rule.frame);
        give(rule.also);
    }
}

}  // namespace zoppel
