// What is told to everyone on the stage: keys, the application's comings and goings, turns of the display; and the
// snapshot, which keeps a picture of a moment.

#include "on_a_stage.hpp"
#include "runtime/snapshot.hpp"

namespace zoppel::testing {
namespace {

using ::testing::ElementsAre;

using Announcing = OnAStage;

// Sends keys, comings and goings and turns of the display through a stage and checks whom they
// reach and what comes back. Listeners write to the fixture's log or set defaultPrevented, and the
// stage's call then returns whether the platform may go its own way. The last test compares draw
// lists before and after a scene changes, to show that a snapshot keeps the marks it took.
TEST_F(Announcing, ReachesEveryListenerOnTheStageParentsFirstAndOnlyThem) {
    Clip& screen = place("screen", ClipDef("screen"));
    Clip& button = screen.place("button", ClipDef("button"));
    // Built for the stage but placed under no parent, so no announcement may reach it, although it
    // listens like the others.
    Clip offStage(stage, ClipDef("offStage"));
    // The button listens before the screen, so an order with the screen first can only come from
    // the tree.
    for (Node* node : {static_cast<Node*>(&button), static_cast<Node*>(&screen), static_cast<Node*>(&offStage)}) {
        for (const EventType type : {EventType::KeyDown, EventType::Activate, EventType::Deactivate}) {
            // The node and the kind are captured by value, since both loop variables are gone when
            // the event comes.
            node->listen(type, [this, node, type](Event& event) {
                note(node->name + (type == EventType::KeyDown    ? event.key == Key::Back ? " back" : " key"
                                   : type == EventType::Activate ? " activate"
                                                                 : " deactivate"));
            });
        }
    }
    // Listeners heard the key but none prevented the default, so the platform may act on it.
    EXPECT_TRUE(stage.keyDown(Key::Back));
    stage.deactivate();
    stage.activate();
    EXPECT_THAT(log, ElementsAre("screen back", "button back", "screen deactivate", "button deactivate",
                                 "screen activate", "button activate"));
}

TEST_F(Announcing, LetsAListenerKeepThePlatformFromItsOwnWay) {
    place("game", ClipDef("game")).listen(EventType::KeyDown, [](Event& event) {
        // Only Back is claimed; for other keys the flag stays false and keyDown returns true.
        event.defaultPrevented = event.key == Key::Back;
    });
    EXPECT_FALSE(stage.keyDown(Key::Back));
    EXPECT_TRUE(stage.keyDown(Key::Other));

    place("host", ClipDef("host")).listen(EventType::OrientationChanging, [](Event& event) {
        event.defaultPrevented = event.turningTo == Orientation::Upright || event.turningTo == Orientation::UpsideDown;
    });
    EXPECT_FALSE(stage.orientationChanging(Orientation::Upright));
    EXPECT_TRUE(stage.orientationChanging(Orientation::RotatedRight));
}

TEST_F(Announcing, ASnapshotKeepsThePictureOfItsMoment) {
    // Each frame has a box of its own colour, red on 1 and green on 2, so the colours in a draw
    // list tell which frame was drawn.
    Clip& scene = place("scene", ClipDef("scene", 2)
                                     .still()
                                     .look(
                                         [](Canvas& canvas, const Clip&) {
                                             canvas.box({10, 10, 50, 50}, {0xff0000});
                                         },
                                         1)
                                     .look(
                                         [](Canvas& canvas, const Clip&) {
                                             canvas.box({0, 0, 5, 5}, {0x00ff00});
                                         },
                                         2));
    const auto colours = [](const DrawList& list) {
        std::vector<std::uint32_t> seen;
        for (const Mark& mark : list.marks) seen.push_back(mark.colour.rgb);
        return seen;
    };
    // Added after the scene, so it is drawn over it: green from the scene comes first, then the
    // snapshot's white ground and its red.
    Snapshot& snapshot = stage.root().add<Snapshot>("snapshot", {});
    // Has to come before the change of frame, or the snapshot would hold the green box.
    snapshot.capture(scene);
    scene.gotoAndStop(2);
    // On white: the scene as it was, and the scene as it is.
    EXPECT_THAT(colours(stage.draw()), ElementsAre(0x00ff00, 0xffffff, 0xff0000));
    // Hiding the scene takes away its own mark and leaves those in the snapshot.
    scene.hide();
    EXPECT_THAT(colours(stage.draw()), ElementsAre(0xffffff, 0xff0000));
}

}  // namespace
}  // namespace zoppel::testing
