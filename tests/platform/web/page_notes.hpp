#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zoppel {

/// What the program asked of its page, one line a call, such as "fetch 1 art/b.webp decode".
struct PageNotes {
    std::vector<std::string> calls;
    std::vector<float> painted;  ///< The commands of the latest picture.

    std::vector<std::string> take() { return std::exchange(calls, {}); }
};

PageNotes& pageNotes();

}  // namespace zoppel
