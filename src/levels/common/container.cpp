#include "levels/common/container.hpp"

#include <utility>

namespace zoppel {
namespace {

struct Forwarding {
    EventType type;
    void (Step_Zoppel::*hook)(const Event&);
};

/// Releases are not among them: a level is played with presses alone.
constexpr Forwarding kForwarded[] = {
    {EventType::Press, &Step_Zoppel::onDown}, {EventType::Tick, &Step_Zoppel::onEnter},
    {EventType::Move, &Step_Zoppel::onMove},  {EventType::RollOver, &Step_Zoppel::onRoll},
    {EventType::Out, &Step_Zoppel::onOut},
};

void stopAll(Node& content) {
    if (Clip* clip = content.asClip()) clip->stop();
    for (const auto& child : content.children()) stopAll(*child);
}

}  // namespace

void Container_Zoppel::init(const LevelFactory& makeLevel) {
    step_ = &addChild(makeLevel(stage, game_));
    step_->gotoAndStop(1);
    step_->init();
    game_.soundController.setMusicVolume(game_.musicOff ? 0 : kMusicOnVolume);
    addListeners();
}

void Container_Zoppel::addListeners() {
    for (const Forwarding& forwarding : kForwarded) {
        listen(forwarding.type, [this, hook = forwarding.hook](const Event& event) { (step_->*hook)(event); });
    }
}

void Container_Zoppel::removeListeners() {
    for (const Forwarding& forwarding : kForwarded) unlisten(forwarding.type);
    if (!step_) return;

    stopAll(*step_);
    while (!step_->children().empty()) step_->removeChild(*step_->children().front());
    removeChild(*std::exchange(step_, nullptr));
}

}  // namespace zoppel
