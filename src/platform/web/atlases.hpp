#pragma once

#include <string>
#include <vector>

#include "platform/web/fetch_line.hpp"
#include "runtime/draw_list.hpp"

namespace zoppel {

/// The picture files, fetched by the page and decoded by the browser. The bytes of each stay once they have come; the
/// decoded pixels only while the scene uses them.
class Atlases {
public:
    enum class Answer { Failed, Fetched, Decoded };

    /// `folder` is the address of the files, relative to the page. The files are fetched through `line`, with the
    /// numbers of their atlases.
    Atlases(const ArtLibrary& art, std::string folder, FetchLine& line);

    /// Whether everything that the list shows in the view is ready to paint. Asks for what is not, before anything
    /// else; on a new scene it first lets go of what the new one does not use.
    bool readyFor(const DrawList& list, const Rect& view);
    /// Puts in line every file first needed by that level or before it that has not come yet, those that failed
    /// included; with `hurry`, before all others.
    void fetchUpTo(int level, bool hurry = false);
    /// Fetches again only those that failed.
    void retryFailed();
    /// The line starts a fetch.
    void start(int index);
    void arrived(int index, Answer answer);

    /// Of the files first needed by that level or before it: how many there are, and how many have come.
    [[nodiscard]] std::pair<int, int> countUpTo(int level) const;
    /// When each file is first needed.
    [[nodiscard]] const std::vector<int>& neededIn() const { return neededIn_; }
    [[nodiscard]] bool anyFailed() const;
    [[nodiscard]] bool anyOnTheWay() const;

private:
    enum class State { Absent, Fetching, Fetched, Decoding, Decoded, Failed };

    void fetch(int index, Urgency urgency);
    void decode(int index);

    const ArtLibrary& art_;
    std::string folder_;
    FetchLine& line_;
    std::vector<State> states_;
    std::vector<int> neededIn_;
    std::vector<bool> used_;  ///< By the last list asked about.
    int scene_ = -1;
};

}  // namespace zoppel
