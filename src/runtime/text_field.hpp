#pragma once

#include <string>

#include "runtime/node.hpp"

namespace zoppel {

/// One line of text, centred on the node's position.
class TextField final : public Node {
public:
    TextField(Stage& theStage, double size, double width) : Node(theStage), size_(size), width_(width) {}

    std::string text;

private:
    void paint(Canvas& canvas) const override { canvas.text(text, {}, size_); }
    [[nodiscard]] std::optional<Rect> area() const override { return Rect::around({}, width_, size_); }

    double size_;
    double width_;
};

}  // namespace zoppel
