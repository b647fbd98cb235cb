#pragma once

// A stage with nothing behind it: no pictures, no sound, no browser and a device that does nothing.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "runtime/clip.hpp"
#include "runtime/stage.hpp"

namespace zoppel::testing {

class NoBrowser final : public Browser {
    bool navigate(std::string_view /*address*/, std::string_view /*window*/) override { return false; }
};

class NoDevice final : public Device {
public:
    [[nodiscard]] Point screenResolution() const override { return {800, 480}; }
    void exit() override {}
    void reportError(std::string_view /*message*/) override {}
};

class OnAStage : public ::testing::Test {
protected:
    void tick(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) stage.tick();
    }
    /// Notes what happened, for the test to compare with what should have.
    void note(std::string what) { log.push_back(std::move(what)); }
    /// A script that notes its name.
    Script noting(std::string what) {
        return [this, what](Clip& /*clip*/) { note(what); };
    }
    Clip& place(std::string_view name, ClipDef def, Point at = {}) {
        return stage.root().add<Clip>(name, at, std::move(def));
    }

    ArtLibrary art;
    SilentAudio audio;
    NoBrowser browser;
    NoDevice device;
    Stage stage{{.art = art, .audio = audio, .browser = browser, .device = device, .seed = 7}};
    std::vector<std::string> log;
};

}  // namespace zoppel::testing
