// Contact sheets, for looking at pictures and acting without playing.

#include <iostream>
#include <string>
#include <vector>

#include "contact_sheet.hpp"

namespace {

constexpr const char* kUsage =
    R"(usage: zoppel-sheet cast PREFIX                               the puppets and their gestures
       zoppel-sheet wishes LEVEL PREFIX                       the scene before every press
       zoppel-sheet actions LEVEL PREFIX [CHARACTER [LABEL]]  a few frames of every action, or of those labels
       zoppel-sheet scene LEVEL PRESS FILE.png                the scene before one press, full size
The sheets are written as PREFIX-1.png, PREFIX-2.png and so on.
)";

}  // namespace

// The handler covers the whole body, so a LEVEL that std::stoi cannot read, or a sheet that cannot
// be written, ends with 1, while a wrong command line ends with 2.
int main(int argc, char** argv) try {
    std::vector<std::string> words(argv + 1, argv + argc);
    // Counted before the resize, which pads with empty words: the tests below still see how many
    // were given, and words[0] can be read even when there were none.
    const std::size_t count = words.size();
    words.resize(5);
    if (words[0] == "cast" && count == 2) {
        zoppel::writeCast(words[1]);
    } else if (words[0] == "wishes" && count == 3) {
        zoppel::writeWishes(std::stoi(words[1]), words[2]);
    } else if (words[0] == "scene" && count == 4) {
        zoppel::writeScene(std::stoi(words[1]), std::stoi(words[2]), words[3]);
    } else if (words[0] == "actions" && count >= 3 && count <= 5) {
        // A CHARACTER or LABEL left out arrives empty: without a character every take with an
        // action is shown, without a label all of that character's but "blank".
        zoppel::writeActions(std::stoi(words[1]), words[2], words[3], words[4]);
    } else {
        std::cerr << kUsage;
        return 2;
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "zoppel-sheet: " << error.what() << '\n';
    return 1;
}
