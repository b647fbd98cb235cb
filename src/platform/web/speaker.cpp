#include "platform/web/speaker.hpp"

#include <algorithm>

#include "platform/audio/sound_file.hpp"
#include "platform/web/page_calls.hpp"

namespace zoppel {

WebSpeaker::WebSpeaker(std::string site, std::filesystem::path folder)
    : site_(std::move(site)), folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

void WebSpeaker::fetchAll(std::span<const std::string_view> sounds) {
    if (states_.empty()) {
        sounds_ = sounds;
        states_.assign(sounds_.size(), State::Absent);
    }
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i] != State::Absent && states_[i] != State::Failed) continue;
        states_[i] = State::Fetching;
        const std::filesystem::path file = soundPath(folder_, sounds_[i]);
        const std::string url = site_ + file.filename().string();
        zoppel_fetch_file(static_cast<int>(i), url.c_str(), file.c_str());
    }
}

void WebSpeaker::arrived(int index, bool fetched) {
    if (index < 0 || static_cast<std::size_t>(index) >= states_.size()) return;
    states_[static_cast<std::size_t>(index)] = fetched ? State::Fetched : State::Failed;
    check();
}

void WebSpeaker::check() {
    if (checked_ || std::any_of(states_.begin(), states_.end(), [](State state) { return state != State::Fetched; }))
        return;
    const auto bad = firstBadSoundFile(folder_, sounds_);
    if (!bad) {
        checked_ = true;
        return;
    }
    for (std::size_t i = 0; i < sounds_.size(); ++i) {
        if (soundPath(folder_, sounds_[i]) == *bad) states_[i] = State::Failed;
    }
}

WebSpeaker::Progress WebSpeaker::progress() const {
    if (checked_) return Progress::Loaded;
    const bool onTheWay = std::find(states_.begin(), states_.end(), State::Fetching) != states_.end();
    const bool failed = std::find(states_.begin(), states_.end(), State::Failed) != states_.end();
    return failed && !onTheWay ? Progress::Failed : Progress::Loading;
}

void WebSpeaker::touched() {
    if (closed_) return;
    if (!device_) device_ = OpenAlAudio::open(folder_);
    zoppel_sound_running(1);
}

void WebSpeaker::setRunning(bool running) {
    if (device_ && !closed_) zoppel_sound_running(running ? 1 : 0);
}

void WebSpeaker::update() {
    if (device_) device_->update();
}

void WebSpeaker::close() {
    // The device stays, for the game's channels still point into it; it only falls silent.
    stopAll();
    setRunning(false);
    closed_ = true;
}

std::unique_ptr<SoundChannel> WebSpeaker::play(std::string_view sound, const Playback& playback) {
    return device_ && checked_ && !closed_ ? device_->play(sound, playback) : nullptr;
}

void WebSpeaker::stopAll() {
    if (device_) device_->stopAll();
}

}  // namespace zoppel
