#pragma once

#include "cast/people.hpp"
#include "runtime/canvas.hpp"

namespace zoppel {

enum class Eyes { Open, Wide, Shut, Happy, Squeezed, Wink };
enum class Brows { Calm, Raised, Worried, Cross };
enum class Mouth { Smile, Grin, Laugh, Oh, Gasp, Frown, Wail, Flat, Kiss, Chew, Yuck, Lick };

struct Face {
    Eyes eyes = Eyes::Open;
    Brows brows = Brows::Calm;
    Mouth mouth = Mouth::Smile;
    bool tears = false;
};

namespace faces {
inline constexpr Face kGlad{.mouth = Mouth::Grin};
inline constexpr Face kContent{.eyes = Eyes::Happy};
inline constexpr Face kJoyful{Eyes::Happy, Brows::Raised, Mouth::Laugh};
inline constexpr Face kCurious{Eyes::Open, Brows::Raised, Mouth::Oh};
inline constexpr Face kAmazed{Eyes::Wide, Brows::Raised, Mouth::Laugh};
inline constexpr Face kShocked{Eyes::Wide, Brows::Raised, Mouth::Gasp};
inline constexpr Face kIntent{.mouth = Mouth::Lick};
inline constexpr Face kWorried{Eyes::Open, Brows::Worried, Mouth::Frown};
inline constexpr Face kCross{Eyes::Open, Brows::Cross, Mouth::Frown};
inline constexpr Face kDisgusted{Eyes::Squeezed, Brows::Worried, Mouth::Yuck};
inline constexpr Face kKissing{Eyes::Shut, Brows::Raised, Mouth::Kiss};
inline constexpr Face kCrying{Eyes::Squeezed, Brows::Worried, Mouth::Wail, true};
}  // namespace faces

/// Everything that a head does by itself.
struct Head {
    Face face;
    double turn = 0;  ///< From -1, three-quarters to the left, to 1.
    double nod = 0;   ///< From -1, looking up, to 1.
    Point gaze;       ///< Of the pupils, each way from -1 to 1.

    /// How far turning and nodding have moved the features from the middle of the head.
    [[nodiscard]] Point shift() const { return {turn * 9.5, nod * 4}; }

    /// The hair that lies behind the body. Both draw around the head's centre.
    void drawBack(Canvas& canvas, const Who& who) const;
    void draw(Canvas& canvas, const Who& who, const Outfit& outfit = {}) const;
};

/// A head by itself, around its centre.
void drawPortrait(Canvas& canvas, const Who& who, const Place& place, const Face& face = {}, const Outfit& outfit = {});

/// On a child's face, from its middle.
inline constexpr Point kMouthOnFace{0, 21};
inline constexpr Point kEyeOnFace{17, 1};

/// Whether somebody with that rhythm has their eyes shut for a blink just now.
bool blinks(const Canvas& canvas, int rhythm);

}  // namespace zoppel
