#pragma once

#include "runtime/draw_list.hpp"

/// The picture book's colours, for what is drawn in code and not on a sheet.
namespace zoppel::palette {

inline constexpr Colour kPlum{0x4a2c3f};
inline constexpr Colour kWhite{0xffffff};
inline constexpr Colour kCream{0xfff6e6};
inline constexpr Colour kCoral{0xf2766b};
inline constexpr Colour kYellow{0xffc94d};
inline constexpr Colour kMint{0x7fd1b9};
inline constexpr Colour kSky{0x8fcdf0};
inline constexpr Colour kLilac{0xb9a0e8};
inline constexpr Colour kPink{0xff8fa6};
inline constexpr Colour kShadow = kPlum.faded(0.16);

/// The width of the plum line around everything that acts.
inline constexpr double kOutline = 2.1;

}  // namespace zoppel::palette
