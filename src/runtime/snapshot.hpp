#pragma once

#include "runtime/node.hpp"
#include "runtime/stage.hpp"

namespace zoppel {

/// A still picture of a subtree, on white over all that any display shows: nothing beneath it shows through.
class Snapshot final : public Node {
public:
    using Node::Node;

    void capture(const Node& subject) {
        picture_ = {};
        Canvas canvas(stage.art, picture_, stage.ticks());
        canvas.box(Stage::kEverywhere, {0xffffff});
        subject.render(canvas);
    }

private:
    void paint(Canvas& canvas) const override { canvas.replay(picture_); }

    DrawList picture_;
};

}  // namespace zoppel
