/*
 * Builds a level from a factory, starts it, and routes the events it needs to the matching handler
 * until the level is taken down. The listeners use `step_` without checking it, so it is set
 * before they are hooked up and cleared only after they are gone.
 */
#include "levels/common/container.hpp"

#include <utility>

namespace zoppel {
namespace {

/// The events that a level hears. Releases are not among them: a level is played with presses alone.
constexpr EventType kForwarded[] = {EventType::Press, EventType::Tick, EventType::Move, EventType::RollOver,
                                    EventType::Out};

void forward(Step_Zoppel& step, const Event& event) {
    switch (event.type) {
        case EventType::Press:
            return step.onDown(event);
        case EventType::Tick:
            return step.onEnter(event);
        case EventType::Move:
            return step.onMove(event);
        case EventType::RollOver:
            return step.onRoll(event);
        case EventType::Out:
            return step.onOut(event);
        default:
            return;
    }
}

// Goes down through nodes that are not clips as well, since clips may sit beneath them.
void stopAll(Node& content) {
    if (Clip* clip = content.asClip()) clip->stop();
    for (const auto& child : content.children()) stopAll(*child);
}

}  // namespace

void Container_Zoppel::init(const LevelFactory& makeLevel) {
    // The level joins the tree and stands on frame 1 before its own `init` runs, and no event
    // reaches it until that has finished.
    step_ = &addChild(makeLevel(stage, game_));
    step_->gotoAndStop(1);
    step_->init();
    game_.soundController.setMusicVolume(game_.musicOff ? 0 : kMusicOnVolume);
    addListeners();
}

void Container_Zoppel::addListeners() {
    for (const EventType type : kForwarded) {
        listenOnce(type, [this](const Event& event) { forward(*step_, event); });
    }
}

void Container_Zoppel::removeListeners() {
    for (const EventType type : kForwarded) unlisten(type);
    // With no level held, as on a second call, there is nothing more to do.
    if (!step_) return;

    stopAll(*step_);
    while (!step_->children().empty()) step_->removeChild(*step_->children().front());
    // The member is cleared before the level is removed, so `step()` does not hand out a level
    // that is being dropped.
    removeChild(*std::exchange(step_, nullptr));
}

}  // namespace zoppel
