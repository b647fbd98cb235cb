#include <cctype>
#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>

#include "autoplay/player.hpp"
#include "contact_sheet.hpp"
#include "levels/common/bubble.hpp"

namespace zoppel {
namespace {

constexpr Grid kStrips{.columns = 6, .rows = 5, .cell = {222, 176}};
constexpr int kTicksToLook = 8;

/// A stretch of the film during which one character stands at one label.
struct Take {
    std::string character;
    std::string label;
    Ticks since = 0;  ///< The stage's tick when it began.
    bool hasAction = false;
    std::vector<DrawList> frames;
    /// The first frame and the one past the last in which she is there; the strip leaves out the while after she
    /// has left, or before she comes.
    std::size_t from = 0;
    std::size_t to = 0;
    /// Around all that the character drew, her balloons and thoughts, and whom she spoke to, with their answers.
    std::optional<Rect> box;
    std::set<const Clip*> spokenTo;
    /// The balloons and bubbles that were up while she was there: none is left cut by the frame's edge, and a
    /// balloon comes into the frame with whoever says it and to whom, so that words are never seen without them.
    struct Words {
        Rect box;
        std::optional<Rect> speaker;
    };
    std::vector<Words> said;
};

bool isCharacter(const Clip& clip) {
    const auto& labels = clip.def().labels();
    return std::any_of(labels.begin(), labels.end(),
                       [](const ClipDef::Label& label) { return label.name == "normal" || label.name == "blank"; }) &&
           clip.name != "hint";
}

std::vector<Clip*> charactersOf(const Level& level) {
    std::vector<Clip*> characters;
    for (const auto& child : level.children()) {
        if (Clip* clip = child->asClip(); clip && isCharacter(*clip)) characters.push_back(clip);
    }
    return characters;
}

/// Around all that a node draws just now within the wide stage, if anything.
std::optional<Rect> drawnBox(const HeadlessGame& game, const Node& node) {
    DrawList alone;
    Canvas canvas(game.stage.art, alone, game.stage.ticks());
    node.render(canvas);
    std::optional<Rect> drawn;
    for (const Mark& mark : alone.marks) {
        Rect box;
        if (mark.sprite) {
            box = mark.transform.around(mark.sprite->extent);
        } else if (mark.pointCount > 0) {
            box = Rect{alone.points[mark.firstPoint].x, alone.points[mark.firstPoint].y, 0, 0};
            for (std::size_t i = mark.firstPoint; i < mark.firstPoint + mark.pointCount; ++i) {
                box = box.joined(Rect{alone.points[i].x, alone.points[i].y, 0, 0});
            }
            box = box.grown(mark.width / 2);
        } else {
            continue;
        }
        if (box.meets(Stage::kWideArea)) drawn = box.joined(drawn);
    }
    return drawn;
}

using Drawn = std::map<const Clip*, Rect>;

Drawn everybodyDrawn(const HeadlessGame& game) {
    Drawn drawn;
    for (const Clip* character : charactersOf(*game.level())) {
        if (const auto box = drawnBox(game, *character)) drawn[character] = *box;
    }
    return drawn;
}

/// Whom a character speaks to: whoever her words name, or else whoever stands nearest, if anyone stands near.
std::vector<const Clip*> addressees(std::string_view words, const Clip& speaker, const Drawn& drawnNow) {
    // Her words in small letters, each between spaces.
    std::string named = " ";
    for (const unsigned char letter : words)
        named += std::isalpha(letter) ? static_cast<char>(std::tolower(letter)) : ' ';
    named += ' ';
    const Rect& own = drawnNow.at(&speaker);
    std::vector<const Clip*> found;
    const Clip* nearest = nullptr;
    double least = 0;
    for (const auto& [other, box] : drawnNow) {
        if (other == &speaker) continue;
        std::string name(other->name);
        std::erase_if(name, [](char letter) { return std::isdigit(static_cast<unsigned char>(letter)); });
        if (!name.empty() && named.find(" " + name + " ") != std::string::npos) found.push_back(other);
        const double gap = std::max({box.x - own.right(), own.x - box.right(), 0.0});
        if (!nearest || gap < least) nearest = other, least = gap;
    }
    constexpr double kNear = 120;
    if (found.empty() && nearest && least <= kNear) found.push_back(nearest);
    return found;
}

/// Who says the words, and to whom: of those whose drawing holds the balloon's mouth, the one it stands most nearly
/// above, with those she speaks to. The framed character's own words bring no one: whom she speaks to is found as
/// she says it.
std::optional<Rect> speakersOf(const Speech::Shown& balloon, const Clip& framed, const Drawn& drawnNow) {
    const Clip* speaker = nullptr;
    const auto off = [&](const Clip* who) { return std::abs(drawnNow.at(who).centre().x - balloon.mouth.x); };
    for (const auto& [other, box] : drawnNow) {
        if (box.contains(balloon.mouth) && (!speaker || off(other) < off(speaker))) speaker = other;
    }
    if (!speaker || speaker == &framed) return std::nullopt;
    Rect both = drawnNow.at(speaker);
    for (const Clip* other : addressees(balloon.words, *speaker, drawnNow)) both = both.joined(drawnNow.at(other));
    return both;
}

void film(HeadlessGame& game, const Clip& character, const Drawn& drawnNow, Take& take) {
    constexpr std::size_t kLongestTake = 130;
    if (take.frames.size() >= kLongestTake) return;
    take.frames.push_back(game.stage.draw());
    take.hasAction = take.hasAction || character.find(Node::kUnnamed);

    const auto own = drawnNow.find(&character);
    if (own == drawnNow.end()) return;
    const Rect drawn = own->second;
    if (!take.box) take.from = take.frames.size() - 1;
    take.to = take.frames.size();
    take.box = drawn.joined(take.box);
    // Whom she speaks to belongs in the frame, found as her words come up in this take. A line said as the take
    // begins may come up a tick before its label.
    const Level& level = *game.level();
    for (const Speech::Shown& balloon : level.speech.shown()) {
        if (!drawn.contains(balloon.mouth) || balloon.since + 1 < std::max(take.since, game.stage.ticks())) continue;
        for (const Clip* other : addressees(balloon.words, character, drawnNow)) take.spokenTo.insert(other);
    }
    for (const Clip* other : take.spokenTo) {
        if (const auto box = drawnNow.find(other); box != drawnNow.end()) take.box = box->second.joined(take.box);
    }
    // Whoever stands in front of or behind her is seen whole from head to foot, so that a listener's face is not cut
    // by the frame's edge; the frame grows no wider for it.
    for (const auto& [other, box] : drawnNow) {
        const double left = std::max(box.x, drawn.x);
        const double right = std::min(box.right(), drawn.right());
        if (other == &character || !box.meets(drawn) || right <= left) continue;
        take.box = Rect{left, box.y, right - left, box.height}.joined(take.box);
    }
    // And the words and thoughts of whoever is framed, hers and the answers: a balloon whose tail, or a bubble whose
    // cloud or puffs, reach into the frame is seen whole.
    const auto heard = [&take](const Rect& words, const std::optional<Rect>& speaker = std::nullopt) {
        const auto known = std::find_if(take.said.begin(), take.said.end(),
                                        [&words](const Take::Words& other) { return other.box == words; });
        if (known == take.said.end()) return take.said.push_back({words, speaker});
        if (speaker) known->speaker = speaker->joined(known->speaker);
    };
    for (const Speech::Shown& balloon : level.speech.shown()) {
        if (take.box->contains(balloon.mouth)) take.box = balloon.box.joined(take.box);
        heard(balloon.box, speakersOf(balloon, character, drawnNow));
    }
    for (const auto& child : level.children()) {
        if (!child->visible || !dynamic_cast<const Bubble*>(child.get())) continue;
        if (const auto bubble = drawnBox(game, *child)) {
            if (bubble->meets(*take.box)) take.box = bubble->joined(take.box);
            heard(*bubble);
        }
    }
}

/// Plays the level at a child's pace, and calls `watch` before every tick, with the move that is about to be made.
void playThrough(HeadlessGame& game, const std::function<void(bool moving)>& watch) {
    int looked = 0;
    while (game.level() && !game.game()->levelup) {
        const auto move = nextMove(game);
        // A finger that has rubbed lifts once the rub is done, as a child's does.
        if (game.stage.fingerDown() && !(move && move->why == Move::Why::Rub)) game.up(game.stage.pointer());
        looked = move ? looked + 1 : 0;
        const bool moving = looked >= kTicksToLook;
        watch(moving);
        if (move && (moving || move->why == Move::Why::Rub)) {
            make(game, *move);
            if (moving) looked = 0;
            watch(false);
        }
        game.tick();
    }
}

std::vector<Take> filmStory(int number) {
    HeadlessGame game({.level = number});
    std::vector<Take> takes;
    std::map<const Clip*, std::pair<std::size_t, Ticks>> running;  // The take, and the tick that it last filmed.
    playThrough(game, [&](bool) {
        const Drawn drawnNow = everybodyDrawn(game);
        for (const Clip* character : charactersOf(*game.level())) {
            const auto known = running.find(character);
            if (known == running.end() || takes[known->second.first].label != character->currentLabel()) {
                running[character] = {takes.size(), -1};
                takes.push_back({character->name, std::string(character->currentLabel()), game.stage.ticks()});
            }
            auto& [take, tick] = running[character];
            if (std::exchange(tick, game.ticks()) != game.ticks()) film(game, *character, drawnNow, takes[take]);
        }
    });
    return takes;
}

/// For a label that the story, well played, never comes to.
Take filmAlone(int number, const std::string& name, std::string_view label) {
    HeadlessGame game({.level = number});
    Clip& character = game.level()->clip(name);
    character.gotoAndStop(label);
    Take take{name, std::string(label), game.stage.ticks()};
    for (; take.frames.size() < 30 && character.isAt(label); game.tick())
        film(game, character, everybodyDrawn(game), take);
    return take;
}

void addStrip(const Take& take, int cellCount, std::vector<Cell>& cells) {
    const auto viewOf = [](const Rect& box) {
        // At the most, the view takes in as much of the stage as the cell's shape lets it.
        constexpr double kWidest =
            std::min(Stage::kTallArea.width / kStrips.cell.x, Stage::kTallArea.height / kStrips.cell.y);
        const double zoom = std::clamp(std::max(box.width / kStrips.cell.x, box.height / kStrips.cell.y), 1.1, kWidest);
        Rect view = Rect::around(box.centre(), kStrips.cell.x * zoom, kStrips.cell.y * zoom);
        view.x = std::clamp(view.x, 0.0, Stage::kTallArea.width - view.width);
        view.y = std::clamp(view.y, 0.0, Stage::kTallArea.height - view.height);
        return view;
    };
    Rect box = take.box.value_or(Stage::kWideArea).grown(14);
    Rect view = viewOf(box);
    // Whatever else was said or thought that the view would cut takes it a little wider, with whoever said it and to
    // whom, a few times at the most.
    for (int widened = 0; widened < 3; ++widened) {
        Rect wider = box;
        for (const Take::Words& words : take.said) {
            if (words.box.meets(view)) wider = words.box.grown(4).joined(words.speaker).joined(wider);
        }
        if (wider == box) break;
        box = wider;
        view = viewOf(box);
    }
    const std::size_t first = take.box ? take.from : 0;
    const std::size_t count = (take.box ? take.to : take.frames.size()) - first;
    for (int i = 0; i < cellCount; ++i) {
        const std::size_t frame = first + (count - 1) * i / (cellCount - 1);
        const std::string title = i == 0 ? take.character + " " + take.label + "  " : "";
        cells.push_back({take.frames[frame], view, title + std::to_string(frame + 1)});
    }
}

}  // namespace

void writeWishes(int level, const std::string& prefix) {
    HeadlessGame game({.level = level});
    std::vector<Cell> cells;
    playThrough(game, [&](bool moving) {
        if (moving) cells.push_back({game.stage.draw(), Stage::kWideArea, "press " + std::to_string(cells.size() + 1)});
    });
    game.tick(20);
    cells.push_back({game.stage.draw(), Stage::kWideArea, "the end"});
    writeSheets(cells, {.columns = 3, .rows = 3, .cell = {480, 288}}, prefix);
}

void writeScene(int level, int press, const std::string& file) {
    HeadlessGame game({.level = level});
    int presses = 0;
    bool written = false;
    playThrough(game, [&](bool moving) {
        if (moving && ++presses == press && !written) written = game.shoot(file);
    });
    if (!written) throw std::runtime_error("level " + std::to_string(level) + " has no press " + std::to_string(press));
    std::cout << file << '\n';
}

void writeActions(int level, const std::string& prefix, const std::string& character, const std::string& label) {
    const std::vector<Take> takes = filmStory(level);
    std::vector<Cell> cells;
    if (character.empty()) {
        for (const Take& take : takes) {
            if (take.hasAction) addStrip(take, kStrips.columns, cells);
        }
        return writeSheets(cells, kStrips, prefix);
    }

    const HeadlessGame game({.level = level});
    const Clip& clip = game.level()->clip(character);
    const int cellCount = kStrips.columns * (label.empty() ? 1 : 3);
    const int onlyFrame = label.empty() ? 0 : clip.frameOf(label);
    for (const ClipDef::Label& known : clip.def().labels()) {
        if (onlyFrame != 0 ? known.name != label : known.name == "blank") continue;
        const auto take = std::find_if(takes.begin(), takes.end(), [&](const Take& filmed) {
            return filmed.character == character && filmed.label == known.name;
        });
        addStrip(take != takes.end() ? *take : filmAlone(level, character, known.name), cellCount, cells);
    }
    writeSheets(cells, kStrips, prefix);
}

}  // namespace zoppel
