#include "autoplay/mischief.hpp"

#include "autoplay/player.hpp"

namespace zoppel {

void Mischief::playOn() {
    // The clock runs, so there is more sense than nonsense; but nonsense comes in bursts, with no tick in between.
    if (random_.fraction() < 0.08) {
        for (std::size_t burst = 1 + random_.below(5); burst > 0; --burst) misbehave();
    } else if (random_.fraction() < 0.6 && (sense_ == Sense::Often || !game_.level())) {
        if (const auto move = nextMove(game_)) {
            make(game_, *move);
            ++events_;
        }
    }
    game_.tick();
    game_.stage.draw();
    game_.happenings.clear();
}

/// Most often on a thing, since that is where presses do something.
Point Mischief::somewhere() {
    const auto& things = game_.screen().children();
    Rect box = game_.stage.visibleArea;
    for (int tries = random_.fraction() < 0.8 ? 4 : 0; tries > 0; --tries) {
        const auto thing = things[random_.below(things.size())]->bounds();
        if (!thing || !thing->meets(box)) continue;
        box = *thing;
        break;
    }
    return {box.x + box.width * random_.fraction(), box.y + box.height * random_.fraction()};
}

void Mischief::misbehave() {
    ++events_;
    Stage& stage = game_.stage;
    const double roll = random_.fraction();
    if (roll < 0.45) return game_.tap(somewhere());
    if (roll < 0.55) return game_.down(somewhere());
    if (roll < 0.60) return stage.pointerUp(somewhere());
    if (roll < 0.955) return stage.pointerMove(somewhere());
    if (roll < 0.96) {
        constexpr Orientation kTurns[] = {Orientation::RotatedLeft, Orientation::RotatedRight, Orientation::Upright,
                                          Orientation::UpsideDown};
        return game_.turn(kTurns[random_.below(4)]);
    }
    if (roll < 0.975) return stage.activate();
    if (roll < 0.998) {
        stage.deactivate();
        // The clips play on beneath the pause screen.
        if (game_.game() && game_.game()->Paused) game_.tick(static_cast<int>(random_.below(80)));
        return;
    }
    if (backKey_ == BackKey::Sometimes) stage.keyDown(Key::Back);
}

}  // namespace zoppel
