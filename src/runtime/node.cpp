/*
 * Keeps the tree that is shown, pressed and measured: a node owns its children, and a raw parent
 * pointer leads back up. Presses carry a point down through inverse transforms, topmost child
 * first, while bounds bring areas out to the stage as boxes. A child leaves through takeChild(),
 * which hands over ownership; removeChild() passes it on to the stage, which frees it later.
 * Listeners sit in a list that notify() searches by type.
 */
#include "runtime/node.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "runtime/missing.hpp"
#include "runtime/stage.hpp"

namespace zoppel {

std::string_view Event::targetName() const {
    return target ? std::string_view(target->name) : std::string_view();
}

Node::~Node() {
    stage.forget(*this);
}

bool Node::onStage() const {
    // A subtree that was taken off ends in a parentless node other than the root, so all in it
    // answers false.
    return parent_ ? parent_->onStage() : this == &stage.root();
}

bool Node::removed() const {
    // The flag is set on the node given to removeChild(); its descendants find it by climbing.
    return removed_ || (parent_ && parent_->removed());
}

Node* Node::find(std::string_view path) const {
    const std::size_t dot = path.find('.');
    for (const auto& child : children_) {
        // For "a.b" this step compares "a" and passes "b" on; without a dot, substr(0, npos) is
        // the whole path. The first child of that name decides, even if a later namesake holds the
        // rest.
        if (child->name != path.substr(0, dot)) continue;
        return dot == std::string_view::npos ? child.get() : child->find(path.substr(dot + 1));
    }
    return nullptr;
}

void Node::insertChild(std::unique_ptr<Node> child, std::size_t index) {
    child->parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

std::vector<std::unique_ptr<Node>>::iterator Node::slotOf(const Node& child) {
    const auto slot =
        std::find_if(children_.begin(), children_.end(), [&](const auto& own) { return own.get() == &child; });
    if (slot == children_.end()) missing("child", child.name, name);
    return slot;
}

std::unique_ptr<Node> Node::takeChild(Node& child) {
    const auto slot = slotOf(child);
    std::unique_ptr<Node> taken = std::move(*slot);
    children_.erase(slot);
    taken->parent_ = nullptr;
    return taken;
}

void Node::removeChild(Node& child) {
    child.removed_ = true;
    stage.freeLater(takeChild(child));
}

void Node::raiseToTop() {
    const auto slot = parent_->slotOf(*this);
    // Raising b in a, b, c, d gives a, c, d, b: the others keep their order. The node must have a
    // parent.
    std::rotate(slot, slot + 1, parent_->children_.end());
}

void Node::lowerToBottom() {
    const auto slot = parent_->slotOf(*this);
    std::rotate(parent_->children_.begin(), slot, slot + 1);
}

Transform Node::toStage() const {
    return parent_ ? parent_->toStage() * transform() : transform();
}

Point Node::pointer() const {
    return toStage().inverse()(stage.pointer());
}

std::optional<Rect> Node::boundsUnder(const Transform& ontoStage) const {
    std::optional<Rect> box;
    if (const auto own = area()) box = ontoStage.around(*own);
    for (const auto& child : children_) {
        // ontoStage already contains this node's own transform, so only the child's is added. A
        // subtree without areas leaves the box as it was.
        if (const auto inner = child->boundsUnder(ontoStage * child->transform())) box = inner->joined(box);
    }
    return box;
}

bool Node::hitTestObject(const Node& other) const {
    const auto own = bounds();
    const auto others = other.bounds();
    return own && others && own->meets(*others);
}

bool Node::hitTestPoint(Point onStage) const {
    const auto own = bounds();
    return own && own->contains(onStage);
}

bool Node::covers(Point inParent) const {
    if (!visible) return false;
    const Point local = transform().inverse()(inParent);
    const auto own = area();
    return (own && own->contains(local)) ||
           std::any_of(children_.begin(), children_.end(), [&](const auto& child) { return child->covers(local); });
}

Node* Node::pressTarget(Point inParent) {
    if (!visible) return nullptr;
    // Here the whole subtree acts as one surface: covers() skips hidden nodes but does not ask the
    // descendants' mouse flags.
    if (!mouseChildren) return mouseEnabled && covers(inParent) ? this : nullptr;

    const Point local = transform().inverse()(inParent);
    // Children are drawn first to last, so the search runs backwards, and the node's own area,
    // beneath them, comes last.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (Node* target = (*child)->pressTarget(local)) return target;
    }
    const auto own = area();
    return mouseEnabled && own && own->contains(local) ? this : nullptr;
}

void Node::listen(EventType type, Listener listener) {
    if (listensTo(type)) {
        throw std::logic_error("\"" + name + "\" listens to event " + std::to_string(static_cast<int>(type)) +
                               " already; a second listener would be lost");
    }
    listeners_.emplace_back(type, std::move(listener));
}

void Node::listenOnce(EventType type, Listener listener) {
    if (!listensTo(type)) listeners_.emplace_back(type, std::move(listener));
}

void Node::unlisten(EventType type) {
    std::erase_if(listeners_, [type](const auto& entry) { return entry.first == type; });
}

bool Node::listensTo(EventType type) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [type](const auto& entry) { return entry.first == type; });
}

void Node::notify(Event& event) {
    for (const auto& entry : listeners_) {
        if (entry.first != event.type) continue;
        const Listener listener = entry.second;  // A copy: it may unhook itself.
        // Returns at once, since the listener may have changed listeners_ and left the loop's
        // iterators invalid.
        return listener(event);
    }
}

void Node::render(Canvas& canvas) const {
    if (!visible || alpha <= 0) return;
    const Canvas::Group group(canvas, Transform::of(position + lift, rotation, scaleX, scaleY), alpha);
    paint(canvas);
    for (const auto& child : children_) child->render(canvas);
}

}  // namespace zoppel
