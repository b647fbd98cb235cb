#pragma once

#include "runtime/clip.hpp"
#include "runtime/text_field.hpp"

namespace zoppel {

/// Three stars in an arc around a point, of which so many are lit.
void drawStars(Canvas& canvas, Point centre, int lit);

/// The panel that ends a level well. It rests out of sight on frame 1; played from frame 2 it drops in and
/// stops at "end".
class Levelup_503 final : public Clip {
public:
    explicit Levelup_503(Stage& theStage);

    Clip& scoreBox;
    TextField& levelScore;
    TextField& bonusScore;
    Clip& mySmiley;  ///< Frames 1, 2 and 3 stand for three, two and one stars.
};

}  // namespace zoppel
