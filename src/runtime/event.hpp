#pragma once

#include <string_view>

#include "runtime/device.hpp"

namespace zoppel {

class Node;

enum class EventType {
    // These go to the node under the pointer and bubble up through its ancestors.
    Press,
    Release,
    Click,
    Move,
    Out,
    // This goes to each node that the pointer has entered.
    RollOver,
    // These go to every listener on the stage, parents before their children.
    Tick,
    KeyDown,
    Activate,
    Deactivate,
    OrientationChanging,
};

enum class Key { Back, Other };

struct Event {
    EventType type;
    const Node* target = nullptr;
    Key key = Key::Other;
    Orientation turningTo = Orientation::Upright;
    /// Set by a listener to keep the platform from doing what it otherwise would.
    bool defaultPrevented = false;

    /// The instance name of the node under the pointer.
    [[nodiscard]] std::string_view targetName() const;
};

}  // namespace zoppel
