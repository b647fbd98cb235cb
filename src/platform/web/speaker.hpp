#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/openal_audio.hpp"
#include "platform/web/fetch_line.hpp"

namespace zoppel {

/// The browser's loudspeaker, through its OpenAL. The sound files are fetched into the program's file system after
/// the intro shows, those of the first screens first, and the device opens at the first touch, since the browser lets
/// sound start only from one. A sound is silent until both have happened and its file has come whole.
class WebSpeaker final : public Audio {
public:
    /// `site` is the address of the files, relative to the page; `folder` is where they are kept. The files are
    /// fetched through `line`, with their numbers from `firstNumber` on.
    WebSpeaker(std::string site, std::filesystem::path folder, FetchLine& line, int firstNumber);
    /// The sounds that the game may play, before anything is fetched.
    void know(std::span<const std::string_view> sounds);

    /// Puts in line every file first needed by that level or before it that has not come yet, those that failed
    /// included; with `hurry`, before all others.
    void fetchUpTo(int level, bool hurry = false);
    /// The line starts a fetch.
    void start(int index);
    void arrived(int index, bool fetched);

    /// Of the files first needed by that level or before it: how many there are, and how many have come whole.
    [[nodiscard]] std::pair<int, int> countUpTo(int level) const;
    /// When each file is first needed.
    [[nodiscard]] const std::vector<int>& neededIn() const { return neededIn_; }
    [[nodiscard]] bool anyFailed() const;
    [[nodiscard]] bool anyOnTheWay() const;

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

    std::string site_;
    std::filesystem::path folder_;
    FetchLine& line_;
    int firstNumber_;
    std::span<const std::string_view> sounds_;
    std::vector<int> neededIn_;
    std::vector<State> states_;
    bool closed_ = false;
    std::unique_ptr<OpenAlAudio> device_;
};

}  // namespace zoppel
