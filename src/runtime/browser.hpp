#pragma once

#include <string_view>

#include "runtime/pacer.hpp"
#include "runtime/ticks.hpp"

namespace zoppel {

/// The system's web browser.
class Browser {
public:
    virtual ~Browser() = default;

    /// Opens an http or https address; anything else is refused before the system sees it.
    /// The window "_blank" asks for a new one. Returns whether the link was opened.
    bool open(std::string_view address, std::string_view window = {}) {
        const bool isWebLink = address.starts_with("http://") || address.starts_with("https://");
        return isWebLink && navigate(address, window);
    }

private:
    virtual bool navigate(std::string_view address, std::string_view window) = 0;
};

/// The browser as the game sees it: a link that has opened lets no other open until the player has been away to it
/// and come back, or until a few seconds have passed. So twenty quick taps on the logo open one page, not twenty.
class LinkGate final : public Browser {
public:
    static constexpr Ticks kTicksShut = 3 * kTicksPerSecond;

    explicit LinkGate(Browser& system) : system_(system) {}

    void tick() {
        if (shut_ && --ticksLeft_ <= 0) shut_ = false;
    }
    void deactivate() { away_ = shut_; }
    void activate() {
        if (away_) shut_ = away_ = false;
    }

private:
    bool navigate(std::string_view address, std::string_view window) override {
        if (shut_ || !system_.open(address, window)) return false;
        shut_ = true;
        away_ = false;
        ticksLeft_ = kTicksShut;
        return true;
    }

    Browser& system_;
    bool shut_ = false;
    bool away_ = false;
    Ticks ticksLeft_ = 0;
};

}  // namespace zoppel
