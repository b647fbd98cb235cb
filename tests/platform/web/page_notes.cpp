// A page that does nothing but note what it is asked.
#include "platform/web/page_notes.hpp"

#include "platform/web/page_calls.hpp"

namespace zoppel {

// Plays the page's side of the browser calls: the functions with C linkage turn each request into
// a line of text, or copy its numbers, in one record that lives until the program ends.
PageNotes& pageNotes() {
    static PageNotes notes;
    return notes;
}

}  // namespace zoppel

using zoppel::pageNotes;

extern "C" {
void zoppel_fetch_atlas(int index, const char* url, int decode) {
    pageNotes().calls.push_back("fetch " + std::to_string(index) + " " + url + (decode ? " decode" : ""));
}
void zoppel_decode_atlas(int index) {
    pageNotes().calls.push_back("decode " + std::to_string(index));
}
void zoppel_drop_atlas(int index) {
    pageNotes().calls.push_back("drop " + std::to_string(index));
}
// Each picture replaces the one before it, so a test sees the latest alone.
void zoppel_paint(const float* commands, int count) {
    pageNotes().painted.assign(commands, commands + count);
}
}
