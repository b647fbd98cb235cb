/*
 * Turns one line of text into an action on the game and one JSON object. `answer` splits off the
 * verb, carryOut offers it to `pointing` first and then tries the other commands, and a BadCommand
 * thrown on the way becomes the reply's "error". A good command is answered with the tick and the
 * happenings gathered since they were last taken; `state` adds a description of the screen and the
 * named nodes on it.
 */
#include "driver.hpp"

#include <nlohmann/json.hpp>
#include <sstream>

namespace zoppel {
namespace {

using Json = nlohmann::ordered_json;

// Not a std::exception, so `answer` catches just these, and other exceptions go on to its caller.
struct BadCommand {
    std::string why;
};

/// Reads a command's arguments; there must be no others.
template <class... Arguments>
void read(std::istream& in, const char* usage, Arguments&... arguments) {
    // The fold stops at the first argument that cannot be read, and is true when there are none.
    // Then the leftover test alone decides: `tick 3 4` leaves "4" and `tick 3.5` leaves ".5", and
    // both are refused.
    const bool complete = (static_cast<bool>(in >> arguments) && ...);
    if (std::string rest; !complete || in >> rest) throw BadCommand{std::string("usage: ") + usage};
}

/// `down`, `up` and `move`, at a point of the stage or, after `screen`, at a pixel of the display. False for any other.
bool pointing(HeadlessGame& game, const std::string& verb, std::istream& in) {
    std::string action = verb;
    const bool inPixels = verb == "screen";
    // If nothing follows `screen`, the failed read leaves `action` as "screen", which is not in
    // the list and gets the usage message.
    if (inPixels) in >> action;
    if (!among({"down", "up", "move"}, action)) {
        if (inPixels) throw BadCommand{"usage: screen down|up|move X Y"};
        return false;
    }
    Point point;
    read(in, "[screen] down|up|move X Y", point.x, point.y);
    // From here on a pixel is a point of the stage like any other, so the three actions need no
    // second form.
    if (inPixels) point = game.onStage(point);
    if (action == "down") game.down(point);
    if (action == "up") game.up(point);
    if (action == "move") game.move(point);
    return true;
}

void carryOut(HeadlessGame& game, const std::string& verb, std::istream& in) {
    // For a verb that is not its own, `pointing` returns before it reads from the stream, so the
    // arguments are still there for the branches below.
    if (pointing(game, verb, in)) return;
    if (verb == "tick") {
        int ticks = 0;
        read(in, "tick N", ticks);
        if (ticks < 0) throw BadCommand{"time does not run backwards"};
        return game.tick(ticks);
    }
    if (verb == "shot") {
        std::string file;
        // Takes the rest of the line, so a file name may hold spaces; those before it are skipped.
        if (!std::getline(in >> std::ws, file)) throw BadCommand{"usage: shot FILE"};
        // The system would end the name at the first NUL, and write elsewhere than was asked.
        if (file.find('\0') != std::string::npos) throw BadCommand{"a file name holds no NUL byte"};
        const Picture picture = game.picture();
        if (const auto trouble = picture.trouble()) throw BadCommand{"cannot draw the display: " + *trouble};
        if (!picture.writePng(file)) throw BadCommand{"cannot write " + file};
        return;
    }

    // Unknown verbs are refused before the arguments are looked at. The four that remain take
    // none, which the bare `read` enforces. `state` does nothing more here, as `answer` adds its
    // part.
    if (!among({"back", "deactivate", "activate", "state"}, verb)) throw BadCommand{"unknown command: " + verb};
    read(in, verb.c_str());
    // Until the game takes the back key, it does what it does on a phone: it leaves the application.
    if (verb == "back" && game.stage.keyDown(Key::Back)) game.stage.device.exit();
    if (verb == "deactivate") game.stage.deactivate();
    if (verb == "activate") game.stage.activate();
}

// Before the game runs this is an empty object, not null.
Json describe(const Game* game) {
    if (!game) return Json::object();
    return {{"currentLevel", game->currentLevel}, {"star", game->star},
            {"starCount", game->starCount},       {"totalScore1", game->totalScore1},
            {"totalScore2", game->totalScore2},   {"totalScore3", game->totalScore3},
            {"totalScore4", game->totalScore4},   {"finalScore", game->finalScore},
            {"levelup", game->levelup},           {"babyHappy", game->babyHappy},
            {"isLevelUp", game->isLevelUp},       {"Paused", game->Paused},
            {"musicOff", game->musicOff},         {"soundOff", game->soundOff}};
}

// `visible` comes from the caller because it takes the ancestors into account, which the node's
// own flag does not. A node that is no clip reports frame 1, and one without bounds has a null
// box.
Json describe(Node& node, bool visible) {
    const Clip* clip = node.asClip();
    Json object{{"frame", clip ? clip->currentFrame() : 1}};
    if (clip && !clip->currentLabel().empty()) object["label"] = clip->currentLabel();
    object["visible"] = visible;
    const auto box = node.bounds();
    object["box"] = box ? Json{box->x, box->y, box->width, box->height} : Json();
    if (const auto* field = dynamic_cast<const TextField*>(&node)) object["text"] = field->text;
    return object;
}

void describeChildren(const Node& parent, const std::string& prefix, bool visible, Json& objects) {
    for (const auto& child : parent.children()) {
        // Unnamed nodes are left out, but the walk goes on through them with the prefix unchanged:
        // `b` inside an unnamed node inside `a` is listed as "a.b". If two nodes come to the same
        // path, the later one replaces the earlier.
        const bool named = child->name != Node::kUnnamed;
        const bool seen = visible && child->visible;
        if (named) objects[prefix + child->name] = describe(*child, seen);
        describeChildren(*child, named ? prefix + child->name + "." : prefix, seen, objects);
    }
}

void addState(const HeadlessGame& game, Json& reply) {
    reply["screen"] = game.screenName();
    reply["game"] = describe(game.game());
    const Rect& view = game.stage.visibleArea;
    reply["view"] = Json{view.x, view.y, view.width, view.height};
    reply["pointer"] = game.stage.pointerShown;
    reply["sounding"] = game.audio.sounding();
    // The assignment yields the new object inside the reply, and the walk fills it in place.
    describeChildren(game.screen(), "", true, reply["objects"] = Json::object());
}

Json takeEvents(HeadlessGame& game) {
    Json events = Json::array();
    // Taking the list empties it, so an event is told once. After a bad command it is not taken,
    // and what has gathered waits for the next good one.
    for (const Happening& event : std::exchange(game.happenings, {})) {
        // The kind serves as the key, as in {"tick": 5, "press": "btnStart"}; an exit has nothing
        // to name and carries true.
        events.push_back({{"tick", event.tick}, {event.kind, event.kind == "exit" ? Json(true) : Json(event.what)}});
    }
    return events;
}

}  // namespace

std::string answer(HeadlessGame& game, const std::string& command) {
    std::istringstream in(command);
    std::string verb;
    in >> verb;

    Json reply;
    try {
        carryOut(game, verb, in);
        reply = {{"tick", game.ticks()}, {"events", takeEvents(game)}};
        if (verb == "state") addState(game, reply);
    } catch (const BadCommand& bad) {
        reply = {{"error", bad.why}};
    }
    // An indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8, as an echoed
    // command may hold, are replaced; by default dump would throw on them.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zoppel
