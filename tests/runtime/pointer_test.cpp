// Presses and the pointer: where they land, what they hit and how they bubble.

#include "on_a_stage.hpp"

namespace zoppel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;

// Moves and presses a pointer on a small tree of nodes and reads from the log who heard what, and
// in which order. hearAll gives each of the four nodes a listener for these kinds, unless a test
// has set its own there first. Later tests ask the nodes and the stage directly: hit tests look at
// boxes alone, while nodeAt also minds visibility, press areas and the mouse settings.
constexpr EventType kBubbling[] = {EventType::Press, EventType::Release, EventType::Click,
                                   EventType::Move,  EventType::Out,     EventType::RollOver};

std::string nameOf(EventType type) {
    switch (type) {
        case EventType::Press:
            return "press";
        case EventType::Release:
            return "release";
        case EventType::Click:
            return "click";
        case EventType::Move:
            return "move";
        case EventType::Out:
            return "out";
        case EventType::RollOver:
            return "roll over";
        // hearAll never gets here, as each kind in kBubbling has a name above.
        default:
            return "other";
    }
}

/// A screen with a panel at (100, 100) that holds two buttons side by side, each 50 wide and 40 high.
class Pointing : public OnAStage {
protected:
    // Each node is placed in one made before it, so the members must stay declared in this order.
    // On the stage the left button covers x from 100 to 150 and the right one from 150 to 200,
    // both y from 100 to 140.
    Pointing()
        : screen(place("screen", ClipDef("screen"))),
          panel(screen.place("panel", ClipDef("panel"), {100, 100})),
          left(panel.place("left", ClipDef("button").area({0, 0, 50, 40}))),
          right(panel.place("right", ClipDef("button").area({0, 0, 50, 40}), {50, 0})) {}

    /// Every node notes every event of those kinds that it hears, with the event's target.
    /// Hears every bubbling event at every node that does not listen to it for a test of its own.
    void hearAll() {
        for (Node* node : {&screen, &panel, &left, &right}) {
            for (EventType type : kBubbling) {
                // Keeps a listener that is already there, so a test's own has to be set before
                // hearAll.
                node->listenOnce(type, [this, node, type](Event& event) {
                    note(nameOf(type) + " " + std::string(event.targetName()) + " at " + node->name);
                });
            }
        }
    }

    Clip& screen;
    Clip& panel;
    Clip& left;
    Clip& right;
};

TEST_F(Pointing, EventsBubbleFromTheNodeUnderThePointer) {
    hearAll();
    // Roll over is told to each node entered, with that node as its target. The move that follows
    // has one target, left, and bubbles up from it.
    stage.pointerMove({110, 110});
    EXPECT_THAT(log, ElementsAre("roll over left at left", "roll over panel at panel", "roll over screen at screen",
                                 "move left at left", "move left at panel", "move left at screen"));
    log.clear();
    // The pointer never left the panel or the screen, so only the right button is rolled over
    // anew, while the out of the left one still bubbles through both.
    stage.pointerMove({160, 110});
    EXPECT_THAT(log,
                ElementsAre("out left at left", "out left at panel", "out left at screen", "roll over right at right",
                            "move right at right", "move right at panel", "move right at screen"));
    log.clear();
    stage.pointerDown({160, 120});
    stage.pointerUp({160, 120});
    EXPECT_THAT(log, ElementsAre("press right at right", "press right at panel", "press right at screen",
                                 "release right at right", "release right at panel", "release right at screen",
                                 "click right at right", "click right at panel", "click right at screen"));
    log.clear();
    // Nothing lies at (400, 400), so there is an out but no move.
    stage.pointerMove({400, 400});
    EXPECT_THAT(log, ElementsAre("out right at right", "out right at panel", "out right at screen"));
}

TEST_F(Pointing, ASecondListenerOfAKindIsAMistakeThatSaysSoUnlessItIsAskedForOnce) {
    right.listen(EventType::Press, [&](Event&) { note("first"); });
    EXPECT_THAT([&] { right.listen(EventType::Press, [&](Event&) { note("second"); }); },
                ThrowsMessage<std::logic_error>(HasSubstr("\"right\" listens to event")));
    // Does nothing, and does not throw either, because the first listener is in place.
    right.listenOnce(EventType::Press, [&](Event&) { note("again"); });
    stage.pointerDown({160, 110});
    EXPECT_THAT(log, ElementsAre("first"));
}

TEST_F(Pointing, AClickIsAReleaseOnWhatWasPressed) {
    hearAll();
    stage.pointerDown({110, 110});
    stage.pointerUp({160, 110});
    // The other way round: a press on nothing and a release on a button make no click either.
    stage.pointerDown({400, 400});
    stage.pointerUp({110, 110});
    for (const std::string& heard : log) EXPECT_EQ(heard.find("click"), std::string::npos) << heard;
}

TEST_F(Pointing, AFingerBringsThePointerAndTheCarriedThingToThePressFirst) {
    Clip& carried = screen.place("Dcomb", ClipDef("comb").area({-10, -10, 20, 20}), {20, 30});
    // It hangs above the buttons at the pointer and would otherwise take the press itself.
    carried.ignorePresses();
    // No pointer call has come yet, and the drag takes the comb to (-100, -100), away from the
    // buttons.
    stage.startDrag(carried);
    EXPECT_EQ(carried.position, Point(-100, -100));

    // Set before hearAll, so it stays the button's press listener, and the log has no "press right
    // at right".
    right.listen(EventType::Press, [&](Event&) {
        note("pointer at " + std::to_string(int(stage.pointer().x)) + ", " + std::to_string(int(stage.pointer().y)));
        note("comb at " + std::to_string(int(carried.position.x)) + ", " + std::to_string(int(carried.position.y)));
        note("comb touches the button: " + std::string(carried.hitTestObject(right) ? "yes" : "no"));
    });
    hearAll();
    // A position counts from the parent, so with the screen 5 to the right the comb under a
    // pointer at 160 is at 155.
    screen.position = {5, 0};
    // No move came before, as with a finger. The press itself must first roll over what it lands
    // on and bring the pointer and the comb along, so that the listener finds them in place.
    stage.pointerDown({160, 110});
    EXPECT_THAT(log, ElementsAre("roll over right at right", "roll over panel at panel", "roll over screen at screen",
                                 "pointer at 160, 110", "comb at 155, 110", "comb touches the button: yes",
                                 "press right at panel", "press right at screen"));

    // Once the drag has stopped, the pointer moves on without the comb.
    stage.stopDrag();
    stage.pointerMove({300, 300});
    EXPECT_EQ(carried.position, Point(155, 110));
}

TEST_F(Pointing, ALiftMovesOnlyThePicture) {
    Clip& carried = place("Dcomb", ClipDef("comb").area({-10, -10, 20, 20}).look([](Canvas& canvas, const Clip&) {
        canvas.box({-10, -10, 20, 20}, {0});
    }));
    carried.ignorePresses();
    stage.startDrag(carried);
    // The lift shows in the drawing alone: the box runs from y = 120 to 140 for the rules, but its
    // top is drawn at 120 - 24 = 96.
    carried.lift = {0, -24};
    stage.pointerDown({150, 130}, Pointer::Finger);

    // The rules still find it on the pointer and touching what lies there; it is only drawn higher.
    EXPECT_EQ(carried.position, Point(150, 130));
    EXPECT_EQ(carried.bounds(), Rect(140, 120, 20, 20));
    EXPECT_TRUE(carried.hitTestObject(right));
    const DrawList& list = stage.draw();
    ASSERT_FALSE(list.points.empty());
    double top = list.points.front().y;
    // The comb is the only thing here that draws, so the smallest y in the list is its top.
    for (const Point point : list.points) top = std::min(top, point.y);
    EXPECT_DOUBLE_EQ(top, 96);
}

TEST_F(Pointing, BoxesIgnoreVisibilityAndAPressAreaNeedsNoPicture) {
    right.hide();
    panel.alpha = 0;
    // Spans both buttons although one is hidden and the panel is see-through.
    EXPECT_EQ(panel.bounds(), Rect(100, 100, 100, 40));
    EXPECT_TRUE(right.hitTestPoint({190, 130}));
    // The boxes only share the edge at x = 150, and that counts as touching.
    EXPECT_TRUE(left.hitTestObject(right));
    // The screen's box is that of its contents and ends at x = 200.
    EXPECT_FALSE(screen.hitTestPoint({210, 130}));

    // The buttons draw nothing and the panel is see-through, but a finger finds them; what is hidden it does not.
    EXPECT_EQ(stage.nodeAt({110, 110}), &left);
    EXPECT_EQ(stage.nodeAt({190, 110}), nullptr);
    right.show();
    EXPECT_EQ(stage.nodeAt({190, 110}), &right);
    // Nor does it find a picture without an area.
    place("picture", ClipDef("picture").look([](Canvas& canvas, const Clip&) { canvas.box({0, 0, 50, 50}, {0}); }));
    EXPECT_EQ(stage.nodeAt({10, 10}), nullptr);
}

TEST_F(Pointing, PressesGoWhereThePressSettingsSendThem) {
    struct Case {
        const char* setting;
        std::function<void()> apply;
        Node* target;
    };
    // All are asked about (145, 110), inside the left button; the right one moved to x = 30 covers
    // 130 to 180 and lies there too. A button that ignores presses does not pass them to its
    // panel, but a panel without mouseChildren takes them itself.
    const Case cases[] = {
        {"as placed", [] {}, &left},
        {"a button that ignores presses", [&] { left.mouseEnabled = false; }, nullptr},
        {"a panel whose children take none of their own", [&] { panel.mouseChildren = false; }, &panel},
        {"a panel that ignores presses", [&] { panel.ignorePresses(); }, nullptr},
        {"a neighbour moved over it", [&] { right.position.x = 30; }, &right},
        {"a neighbour moved under it",
         [&] {
             right.position.x = 30;
             left.raiseToTop();
         },
         &left},
    };
    for (const Case& test : cases) {
        // Undoes what the case before may have changed, the order of the buttons included, so that
        // each case starts from the same panel.
        panel.mouseEnabled = panel.mouseChildren = left.mouseEnabled = true;
        right.position.x = 50;
        right.raiseToTop();
        test.apply();
        EXPECT_EQ(stage.nodeAt({145, 110}), test.target) << test.setting;
    }
}

// Only the panel is in button mode; the pointer is over its child, and that is enough.
TEST_F(Pointing, TheHandShowsOverButtonsAndTheirInsides) {
    panel.buttonMode = true;
    stage.pointerMove({110, 110});
    EXPECT_TRUE(stage.pointerOverButton());
    stage.pointerMove({300, 110});
    EXPECT_FALSE(stage.pointerOverButton());
}

}  // namespace
}  // namespace zoppel::testing
