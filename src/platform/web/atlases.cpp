/*
 * Moves each atlas through a chain of states: waiting or being fetched, bytes here, being decoded,
 * ready to paint. Drawing drives it through `readyFor`, which notes what the list uses and asks
 * for the next step of whatever is not decoded. The line decides when a queued fetch starts, and
 * the page's answers come back through `arrived`. The vectors share one index, the atlas's place
 * in the art library.
 */
#include "platform/web/atlases.hpp"

#include <algorithm>

#include "platform/web/page_calls.hpp"
#include "platform/web/painter.hpp"

namespace zoppel {

Atlases::Atlases(const ArtLibrary& art, std::string folder, FetchLine& line)
    : art_(art),
      folder_(std::move(folder)),
      line_(line),
      states_(art.atlases().size(), State::Absent),
      used_(art.atlases().size(), false) {
    for (const Atlas& atlas : art.atlases()) neededIn_.push_back(firstNeededIn(atlas.file));
}

bool Atlases::readyFor(const DrawList& list, const Rect& view) {
    std::fill(used_.begin(), used_.end(), false);
    std::vector<bool> beyond(used_.size(), false);
    for (const Mark& mark : list.marks) {
        if (mark.kind == Mark::Kind::Picture) {
            (inView(mark, view) ? used_ : beyond)[static_cast<std::size_t>(mark.sprite->atlas)] = true;
        }
    }
    // Only a change of scene lets decoded pixels go, so an atlas that drops out of use for some
    // frames within a scene is not decoded again. The state goes back to `Fetched`, from which a
    // later use needs only decoding.
    if (list.scene != scene_) {
        scene_ = list.scene;
        for (std::size_t i = 0; i < states_.size(); ++i) {
            if (used_[i] || states_[i] != State::Decoded) continue;
            zoppel_drop_atlas(static_cast<int>(i));
            states_[i] = State::Fetched;
        }
    }

    bool ready = true;
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (!used_[i] || states_[i] == State::Decoded) continue;
        ready = false;
        // One that failed waits for the player to ask for another try.
        if (states_[i] == State::Absent) fetch(static_cast<int>(i), Urgency::Now);
        if (states_[i] == State::Fetching) line_.hurry(static_cast<int>(i));
        if (states_[i] == State::Fetched) decode(static_cast<int>(i));
    }
    // What the scene holds beyond the edge, such as somebody on the way in, is the next to be needed.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (beyond[i] && !used_[i] && states_[i] == State::Absent) fetch(static_cast<int>(i), Urgency::Next);
    }
    return ready;
}

void Atlases::fetchUpTo(int level, bool hurry) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (neededIn_[i] > level) continue;
        // A file that has come, or is on its way, is not asked for twice. For level 1 this takes
        // the files with `neededIn_` 0 and 1.
        if (states_[i] == State::Absent || states_[i] == State::Failed) {
            fetch(static_cast<int>(i), hurry || used_[i] ? Urgency::Now : Urgency::Later);
        }
        if (hurry && states_[i] == State::Fetching) line_.hurry(static_cast<int>(i));
    }
}

void Atlases::retryFailed() {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i] == State::Failed) fetch(static_cast<int>(i), used_[i] ? Urgency::Now : Urgency::Later);
    }
}

void Atlases::start(int index) {
    const std::string url = folder_ + art_.atlases()[static_cast<std::size_t>(index)].file;
    // The last argument is read when the fetch starts, not when it was queued, so it reflects the
    // latest list.
    zoppel_fetch_atlas(index, url.c_str(), used_[static_cast<std::size_t>(index)] ? 1 : 0);
}

void Atlases::arrived(int index, Answer answer) {
    if (index < 0 || static_cast<std::size_t>(index) >= states_.size()) return;
    State& state = states_[static_cast<std::size_t>(index)];
    // Only an answer to a fetch frees a place in the line; one to a decode finds the state at
    // `Decoding` and leaves the line alone.
    if (state == State::Fetching) line_.ended(index);
    switch (answer) {
        case Answer::Failed:
            // A file that did come but cannot be decoded is fetched anew on the next try.
            state = State::Failed;
            break;
        case Answer::Fetched:
            state = State::Fetched;
            // If no mark in view uses it, the file stays at `Fetched` until `readyFor` finds one
            // that does.
            if (used_[static_cast<std::size_t>(index)]) decode(index);
            break;
        case Answer::Decoded:
            state = State::Decoded;
            break;
    }
}

std::pair<int, int> Atlases::countUpTo(int level) const {
    std::pair<int, int> count;
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (neededIn_[i] > level) continue;
        ++count.first;
        const State state = states_[i];
        // A failed file counts in the total but not as come: with two files needed by then, one
        // decoded and one failed, the result is {2, 1}.
        count.second += state == State::Fetched || state == State::Decoding || state == State::Decoded;
    }
    return count;
}

bool Atlases::anyFailed() const {
    return std::find(states_.begin(), states_.end(), State::Failed) != states_.end();
}

bool Atlases::anyOnTheWay() const {
    return std::any_of(states_.begin(), states_.end(),
                       [](State state) { return state == State::Fetching || state == State::Decoding; });
}

void Atlases::fetch(int index, Urgency urgency) {
    // `Fetching` also covers the wait in line. It is set before `add`, which may start the fetch
    // at once.
    states_[static_cast<std::size_t>(index)] = State::Fetching;
    line_.add(index, urgency);
}

void Atlases::decode(int index) {
    states_[static_cast<std::size_t>(index)] = State::Decoding;
    zoppel_decode_atlas(index);
}

}  // namespace zoppel
