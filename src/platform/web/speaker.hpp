#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/openal_audio.hpp"

namespace zoppel {

/// The browser's loudspeaker, through its OpenAL. The sound files are fetched into the program's file system after
/// the intro shows, and the device opens at the first touch, since the browser lets sound start only from one.
/// Until both have happened it is silent.
class WebSpeaker final : public Audio {
public:
    enum class Progress { Loading, Loaded, Failed };

    /// `site` is the address of the files, relative to the page; `folder` is where they are kept.
    WebSpeaker(std::string site, std::filesystem::path folder);

    /// Fetches every file of `sounds` that has not come yet, those that failed included. The sounds are the same at
    /// every call.
    void fetchAll(std::span<const std::string_view> sounds);
    void arrived(int index, bool fetched);
    [[nodiscard]] Progress progress() const;

    /// At a touch: opens the device, or lets it run again.
    void touched();
    /// Holds the sound while the page is away.
    void setRunning(bool running);
    /// Keeps the sounds flowing.
    void update();
    /// Silences everything for good. The device stays until the speaker goes, since channels may still point into it.
    void close();

    std::unique_ptr<SoundChannel> play(std::string_view sound, const Playback& playback) override;
    void stopAll() override;

private:
    enum class State { Absent, Fetching, Fetched, Failed };

    /// Once all have come: a file that came damaged is taken for one that failed.
    void check();

    std::string site_;
    std::filesystem::path folder_;
    std::span<const std::string_view> sounds_;
    std::vector<State> states_;
    bool checked_ = false;
    bool closed_ = false;
    std::unique_ptr<OpenAlAudio> device_;
};

}  // namespace zoppel
