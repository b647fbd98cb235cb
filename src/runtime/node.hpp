#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/canvas.hpp"
#include "runtime/event.hpp"
#include "runtime/geometry.hpp"

namespace zoppel {

class Clip;
class Stage;

/// A displayed object. It owns its children, which lie over its own picture, the last one on top.
///
/// What a node shows and where it can be touched are two things: pictures take no presses and have no
/// bounding box, areas have no picture.
class Node {
public:
    using Listener = std::function<void(Event&)>;

    /// The name of a node that was placed without one.
    static constexpr std::string_view kUnnamed = "instance";

    explicit Node(Stage& theStage) : stage(theStage) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    Stage& stage;
    std::string name{kUnnamed};
    Point position;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;
    /// Where it is drawn, against `position`: only drawing asks this; presses, hit tests and dragging go by `position`.
    Point lift;
    bool visible = true;
    bool mouseEnabled = true;   ///< The node itself takes presses.
    bool mouseChildren = true;  ///< Its children take their own; if not, a press on them is one on the node.
    bool buttonMode = false;    ///< The system pointer turns into a hand over it.

    void show() { visible = true; }
    void hide() { visible = false; }
    /// Presses pass through the node and everything in it.
    void ignorePresses() { mouseEnabled = mouseChildren = false; }

    // The tree.

    [[nodiscard]] Node* parent() const { return parent_; }
    [[nodiscard]] const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    [[nodiscard]] bool onStage() const;
    /// The descendant at a dotted path of instance names, "pemmi1.pemmihit", if it is there now.
    [[nodiscard]] Node* find(std::string_view path) const;
    /// The nearest ancestor of that class.
    template <class T>
    [[nodiscard]] T* ancestor() const {
        for (Node* node = parent_; node; node = node->parent_) {
            if (auto* found = dynamic_cast<T*>(node)) return found;
        }
        return nullptr;
    }

    /// Puts a child on top of the others.
    template <class T>
    T& addChild(std::unique_ptr<T> child) {
        T& added = *child;
        insertChild(std::move(child), children_.size());
        added.entered();
        return added;
    }
    /// Makes a `T(stage, arguments...)` and puts it on top of the other children.
    template <class T, class... Arguments>
    T& add(std::string_view childName, Point at, Arguments&&... arguments) {
        auto child = std::make_unique<T>(stage, std::forward<Arguments>(arguments)...);
        child->name = childName;
        child->position = at;
        return addChild(std::move(child));
    }
    /// Takes a child off for good. It is gone at once but freed only after the current event, so a
    /// handler may remove the very thing that it belongs to and go on.
    void removeChild(Node& child);
    /// Takes a child off to be shown again later.
    std::unique_ptr<Node> takeChild(Node& child);
    void raiseToTop();
    void lowerToBottom();

    // Geometry.

    [[nodiscard]] Transform transform() const { return Transform::of(position, rotation, scaleX, scaleY); }
    [[nodiscard]] Transform toStage() const;
    /// Where the pointer is, in this node's coordinates.
    [[nodiscard]] Point pointer() const;
    /// The box on the stage around the areas of the node and of all in it, visible or not.
    [[nodiscard]] std::optional<Rect> bounds() const { return boundsUnder(toStage()); }
    [[nodiscard]] bool hitTestObject(const Node& other) const;
    [[nodiscard]] bool hitTestPoint(Point onStage) const;

    // Events. A node has one listener of a kind at the most, and it lives no longer than the node.

    /// A second listener of a kind would be lost, so asking for one is a mistake in the game, and says so.
    void listen(EventType type, Listener listener);
    /// For hooks that a repeated start asks for again: listens only when the node does not listen to that kind yet.
    void listenOnce(EventType type, Listener listener);
    void unlisten(EventType type);
    [[nodiscard]] bool listensTo(EventType type) const;

    /// Paints the node and all in it, as its parent sees them.
    void render(Canvas& canvas) const;
    /// This node as a clip, if it is one.
    virtual Clip* asClip() { return nullptr; }

protected:
    /// The node's own picture.
    virtual void paint(Canvas& /*canvas*/) const {}
    /// The node's own area, in its own coordinates.
    [[nodiscard]] virtual std::optional<Rect> area() const { return std::nullopt; }

    void insertChild(std::unique_ptr<Node> child, std::size_t index);
    /// Whether the node, or one that held it, was removed for good.
    [[nodiscard]] bool removed() const;

private:
    friend class Stage;

    /// The node has been given a parent.
    void entered() { onEntered(); }
    virtual void onEntered() {}

    [[nodiscard]] std::optional<Rect> boundsUnder(const Transform& ontoStage) const;
    [[nodiscard]] bool covers(Point inParent) const;
    [[nodiscard]] Node* pressTarget(Point inParent);
    [[nodiscard]] std::vector<std::unique_ptr<Node>>::iterator slotOf(const Node& child);
    void notify(Event& event);

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::pair<EventType, Listener>> listeners_;
    bool removed_ = false;
};

}  // namespace zoppel
