#include "autoplay/player.hpp"

namespace zoppel {
namespace {

/// What the picture of a wish tells a child where the guide does not.
struct Picture {
    int level;
    std::string_view bubble = "hint";
    std::string_view demand;
    std::string_view carrying;  ///< Nothing, for the press that takes the thing.
    std::string_view press;
    bool rub = false;
};

constexpr Picture kPictures[] = {
    // Once Mom has her spoon, the guide rests until something new happens; the bubble still shows what to do.
    {.level = 2, .demand = "h_magnifier", .press = "magnifier"},
    {.level = 2, .demand = "h_ant", .press = "pickant"},
    {.level = 2, .demand = "h_pemmi1", .press = "pemmi2.pemmihit"},

    {.level = 3, .demand = "h_tissue", .press = "tissue"},
    {.level = 3, .demand = "h_move", .carrying = "Dtissue", .press = "pemmi2.pemmihit", .rub = true},

    // In the party the guide points at every step.
};

/// The score: pressing it takes nothing, and nothing is ever wanted there.
constexpr Point kNowhere{92, 29};

std::optional<Move> moveInLevel(const HeadlessGame& game, const Level& level) {
    if (level.levelUp.isAt("end")) return Move{game.centreOf("levelUp.scoreBox.btnNext"), Move::Why::Button};
    if (level.game.levelup) return std::nullopt;
    const Clip* carried = level.dragObject();
    const Picture* picture = nullptr;
    for (const Picture& row : kPictures) {
        if (row.level != level.game.currentLevel || (carried ? carried->name : "") != row.carrying) continue;
        if (!level.bubble(row.bubble).asksFor(row.demand)) continue;
        if (level.clip(row.press).bounds()) picture = &row;
    }
    // Where the bubble shows a rub, the finger rubs: over the spot that the guide shows, if it shows one.
    const bool rub = picture && picture->rub;
    if (level.hand.find("tip")) return Move{game.centreOf("hand.tip"), rub ? Move::Why::Rub : Move::Why::Guide};
    if (picture) return Move{game.centreOf(picture->press), rub ? Move::Why::Rub : Move::Why::Picture};
    // A bubble that is still opening may ask for what is in hand: she waits to see.
    if (carried && level.hint.visible && !level.hint.isAt("end")) return std::nullopt;
    if (carried) return Move{kNowhere, Move::Why::PutBack};
    return std::nullopt;
}

}  // namespace

std::optional<Move> nextMove(const HeadlessGame& game) {
    if (const Level* level = game.level()) return moveInLevel(game, *level);
    for (const char* button :
         {"bar.bar.start2", "BtnPlay", "BtnBack", "btnStart", "btnPlay", "exitpopup.btnNo", "btnPlayAgain"}) {
        if (game.screen().find(button)) return Move{game.centreOf(button), Move::Why::Button};
    }
    return std::nullopt;
}

void make(HeadlessGame& game, const Move& move) {
    if (move.why != Move::Why::Rub) return game.tap(move.at);
    // A finger that rubs: it comes down on the spot, and slides to and fro there.
    if (!game.stage.fingerDown()) game.down(move.at);
    game.move(move.at + Point{game.ticks() % 2 == 0 ? 12 : -12, 0});
}

void playOn(HeadlessGame& game) {
    if (const auto move = nextMove(game)) make(game, *move);
    game.tick();
}

bool finishLevel(HeadlessGame& game) {
    while (game.level() || game.game()->Paused) {
        if (game.level() && game.level()->levelUp.isAt("end")) return true;
        playOn(game);
    }
    return false;
}

}  // namespace zoppel
