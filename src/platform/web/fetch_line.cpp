#include "platform/web/fetch_line.hpp"

#include <algorithm>
#include <charconv>

#include "game/game.hpp"

namespace zoppel {

int firstNeededIn(std::string_view file) {
    const auto numberAfter = [&](std::string_view start) {
        int number = 0;
        if (!file.starts_with(start)) return 0;
        std::from_chars(file.data() + start.size(), file.data() + file.size(), number);
        return number;
    };
    // A level's pictures are shown by its tutorial page, after the level before it; its music only in the level.
    if (const int level = numberAfter("level")) return level - 1;
    if (const int level = numberAfter("IngameSound")) return level;
    if (file.starts_with("WinSound") || file.starts_with("LoseSound")) return Game::maxLevel + 1;
    if (file.starts_with("WelcomeSound")) return 0;
    // The other sounds are heard all through the levels.
    if (file.ends_with(".ogg")) return 1;
    return 0;
}

void FetchLine::add(int file, bool urgent) {
    urgent ? waiting_.push_front(file) : waiting_.push_back(file);
    startMore();
}

void FetchLine::hurry(int file) {
    const auto found = std::find(waiting_.begin(), waiting_.end(), file);
    if (found == waiting_.end() || found == waiting_.begin()) return;
    waiting_.erase(found);
    waiting_.push_front(file);
}

void FetchLine::ended() {
    running_ = std::max(0, running_ - 1);
    startMore();
}

void FetchLine::startMore() {
    while (running_ < kMostAtOnce && !waiting_.empty()) {
        const int file = waiting_.front();
        waiting_.pop_front();
        ++running_;
        start_(file);
    }
}

}  // namespace zoppel
