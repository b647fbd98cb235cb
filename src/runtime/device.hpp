#pragma once

#include <string_view>

#include "runtime/geometry.hpp"

namespace zoppel {

enum class Orientation { Upright, UpsideDown, RotatedLeft, RotatedRight };

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void screenView(std::string_view property, std::string_view screen) = 0;
};

/// The machine that the game runs on. What a platform cannot do, it leaves as it is here.
class Device {
public:
    virtual ~Device() = default;

    /// The display's width and height in pixels.
    [[nodiscard]] virtual Point screenResolution() const = 0;
    /// Ends the application once the current event is over.
    virtual void exit() = 0;
    /// For the developer; the player is shown nothing.
    virtual void reportError(std::string_view message) = 0;

    [[nodiscard]] virtual bool hasArmProcessor() const { return false; }
    [[nodiscard]] virtual Orientation orientation() const { return Orientation::RotatedLeft; }
    virtual void keepAwake() {}
    /// The analytics client, if the device has one.
    virtual Analytics* analytics() { return nullptr; }

    /// How much of the files that a level needs are at hand, from 0 to 1. A device that has them all says 1.
    [[nodiscard]] virtual double levelFilesAtHand(int /*level*/) const { return 1; }
    /// Asks for a level's files before all others, and tries again those of them that did not come.
    virtual void fetchLevelFiles(int /*level*/) {}
};

}  // namespace zoppel
