#pragma once

#include <deque>
#include <functional>
#include <string_view>
#include <vector>

namespace zoppel {

/// When a file is first needed: 0 for the intro and the screens up to the first level, N for level N and the
/// tutorial page after it, the greatest number for the screens after the last level. Files are fetched in that order;
/// the game waits for the first, and a level for its own and those before them.
[[nodiscard]] int firstNeededIn(std::string_view file);

/// How soon a file is needed.
enum class Urgency {
    Later,  ///< In its turn, as the game goes on.
    Next,   ///< As soon as what is waited for has come, such as somebody who is about to come in.
    Now,    ///< The picture waits for it.
};

/// The files that the page is asked for, a few at a time and the most urgent first, so that what the picture waits
/// for never stands in line behind the music of a later level: while one is on its way, none that is less urgent
/// starts, and it has the link to itself but for those that had started before it. A file is known by a number of
/// its owner's choosing.
class FetchLine {
public:
    explicit FetchLine(std::function<void(int file)> start) : start_(std::move(start)) {}

    /// Puts a file in line behind those that are as urgent.
    void add(int file, Urgency urgency);
    /// Makes a file that waits in line needed now.
    void hurry(int file);
    /// The fetch of a file has ended, well or not.
    void ended(int file);

private:
    /// As many as keep a slow link busy without a late file taking a share of it from an urgent one.
    static constexpr std::size_t kMostAtOnce = 4;

    void startMore();

    std::function<void(int)> start_;
    struct InLine {
        int file;
        Urgency urgency;
    };

    std::deque<InLine> waiting_;
    std::vector<InLine> running_;
};

}  // namespace zoppel
