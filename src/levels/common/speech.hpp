#pragma once

#include <string_view>
#include <vector>

#include "runtime/node.hpp"

namespace zoppel {

/// Where somebody's words appear.
struct Speaker {
    Point mouth;    ///< The balloon's tail points here.
    Point balloon;  ///< Its centre.
};

/// The balloons of the lines being spoken. Each stays long enough to be read aloud, and takes no presses.
class Speech final : public Node {
public:
    using Node::Node;

    /// `words` is a literal, and the balloon may show a picture too. An older balloon that it would cover, or that
    /// the same mouth said, closes as it opens. The same words from the same mouth, said again while they still
    /// show, only stay up longer.
    void say(const Speaker& speaker, std::string_view words, Art picture = {});
    /// Somebody leaves the scene, and their words go with them.
    void hush(const Speaker& speaker);
    /// The words that show just now, oldest first.
    [[nodiscard]] std::vector<std::string_view> saying() const;

    /// A balloon in sight: the box it stands in, the mouth its tail points at, and the tick it came up.
    struct Shown {
        std::string_view words;
        Rect box;
        Point mouth;
        Ticks since;
    };
    /// The balloons that show just now, oldest first.
    [[nodiscard]] std::vector<Shown> shown() const;

private:
    struct Balloon {
        std::string_view words;
        std::vector<std::string_view> lines;
        Art picture;
        Rect box;
        Point mouth;
        Ticks from;
        Ticks until;
    };

    void paint(Canvas& canvas) const override;
    static void paint(Canvas& canvas, const Balloon& balloon);

    std::vector<Balloon> balloons_;
};

}  // namespace zoppel
