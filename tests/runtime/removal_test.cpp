// Taking things off the stage in the middle of a tick or an event.

#include "on_a_stage.hpp"

namespace zoppel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A level that says when it is freed.
class Level final : public Clip {
public:
    Level(Stage& theStage, ClipDef def, bool& freed) : Clip(theStage, std::move(def)), freed_(freed) {}
    ~Level() override { freed_ = true; }

    int score = 0;

private:
    bool& freed_;
};

using Removing = OnAStage;

TEST_F(Removing, AClipInTheTickKeepsItFromRunningTheScriptOfTheFrameItEntered) {
    Clip* doomed = nullptr;
    place("remover", ClipDef("remover", 3).at(2, [&](Clip&) { stage.root().removeChild(*doomed); }));
    doomed = &place("doomed", ClipDef("doomed", 3).at(2, noting("doomed's frame 2")));
    // A tick listener may do the same to a clip that its own tick has moved on.
    Clip& unheard = place("unheard", ClipDef("unheard", 3).at(2, noting("unheard's frame 2")));
    stage.root().listen(EventType::Tick, [&](Event&) {
        stage.root().removeChild(unheard);
        stage.root().unlisten(EventType::Tick);
    });

    tick(3);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(stage.root().find("doomed"), nullptr);
    EXPECT_EQ(stage.root().find("unheard"), nullptr);
}

TEST_F(Removing, ItsOwnLevelLetsAScriptGoOnWithNothingFreedUnderIt) {
    bool freed = false;
    Level* level = nullptr;
    const auto ending = [&](Clip& action) {
        Clip& character = *action.parent()->asClip();
        stage.root().removeChild(*level);
        // All of it is gone from the stage but still there to be used until the tick is over.
        character.gotoAndStop("normal");  // Takes the action itself off, too.
        level->score += 100;
        note(std::string(action.name) + " of " + std::string(character.name) + " ended; removed " +
             (action.parent() ? "nothing" : "itself"));
        action.gotoAndPlay(1);
        EXPECT_FALSE(freed);
    };
    const ClipDef action = ClipDef("action", 3).at(1, noting("action's frame 1")).at(3, ending);
    level = &stage.root().add<Level>(
        "level", {},
        ClipDef("level").child("pemmi", ClipDef("pemmi", 2).still().label(1, "normal").child("act", action, 2)), freed);
    level->clip("pemmi").gotoAndStop(2);

    tick(2);
    EXPECT_THAT(log, ElementsAre("action's frame 1", "act of pemmi ended; removed itself"));
    EXPECT_TRUE(freed);
    EXPECT_EQ(stage.root().find("level"), nullptr);
    tick(5);
    EXPECT_EQ(log.size(), 2U);
}

TEST_F(Removing, ItsOwnScreenLetsAPressHandlerGoOn) {
    bool freed = false;
    Level& screen = stage.root().add<Level>("screen", {}, ClipDef("screen"), freed);
    Clip& button = screen.place("button", ClipDef("button").area({0, 0, 50, 50}));
    button.listen(EventType::Press, [&](Event& event) {
        stage.root().removeChild(screen);
        note("pressed " + std::string(event.targetName()));
        screen.score = 1;
        EXPECT_FALSE(freed);
    });
    stage.pointerDown({10, 10});
    EXPECT_TRUE(freed);
    EXPECT_THAT(log, ElementsAre("pressed button"));
    stage.pointerUp({10, 10});
    EXPECT_EQ(stage.nodeAt({10, 10}), nullptr);
}

TEST_F(Removing, AClipStopsItsTickListenersAndItsPlayingFromTheNextTickOn) {
    Clip& shown = place("shown", ClipDef("shown", 4).at(2, noting("frame 2")).at(3, noting("frame 3")));
    shown.listen(EventType::Tick, [this](Event&) { note("tick"); });
    tick();
    auto kept = stage.root().takeChild(shown);
    tick(2);
    EXPECT_THAT(log, ElementsAre("tick", "frame 2"));
    EXPECT_EQ(shown.currentFrame(), 2);
}

}  // namespace
}  // namespace zoppel::testing
