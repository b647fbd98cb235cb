/*
 * Ranks files by the level that first needs them, and keeps a queue sorted by urgency, from which
 * `startMore` starts a limited number at once. Each change to the queue or to what is running ends
 * in `startMore`, so a free place is filled straight away.
 */
#include "platform/web/fetch_line.hpp"

#include <algorithm>
#include <charconv>

#include <limits>

namespace zoppel {

// Without digits after the prefix the number stays 0 and the later rules decide: "level3" gives 2,
// but "levelUp.ogg" falls through to 1.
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
    if (file.starts_with("WinSound") || file.starts_with("LoseSound")) return std::numeric_limits<int>::max();
    if (file.starts_with("WelcomeSound")) return 0;
    // The other sounds are heard all through the levels.
    if (file.ends_with(".ogg")) return 1;
    return 0;
}

// Goes behind those of equal urgency, which keep their order of arrival: adding a 1 to 2, 1, 0
// gives 2, 1, 1, 0.
void FetchLine::add(int file, Urgency urgency) {
    const auto place = std::find_if(waiting_.begin(), waiting_.end(),
                                    [&](const InLine& waiting) { return waiting.urgency < urgency; });
    waiting_.insert(place, {file, urgency});
    startMore();
}

void FetchLine::hurry(int file) {
    const auto found =
        std::find_if(waiting_.begin(), waiting_.end(), [file](const InLine& waiting) { return waiting.file == file; });
    if (found == waiting_.end()) return;
    waiting_.erase(found);
    add(file, Urgency::Now);
}

void FetchLine::ended(int file) {
    std::erase_if(running_, [file](const InLine& running) { return running.file == file; });
    startMore();
}

void FetchLine::startMore() {
    while (running_.size() < kMostAtOnce && !waiting_.empty()) {
        const InLine next = waiting_.front();
        // A less urgent file waits while a more urgent one runs, even with places free. The front
        // is the most urgent waiting, so none behind it could start either.
        if (std::any_of(running_.begin(), running_.end(),
                        [&](const InLine& running) { return running.urgency > next.urgency; }))
            return;
        waiting_.pop_front();
        running_.push_back(next);
        start_(next.file);
    }
}

}  // namespace zoppel
