#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/audio.hpp"
#include "runtime/browser.hpp"
#include "runtime/device.hpp"
#include "runtime/draw_list.hpp"
#include "runtime/node.hpp"
#include "runtime/random.hpp"
#include "runtime/ticks.hpp"

namespace zoppel {

class Tween;

/// What presses: a mouse hovers and shows where it is; a finger is seen only while it touches.
enum class Pointer { Mouse, Finger };

/// What a platform lends to the game. All of it outlives the stage.
struct Platform {
    const ArtLibrary& art;
    Audio& audio;
    Browser& browser;
    Device& device;
    std::uint32_t seed = 0;
};

/// The root of the display and the meeting place of game and platform: events go in, a draw list comes out.
class Stage {
    LinkGate linkGate_;  // Before `browser`, which it is.

public:
    /// All play happens in here.
    static constexpr Rect kWideArea{0, 0, 800, 480};
    /// What squarer displays show.
    static constexpr Rect kTallArea{0, 0, 800, 600};
    /// Beyond the edges of any display, up to more than 20 times as wide as high: what covers the whole screen.
    static constexpr Rect kEverywhere{-5000, -5000, 10800, 10600};

    explicit Stage(const Platform& platform);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    const ArtLibrary& art;
    Audio& audio;
    /// Opens one link at a time: see `LinkGate`.
    Browser& browser;
    Device& device;
    Random random;

    /// What the display shows: the area that the host picks, scaled alike both ways, with more of the stage beside
    /// it or above and below it. It has the display's shape, and the platform lays it over the whole display.
    Rect visibleArea = kWideArea;
    /// Whether the system pointer shows.
    bool pointerShown = true;
    /// Whoever has the keyboard focus. Nothing is drawn for it.
    const Node* focus = nullptr;

    [[nodiscard]] Node& root() const { return *root_; }
    [[nodiscard]] Ticks ticks() const { return ticks_; }
    [[nodiscard]] Point pointer() const { return pointer_; }
    /// The innermost node that would take a press there.
    [[nodiscard]] Node* nodeAt(Point point) const { return root_->pressTarget(point); }
    /// Whether the system pointer should look like a hand.
    [[nodiscard]] bool pointerOverButton() const;
    /// Whether a hand cursor that the game draws itself should show: always for a mouse, and for a finger while it
    /// is down. A finger that lifts takes it along at once, so that no hand is left where it tapped. Only drawing
    /// asks this; what the rules read of a cursor does not change with it.
    [[nodiscard]] bool cursorShown() const { return pointing_ == Pointer::Mouse || fingerDown_; }
    [[nodiscard]] bool fingerDown() const { return fingerDown_; }

    /// Keeps the node's pivot on the pointer. One node is dragged at a time.
    void startDrag(Node& node);
    void stopDrag() { dragged_ = nullptr; }
    /// Tells the platform that the pictures shown so far need not stay loaded.
    void reclaimMemory() { ++drawList_.scene; }

    // Called by the platform, one at a time.

    /// Playing clips advance, tweens advance, tick listeners run, then the scripts of the frames just entered.
    void tick();
    void pointerDown(Point point, Pointer by = Pointer::Mouse);
    void pointerUp(Point point);
    /// With no finger down, it is a mouse that moves.
    void pointerMove(Point point);
    /// Returns whether the platform should still do what it does for that key.
    bool keyDown(Key key);
    void activate();
    void deactivate();
    /// Returns whether the display may turn.
    bool orientationChanging(Orientation to);
    /// The picture of this moment; it holds until the next call.
    const DrawList& draw();

private:
    friend class Node;
    friend class Tween;

    void freeLater(std::unique_ptr<Node> node) { removed_.push_back(std::move(node)); }
    void forget(const Node& node);

    Node* movePointer(Point point);
    void bubble(EventType type, Node* target);
    void broadcast(Event& event);
    bool announce(Event event);

    Ticks ticks_ = 0;
    Point pointer_{-100, -100};
    Pointer pointing_ = Pointer::Mouse;
    bool fingerDown_ = false;
    Node* dragged_ = nullptr;
    Node* hovered_ = nullptr;
    Node* pressed_ = nullptr;
    std::vector<Tween*> tweens_;
    std::vector<Clip*> advancing_;
    DrawList drawList_;
    std::vector<std::unique_ptr<Node>> removed_;
    std::unique_ptr<Node> root_;
};

}  // namespace zoppel
