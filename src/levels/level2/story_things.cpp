// The things in the kitchen that move the story on by themselves.

#include "levels/level2/acting.hpp"
#include "levels/level2/layout.hpp"
#include "levels/level2/story.hpp"

namespace zoppel::level2 {
namespace {

/// Sends the clip that holds the action to one of its frames.
Cue holderTo(int frame) {
    return [frame](Level&, Clip& action) { action.ancestor<Clip>()->gotoAndStop(frame); };
}

}  // namespace

/// The water boils on frame 1; then "leaf", "strawberry", which turns into "tea"; frame 6, looked into; 7, poured out.
ClipDef pot() {
    ClipDef strawberryStewing = Action("boilingwate_Sberycopy_801").end(5, become("tea"));
    const Rect area = Rect::around({0, 2}, 76, 54);
    return ClipDef("bowl", 7)
        .still()
        .label(1, "water")
        .label(2, "blank")
        .label(3, "leaf")
        .label(4, "strawberry")
        .label(5, "tea")
        .child(Node::kUnnamed, std::move(strawberryStewing), 4)
        .look([](Canvas& canvas, const Clip& pot) {
            const bool justIn = pot.currentFrame() == 4;
            drawPot(canvas, {}, potContents(pot.currentFrame()), 0,
                    justIn ? std::min(1.0, pot.ticksOnFrame() / 5.0) : 1);
        })
        .area(area, 1)
        .area(area, {3, 6});
}

ClipDef steam() {
    ClipDef def = Action("Mc_smoke_803").end(1).at(13, send("bread", 3), send("pemmi1", "smell")).end(46);
    return def.look([](Canvas& canvas, const Clip& steam) { drawSteam(canvas, steam.currentFrame()); }, {2, 46});
}

/// Frame 1: the cube beside the pot; 2: stirred a little; 3: an ant comes for it; 4: she carries it away.
ClipDef sugarCube() {
    ClipDef antAtTheSugar = Action("antwithsugar_789").end(45, holderTo(4));
    antAtTheSugar.look([](Canvas& canvas, const Clip& ant) { drawAntComing(canvas, ant.currentFrame()); });
    ClipDef antWithTheSugar = Action("antwithsugarwalk_790").at(10, send("pemmi2", "anttalk")).end(25);
    antWithTheSugar.look([](Canvas& canvas, const Clip& ant) { drawAntLeaving(canvas, ant.currentFrame()); });
    return ClipDef("scube", 5)
        .still()
        .label(5, "blank")
        .look([](Canvas& canvas, const Clip&) { drawSugarCube(canvas, {}, false); }, 1)
        .look([](Canvas& canvas, const Clip&) { drawSugarCube(canvas, {}, true); }, 2)
        .child(Node::kUnnamed, std::move(antAtTheSugar), 3)
        .child(Node::kUnnamed, std::move(antWithTheSugar), 4);
}

}  // namespace zoppel::level2
