/*
 * Records a short guided play of a level, makes it again, and turns it to and from text. record()
 * asks nextMove() for a move at each step, makes it and notes it with its tick; replay() makes the
 * noted presses at the same ticks in a fresh game. Both take checkpoints through one helper, which
 * digests the picture and the sounds and then empties the game's happenings, so that each covers
 * just the stretch since the one before. At any one tick the checkpoint comes before the presses,
 * and write() puts the lines in that order too.
 */
#include "autoplay/replay.hpp"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "autoplay/player.hpp"

namespace zoppel {
namespace {

// Start value and prime of the 64-bit FNV-1a hash. Recorded digests rest on them, so another value
// means recording the plays again.
constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;
/// Whoever plays the recording has a few ticks more than the last press, for what it sets going.
constexpr int kTicksAfterTheLast = 50;
/// A checkpoint so many ticks after each press catches the action that it set going.
constexpr int kTicksIntoAnAction = 12;
/// Before every third press the player dawdles so long, and the moods of whoever waits move on.
constexpr int kDawdle = 150;
constexpr int kDawdleEvery = 3;

// A running hash in which order counts. Callers cast whole numbers to 64 bits, since a plain int
// would fit the integer and the double overload equally well.
class Digest {
public:
    Digest& operator<<(std::uint64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash_ = (hash_ ^ ((value >> (8 * byte)) & 0xff)) * kFnvPrime;
        }
        return *this;
    }
    /// Tenths of a stage unit: finer than a pixel, coarser than the rounding of one build or another.
    Digest& operator<<(double value) { return *this << static_cast<std::uint64_t>(std::llround(value * 10)); }
    Digest& operator<<(std::string_view text) {
        for (const char c : text) hash_ = (hash_ ^ static_cast<unsigned char>(c)) * kFnvPrime;
        // The length closes the text, so that "ab" then "c" differs from "a" then "bc".
        return *this << std::uint64_t{text.size()};
    }
    [[nodiscard]] std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = kFnvOffset;
};

void press(HeadlessGame& game, const Press& what) {
    switch (what.kind) {
        case Press::Kind::Move:
            return game.stage.pointerMove(what.at);
        case Press::Kind::Down:
            return game.down(what.at);
        case Press::Kind::Up:
            return game.stage.pointerUp(what.at);
    }
}

Checkpoint checkpoint(HeadlessGame& game) {
    Checkpoint at{.tick = game.ticks(), .drawn = digestOf(game.stage.draw()), .heard = digestOf(game.happenings)};
    game.happenings.clear();
    return at;
}

const char* nameOf(Press::Kind kind) {
    switch (kind) {
        case Press::Kind::Move:
            return "move";
        case Press::Kind::Down:
            return "down";
        case Press::Kind::Up:
            return "up";
    }
    return "";
}

}  // namespace

std::uint64_t digestOf(const DrawList& list) {
    Digest digest;
    for (const Mark& mark : list.marks) {
        // The double overload keeps tenths, so the factor 10 makes it hundredths for alpha: 0.55
        // becomes 5.5 and is hashed as 55. The factor 100 below keeps thousandths of the matrix.
        digest << static_cast<std::uint64_t>(mark.kind) << std::uint64_t{mark.colour.rgb} << mark.colour.alpha * 10;
        if (mark.sprite) {
            digest << static_cast<std::uint64_t>(mark.sprite->atlas) << mark.sprite->source.x << mark.sprite->source.y
                   << mark.sprite->source.width << mark.sprite->source.height;
        }
        const Transform& t = mark.transform;
        digest << t.a * 100 << t.b * 100 << t.c * 100 << t.d * 100 << t.tx << t.ty << mark.width;
        for (const Point point : list.pointsOf(mark)) digest << point.x << point.y;
    }
    return digest.value();
}

std::uint64_t digestOf(const std::vector<Happening>& happenings) {
    Digest digest;
    for (const Happening& happening : happenings) {
        if (happening.kind != "play" && happening.kind != "stop") continue;
        digest << static_cast<std::uint64_t>(happening.tick) << happening.kind << happening.what;
    }
    return digest.value();
}

Replay record(int level, int presses, int every) {
    Replay made{.level = level};
    HeadlessGame game({.level = level});
    int madePresses = 0;
    // The press count at which the player has already dawdled; without it the same press would be
    // put off for ever.
    int dawdledBefore = -1;
    Ticks checkAt = -1;  // None.
    while (madePresses < presses && game.level() && !game.game()->levelup) {
        if (checkAt == game.ticks()) {
            made.checkpoints.push_back(checkpoint(game));
            checkAt = -1;
        }
        const auto move = nextMove(game);
        const bool aPress = move && move->why != Move::Why::Rub;
        // With 3 this holds at 2, 5 and 8 presses made, so before the third, sixth and ninth. The
        // loop then starts over, because the wait may have changed the next move.
        if (aPress && madePresses % kDawdleEvery == kDawdleEvery - 1 && dawdledBefore != madePresses) {
            dawdledBefore = madePresses;
            // The long wait jumps past the awaited tick, and the check at the top of the loop asks
            // for an equal one.
            checkAt = -1;
            game.tick(kDawdle);
            continue;
        }
        // With `every` at 4, checkpoints fall after 4 and 8 presses, just before the next. `every`
        // must not be 0.
        if (aPress && madePresses % every == 0 && madePresses > 0) {
            made.checkpoints.push_back(checkpoint(game));
        }
        if (move) {
            const bool byMouse = move->why == Move::Why::Rub || madePresses % 2 == 1;
            std::vector<Press> now;
            if (byMouse) now.push_back({game.ticks(), Press::Kind::Move, move->at});
            // A rub is noted as a bare move in each tick that wants it, and does not count as a
            // press.
            if (move->why != Move::Why::Rub) {
                now.push_back({game.ticks(), Press::Kind::Down, move->at});
                now.push_back({game.ticks(), Press::Kind::Up, move->at});
                ++madePresses;
                // A press that follows sooner moves this on, so of a quick series at most the last
                // gets such a checkpoint.
                checkAt = game.ticks() + kTicksIntoAnAction;
            }
            for (const Press& each : now) {
                press(game, each);
                made.presses.push_back(each);
            }
        }
        game.tick();
    }
    // The last checkpoint has to come after the last press, for write() puts out only presses that
    // a later checkpoint follows.
    game.tick(kTicksAfterTheLast);
    made.checkpoints.push_back(checkpoint(game));
    return made;
}

std::vector<Checkpoint> replay(const Replay& replay, const std::function<void(HeadlessGame&, std::size_t)>& seen) {
    HeadlessGame game({.level = replay.level});
    std::vector<Checkpoint> found;
    auto next = replay.presses.begin();
    for (const Checkpoint& wanted : replay.checkpoints) {
        // Presses of the checkpoint's own tick wait until it is taken, as they did in record().
        // `next` only moves forward, so the presses have to be in order of tick.
        while (game.ticks() < wanted.tick || (next != replay.presses.end() && next->tick < wanted.tick)) {
            for (; next != replay.presses.end() && next->tick == game.ticks(); ++next) press(game, *next);
            if (game.ticks() < wanted.tick) game.tick();
        }
        found.push_back(checkpoint(game));
        if (seen) seen(game, found.size());
    }
    return found;
}

std::string write(const Replay& replay) {
    std::ostringstream out;
    out << "# A short play of level " << replay.level << ", made by `make replays`: presses at ticks, and at each\n"
        << "# checkpoint the digests of what was drawn and of what was heard.\n"
        << "level " << replay.level << '\n';
    auto next = replay.presses.begin();
    for (const Checkpoint& at : replay.checkpoints) {
        for (; next != replay.presses.end() && next->tick < at.tick; ++next) {
            out << next->tick << ' ' << nameOf(next->kind) << ' ' << next->at.x << ' ' << next->at.y << '\n';
        }
        out << at.tick << " check " << std::hex << at.drawn << ' ' << at.heard << std::dec << '\n';
    }
    return out.str();
}

Replay readReplay(const std::string& text) {
    Replay read;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string first;
        std::string kind;
        words >> first;
        if (first == "level") {
            words >> read.level;
            continue;
        }
        const Ticks tick = std::stol(first);
        words >> kind;
        if (kind == "check") {
            Checkpoint at{.tick = tick};
            words >> std::hex >> at.drawn >> at.heard;
            read.checkpoints.push_back(at);
            continue;
        }
        Press made{.tick = tick};
        words >> made.at.x >> made.at.y;
        if (kind == "move")
            made.kind = Press::Kind::Move;
        else if (kind == "down")
            made.kind = Press::Kind::Down;
        else if (kind == "up")
            made.kind = Press::Kind::Up;
        else
            throw std::runtime_error("not a line of a replay: " + line);
        read.presses.push_back(made);
    }
    // Replaying goes from checkpoint to checkpoint, so without one no press would be made and a
    // comparison would pass on nothing.
    if (read.checkpoints.empty()) throw std::runtime_error("a replay with no checkpoint");
    return read;
}

std::filesystem::path replayFile(int level) {
    return std::filesystem::path(ZOPPEL_REPLAYS) / ("level" + std::to_string(level) + ".replay");
}

std::filesystem::path replayPictures() {
    return ZOPPEL_REPLAY_PICTURES;
}

}  // namespace zoppel
