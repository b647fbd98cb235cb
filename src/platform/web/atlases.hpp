#pragma once

#include <string>
#include <vector>

#include "runtime/draw_list.hpp"

namespace zoppel {

/// The picture files, fetched by the page and decoded by the browser. The bytes of each stay once they have come; the
/// decoded pixels only while the scene uses them.
class Atlases {
public:
    enum class Answer { Failed, Fetched, Decoded };

    /// `folder` is the address of the files, relative to the page.
    Atlases(const ArtLibrary& art, std::string folder);

    /// Whether everything that the list shows in the view is ready to paint. Asks for what is not; on a new scene it
    /// first lets go of what the new one does not use.
    bool readyFor(const DrawList& list, const Rect& view);
    /// Fetches every file that has not come yet, those that failed included.
    void fetchAll();
    /// Fetches again only those that failed.
    void retryFailed();
    void arrived(int index, Answer answer);

    [[nodiscard]] bool allFetched() const;
    [[nodiscard]] bool anyFailed() const;
    [[nodiscard]] bool anyOnTheWay() const;

private:
    enum class State { Absent, Fetching, Fetched, Decoding, Decoded, Failed };

    void fetch(int index, bool decode);
    void decode(int index);

    const ArtLibrary& art_;
    std::string folder_;
    std::vector<State> states_;
    std::vector<bool> used_;  ///< By the last list asked about.
    int scene_ = -1;
};

}  // namespace zoppel
