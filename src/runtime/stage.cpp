/*
 * Turns what the platform reports into events for nodes, moves time on tick by tick, and renders
 * the tree into a draw list. Pointer calls first settle which node lies under the pointer, then
 * bubble an event from it towards the root; keys, ticks and the like are broadcast through the
 * whole tree. Removed nodes wait in removed_ until the tick or input call ends, so raw pointers to
 * them stay good while listeners run.
 */
#include "runtime/stage.hpp"

#include <algorithm>
#include <utility>

#include "runtime/clip.hpp"
#include "runtime/tween.hpp"

namespace zoppel {
namespace {

/// Parents before their children, lower children before higher ones: the one order in which things happen.
template <class Visit>
void walk(Node& node, const Visit& visit) {
    visit(node);
    for (const auto& child : node.children()) walk(*child, visit);
}

bool holds(const Node& ancestor, const Node* node) {
    return node && (node == &ancestor || holds(ancestor, node->parent()));
}

}  // namespace

Stage::Stage(const Platform& platform)
    : linkGate_(platform.browser),
      art(platform.art),
      audio(platform.audio),
      browser(linkGate_),
      device(platform.device),
      random(platform.seed),
      root_(std::make_unique<Node>(*this)) {}

Stage::~Stage() {
    removed_.clear();
    root_.reset();
}

void Stage::forget(const Node& node) {
    for (Node** known : {&dragged_, &hovered_, &pressed_}) {
        if (*known == &node) *known = nullptr;
    }
    if (focus == &node) focus = nullptr;
}

void Stage::tick() {
    // Counted first: a tween started during this tick then bears the same number and waits for the
    // next one.
    ++ticks_;
    linkGate_.tick();

    // The list is fixed before any clip moves, so a clip added or set playing later in this tick
    // waits for the next.
    advancing_.clear();
    walk(*root_, [this](Node& node) {
        Clip* clip = node.asClip();
        if (clip && clip->playing()) advancing_.push_back(clip);
    });
    for (Clip* clip : advancing_) clip->advance();

    // By index: a tween that ends may make another, or free one.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (tweens_[i]) tweens_[i]->advance();
    }
    // Tweens freed during the loop left null slots; erasing them only now keeps the indexes steady
    // until it ends.
    std::erase(tweens_, nullptr);

    Event event{EventType::Tick};
    broadcast(event);

    for (Clip* clip : advancing_) clip->runDueScripts();
    removed_.clear();
}

void Stage::startDrag(Node& node) {
    dragged_ = &node;
    node.position = node.parent()->pointer();
}

bool Stage::pointerOverButton() const {
    for (const Node* node = nodeAt(pointer_); node; node = node->parent()) {
        if (node->buttonMode) return true;
    }
    return false;
}

/// Brings the pointer, and whatever hangs on it, to a place, and returns the node there.
Node* Stage::movePointer(Point point) {
    pointer_ = point;
    if (dragged_ && dragged_->parent()) dragged_->position = dragged_->parent()->pointer();

    // Searched only after the dragged node has moved, since that node may itself lie under the
    // pointer now.
    Node* const target = nodeAt(point);
    Node* const left = std::exchange(hovered_, target);
    if (left == target) return target;

    bubble(EventType::Out, left);
    // Climbs only to the first node that also holds the one left: passing between two children of
    // a button tells the new child, not the button. If left is null, the whole chain hears it.
    for (Node* node = target; node && !holds(*node, left); node = node->parent()) {
        Event event{EventType::RollOver, node};
        node->notify(event);
    }
    return target;
}

void Stage::pointerDown(Point point, Pointer by) {
    pointing_ = by;
    fingerDown_ = by == Pointer::Finger;
    pressed_ = movePointer(point);
    bubble(EventType::Press, pressed_);
    removed_.clear();
}

void Stage::pointerUp(Point point) {
    fingerDown_ = false;
    Node* const target = movePointer(point);
    bubble(EventType::Release, target);
    // A click needs press and release on the same node. If the pressed one was freed, forget() has
    // made it null; two nulls match too, but bubble() then reaches nobody.
    if (std::exchange(pressed_, nullptr) == target) bubble(EventType::Click, target);
    removed_.clear();
}

void Stage::pointerMove(Point point) {
    if (!fingerDown_) pointing_ = Pointer::Mouse;
    bubble(EventType::Move, movePointer(point));
    removed_.clear();
}

void Stage::bubble(EventType type, Node* target) {
    // The way up is settled first, since a listener may take the target off the stage.
    std::vector<Node*> listeners;
    for (Node* node = target; node; node = node->parent()) {
        if (node->listensTo(type)) listeners.push_back(node);
    }
    Event event{type, target};
    for (Node* node : listeners) node->notify(event);
}

void Stage::broadcast(Event& event) {
    std::vector<Node*> listeners;
    walk(*root_, [&](Node& node) {
        if (node.listensTo(event.type)) listeners.push_back(&node);
    });
    for (Node* node : listeners) {
        // An earlier listener may have taken this node off; then it hears nothing.
        if (node->onStage()) node->notify(event);
    }
}

bool Stage::announce(Event event) {
    broadcast(event);
    removed_.clear();
    return !event.defaultPrevented;
}

bool Stage::keyDown(Key key) {
    return announce({.type = EventType::KeyDown, .key = key});
}

void Stage::activate() {
    linkGate_.activate();
    announce({EventType::Activate});
}

void Stage::deactivate() {
    linkGate_.deactivate();
    announce({EventType::Deactivate});
}

bool Stage::orientationChanging(Orientation to) {
    return announce({.type = EventType::OrientationChanging, .turningTo = to});
}

const DrawList& Stage::draw() {
    // Only the marks and points are emptied, so the scene number that reclaimMemory() raises
    // carries over.
    drawList_.marks.clear();
    drawList_.points.clear();
    Canvas canvas(art, drawList_, ticks_);
    root_->render(canvas);
    return drawList_;
}

}  // namespace zoppel
