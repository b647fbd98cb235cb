#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "runtime/stage.hpp"
#include "x_screen.hpp"

namespace zoppel {

/// A picture of the stage reduced to the average colour of each square of it: what a glance takes in. Two glances at
/// the same scene agree closely whoever drew them and however large, while the scene's small movements stay small.
class Glance {
public:
    static constexpr int kSquare = 10;
    static constexpr int kColumns = static_cast<int>(Stage::kWideArea.width) / kSquare;
    static constexpr int kRows = static_cast<int>(Stage::kWideArea.height) / kSquare;

    /// The picture shows the stage's wide area stretched over all of it.
    explicit Glance(const Screenshot& picture);

    /// How far apart the two are over the squares within `area` of the stage: the mean difference of a colour
    /// channel, from 0 (the same) to 255.
    [[nodiscard]] double distance(const Glance& other, const Rect& area = Stage::kWideArea) const;

private:
    std::vector<std::array<float, 3>> squares_;
};

/// A screen of the game as the game itself draws it, headless, once it has settled, with the button that leads on.
struct Sight {
    std::string screen;
    Glance glance;
    std::string button;  ///< Empty where the walk ends.
    Rect buttonBox;      ///< On the stage.
};

/// The intro with its start button, the welcome screen, level 1's tutorial page and level 1 in play: the walk
/// that the window is led along, each screen with the button that leads to the next.
std::vector<Sight> sightsOfAWalkToLevel1();

}  // namespace zoppel
