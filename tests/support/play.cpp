/*
 * Plays a headless game for the tests and checks it along the way. The playing helpers repeat one
 * cycle: find or make the next move, let the game tick, and look for loops that sound on too long.
 * A broken expectation is reported as a failure, while a state in which a helper cannot go on is
 * thrown through stop. Levels come and go as the game ticks, so the helpers ask the game for the
 * current one again in each round instead of keeping it.
 */
#include "support/play.hpp"

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "autoplay/mischief.hpp"
#include "runtime/pacer.hpp"

namespace zoppel::testing {
namespace {

// In ticks. Keeps waitUntil from running for ever when its condition never comes true.
constexpr int kLongestLevel = 7600;

void expectRoomForAFinger(HeadlessGame& game, Point at) {
    const Node* target = game.stage.nodeAt(at);
    if (!target) return ADD_FAILURE() << "nothing to press at " << at.x << ", " << at.y;
    // Some square of a finger's size that holds the spot has to belong to the target all over.
    const auto belongs = [&](Point centre) {
        // Seven by seven points across a square 47 wide, from -23.5 to 23.5. The bound of 24
        // leaves room for rounding in the steps, so the last row and column are not lost.
        for (double x = -23.5; x < 24; x += 47.0 / 6) {
            for (double y = -23.5; y < 24; y += 47.0 / 6) {
                const Point point = centre + Point{x, y};
                // The node has to be the very same one. A bubble or a neighbour that covers a
                // single point spoils the square, as does a point outside the wide area.
                if (!Stage::kWideArea.contains(point) || game.stage.nodeAt(point) != target) return false;
            }
        }
        return true;
    };
    // Tries the centred square first, then shifted ones, so that a spot near the edge of a large
    // target passes. No shift exceeds 23, less than half the width, so the spot itself stays
    // inside.
    for (const double x : {0, -12, 12, -23, 23}) {
        for (const double y : {0, -12, 12, -23, 23}) {
            if (belongs(at + Point{x, y})) return;
        }
    }
    ADD_FAILURE() << "no room for a finger on " << target->name << " at " << at.x << ", " << at.y;
}

void noteOpenedBubbles(const Level& level, std::map<const Node*, std::string>& open, std::vector<std::string>& wishes) {
    for (const auto& child : level.children()) {
        const auto* bubble = dynamic_cast<const Bubble*>(child.get());
        if (!bubble) continue;
        const std::string demand(bubble->isOpen() ? bubble->demand() : "");
        // Stores the present demand and compares it with the former one, where a closed bubble
        // counts as empty. A bubble that stays open is noted once, one that closes and opens again
        // with the same demand is noted twice, and a new demand in an open bubble is noted too.
        if (std::exchange(open[bubble], demand) != demand && !demand.empty()) wishes.push_back(demand);
    }
}

}  // namespace

void stop(const std::string& why) {
    // An exception leaves all the nested helpers at once, also those that return a value, where a
    // fatal gtest assertion could not be used.
    throw std::runtime_error(why);
}

Level& levelOf(const HeadlessGame& game) {
    Level* level = game.level();
    if (!level) stop("no level is shown, but the screen " + std::string(game.screenName()));
    return *level;
}

void expectNoLoopLeftOn(const HeadlessGame& game) {
    static std::set<std::string> told;  // Each fault once, not on every tick that it lasts.
    const Level* level = game.level();
    if (!level) return;
    for (const std::string& left : level->loopsLeftOn()) {
        if (told.insert(left).second) ADD_FAILURE() << "at tick " << game.ticks() << ", " << left;
    }
}

void playUntil(HeadlessGame& game, const std::function<bool()>& done) {
    // The condition is asked last, so it may rely on a level being shown. If it holds at the
    // start, nothing is played.
    while (game.level() && !game.game()->levelup && !done()) {
        playOn(game);
        expectNoLoopLeftOn(game);
    }
    if (!game.level() || !done()) stop("the level ended first, at tick " + std::to_string(game.ticks()));
}

void playUntilWish(HeadlessGame& game, std::string_view demand, std::string_view bubble) {
    playUntil(game, [&] { return levelOf(game).bubble(bubble).asksFor(demand); });
}

int ticksOnTheClock(const HeadlessGame& game) {
    return game.level()->clockStart() * kTicksPerSecond;
}

// Returns 0 if the condition holds already. When the longest time runs out it returns without a
// failure, so the caller has to check what it waited for.
int waitUntil(HeadlessGame& game, const std::function<bool()>& done) {
    const int start = game.ticks();
    while (!done() && game.ticks() - start < kLongestLevel) {
        game.tick();
        expectNoLoopLeftOn(game);
    }
    return game.ticks() - start;
}

void bring(HeadlessGame& game, std::string_view thing, std::string_view target) {
    game.tap(thing);
    game.tick();
    game.tap(target);
}

std::vector<std::string> noted(const HeadlessGame& game, std::string_view kind) {
    std::vector<std::string> found;
    for (const Happening& happening : game.happenings) {
        if (happening.kind == kind) found.push_back(happening.what);
    }
    return found;
}

void expectTheRewardOfTheTimeLeft(const HeadlessGame& game) {
    struct Band {
        int moreThan;  ///< Seconds left.
        double stars;
        int smiley;
    };
    // Ordered from the most seconds down, as the first match wins, and the bounds are exclusive.
    // With 31 seconds left there are 3 stars and a bonus of 310; with exactly 30 there are 2 stars
    // and 300; with 0 there is 1 star and no bonus.
    constexpr Band kBands[] = {{30, 3, 1}, {15, 2, 2}, {-1, 1, 3}};
    const Level& level = levelOf(game);
    const int seconds = level.secondsLeft();
    const Band& band =
        *std::find_if(std::begin(kBands), std::end(kBands), [&](const Band& b) { return seconds > b.moreThan; });
    EXPECT_EQ(level.levelUp.bonusScore.text, std::to_string(10 * std::max(seconds, 0))) << seconds << " seconds left";
    EXPECT_EQ(game.game()->star, band.stars) << seconds << " seconds left";
    EXPECT_EQ(level.levelUp.mySmiley.currentFrame(), band.smiley) << seconds << " seconds left";
}

std::vector<std::string> playCleanly(HeadlessGame& game) {
    std::vector<std::string> wishes;
    std::map<const Node*, std::string> open;
    for (; game.level() && !levelOf(game).levelUp.isAt("end"); game.tick()) {
        const Level& level = levelOf(game);
        expectNoLoopLeftOn(game);
        game.stage.draw();
        noteOpenedBubbles(level, open, wishes);
        const auto move = nextMove(game);
        if (!move) continue;

        const Clip* carried = level.dragObject();
        const int score = level.gameScore();
        // Asked only with empty hands, when the press is meant to take something; a carried thing
        // changes what lies under the pointer.
        if (!carried) expectRoomForAFinger(game, move->at);
        make(game, *move);
        // Rubbing may go on for several moves before it scores, so a single one is not judged.
        if (move->why == Move::Why::Rub) continue;
        // Either the score rose or something was picked up. Merely putting a thing down does not
        // count.
        const bool helped = level.gameScore() > score || (!carried && level.dragObject());
        if (helped) continue;
        ADD_FAILURE() << "a press at " << move->at.x << ", " << move->at.y << " did not help, with the guide on frame "
                      << level.hand.currentFrame() << " and the score at " << score;
        // Ends at the first useless press, which would otherwise be repeated and reported on tick
        // after tick.
        break;
    }
    if (game.level() && game.level()->levelUp.isAt("end")) expectTheRewardOfTheTimeLeft(game);
    return wishes;
}

void expectWinnableDespiteMischief(int level, int seeds) {
    for (auto seed = 1U; seed <= static_cast<unsigned>(seeds); ++seed) {
        // A new game for each seed, which also drives the mischief, so a failing run can be
        // repeated from the number in the message.
        HeadlessGame game({.seed = seed, .level = level});
        Mischief toddler(game, seed, Mischief::BackKey::Never);
        while (!game.game()->levelup) {
            toddler.playOn();
            expectNoLoopLeftOn(game);
        }
        // The loop ends when the level is over, won or not; this flag tells that it was won.
        if (!game.game()->isLevelUp) stop("the story could not be finished with the seed " + std::to_string(seed));
    }
}

void expectEveryLabelDraws(int level, const Names& characters) {
    const HeadlessGame scene({.level = level});
    for (const std::string_view character : characters) {
        for (const ClipDef::Label& label : levelOf(scene).clip(character).def().labels()) {
            // A fresh game for each label, so that no pose is affected by the one drawn before. It
            // is drawn without a tick, while the character still stands on that label.
            HeadlessGame game({.level = level});
            levelOf(game).clip(character).gotoAndStop(label.name);
            EXPECT_NO_THROW(game.stage.draw()) << character << " at " << label.name;
        }
    }
}

}  // namespace zoppel::testing
