/*
 * Tracks each sound file from absent through fetching to fetched or failed, and plays only those
 * that were fetched. A request goes into the shared line, which calls back to start the fetch; the
 * page's answer then settles the state. The vectors of states and levels run parallel to the list
 * of sounds, so that list must be given before anything is fetched, counted or played.
 */
#include "platform/web/speaker.hpp"

#include <algorithm>

#include "platform/audio/sound_file.hpp"
#include "platform/web/page_calls.hpp"

namespace zoppel {

WebSpeaker::WebSpeaker(std::string site, std::filesystem::path folder, FetchLine& line, int firstNumber)
    : site_(std::move(site)), folder_(std::move(folder)), line_(line), firstNumber_(firstNumber) {
    std::filesystem::create_directories(folder_);
}

// Only a view is kept, so the caller's list must outlive its use here. A second call forgets all
// earlier states.
void WebSpeaker::know(std::span<const std::string_view> sounds) {
    sounds_ = sounds;
    states_.assign(sounds_.size(), State::Absent);
    neededIn_.clear();
    for (const std::string_view sound : sounds_) neededIn_.push_back(firstNeededIn(soundPath({}, sound).string()));
}

void WebSpeaker::fetchUpTo(int level, bool hurry) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (neededIn_[i] > level) continue;
        // The line counts from the first number, the page from 0: with 1000 as the first, sound 3
        // is 1003 in line.
        const int number = firstNumber_ + static_cast<int>(i);
        if (states_[i] == State::Absent || states_[i] == State::Failed) {
            // This covers waiting in line too, so a later call doesn't add the file twice.
            states_[i] = State::Fetching;
            line_.add(number, hurry ? Urgency::Now : Urgency::Later);
        } else if (hurry && states_[i] == State::Fetching) {
            line_.hurry(number);
        }
    }
}

void WebSpeaker::start(int index) {
    const std::filesystem::path file = soundPath(folder_, sounds_[static_cast<std::size_t>(index)]);
    const std::string url = site_ + file.filename().string();
    zoppel_fetch_file(index, url.c_str(), file.c_str());
}

void WebSpeaker::arrived(int index, bool fetched) {
    if (index < 0 || static_cast<std::size_t>(index) >= states_.size()) return;
    // A failed fetch is ended as well, or it would keep its place among the running ones.
    line_.ended(firstNumber_ + index);
    const std::string_view sound[] = {sounds_[static_cast<std::size_t>(index)]};
    // A file that came damaged is taken for one that did not come, and named.
    const auto bad = fetched ? firstBadSoundFile(folder_, sound) : std::nullopt;
    if (bad) zoppel_report((bad->filename().string() + " is missing or damaged").c_str());
    states_[static_cast<std::size_t>(index)] = fetched && !bad ? State::Fetched : State::Failed;
}

std::pair<int, int> WebSpeaker::countUpTo(int level) const {
    std::pair<int, int> count;
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (neededIn_[i] > level) continue;
        ++count.first;
        // True adds 1: three files due with two fetched give {3, 2}.
        count.second += states_[i] == State::Fetched;
    }
    return count;
}

bool WebSpeaker::anyFailed() const {
    return std::find(states_.begin(), states_.end(), State::Failed) != states_.end();
}

bool WebSpeaker::anyOnTheWay() const {
    return std::find(states_.begin(), states_.end(), State::Fetching) != states_.end();
}

void WebSpeaker::touched() {
    if (closed_) return;
    // If opening gives no device, the next touch tries again.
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
    // This must come before the flag is set, since a closed speaker ignores the call.
    setRunning(false);
    closed_ = true;
}

std::unique_ptr<SoundChannel> WebSpeaker::play(std::string_view sound, const Playback& playback) {
    if (!device_ || closed_) return nullptr;
    const auto found = std::find(sounds_.begin(), sounds_.end(), sound);
    // An unknown sound is tested first, as its position would lie past the states.
    if (found == sounds_.end() || states_[static_cast<std::size_t>(found - sounds_.begin())] != State::Fetched)
        return nullptr;
    return device_->play(sound, playback);
}

void WebSpeaker::stopAll() {
    if (device_) device_->stopAll();
}

}  // namespace zoppel
