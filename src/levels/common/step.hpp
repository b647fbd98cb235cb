#pragma once

#include "runtime/clip.hpp"

namespace zoppel {

/// A level as its container sees it. All its input comes through these hooks.
class Step_Zoppel : public Clip {
public:
    using Clip::Clip;

    /// Runs before the level is on the display.
    virtual void init() {}
    virtual void onDown(const Event& /*press*/) {}
    virtual void onUp(const Event& /*release*/) {}
    virtual void onMove(const Event& /*move*/) {}
    virtual void onOut(const Event& /*out*/) {}
    virtual void onRoll(const Event& /*rollOver*/) {}
    virtual void onEnter(const Event& /*tick*/) {}
};

}  // namespace zoppel
