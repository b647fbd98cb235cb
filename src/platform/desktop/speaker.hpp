#pragma once

#include <future>
#include <span>
#include <stdexcept>
#include <utility>

#include "platform/audio/openal_audio.hpp"
#include "platform/audio/sound_file.hpp"

namespace zoppel {

/// The sound device, or silence if there is none. It is opened in the background once asked to, since the intro needs
/// no sound: the first picture need not wait for the sound libraries to load.
class Speaker final : public Audio {
public:
    explicit Speaker(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// `sounds` are checked before the device plays any.
    void open(std::span<const std::string_view> sounds) {
        if (opening_.valid() || device_) return;
        opening_ = std::async(std::launch::async, [folder = folder_, sounds] {
            if (const auto bad = firstBadSoundFile(folder, sounds)) {
                throw std::runtime_error(bad->string() + " is missing or damaged");
            }
            return OpenAlAudio::open(folder);
        });
    }

    /// Keeps the sounds flowing. Throws when a sound file has turned out to be missing or damaged.
    void update() {
        const bool stillOpening =
            opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
        if (!stillOpening && device()) device_->update();
    }

    std::unique_ptr<SoundChannel> play(std::string_view sound, const Playback& playback) override {
        return device() ? device_->play(sound, playback) : nullptr;
    }

    void stopAll() override {
        if (device()) device_->stopAll();
    }

private:
    OpenAlAudio* device() {
        if (opening_.valid()) device_ = opening_.get();
        return device_.get();
    }

    std::filesystem::path folder_;
    std::future<std::unique_ptr<OpenAlAudio>> opening_;
    std::unique_ptr<OpenAlAudio> device_;
};

}  // namespace zoppel
