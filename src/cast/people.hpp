#pragma once

#include <string_view>

#include "runtime/draw_list.hpp"

namespace zoppel {

/// The proportions of a rig. The parts of a pair are given for the right one.
struct Build {
    bool grownUp;
    double hipHeight;  ///< Above the floor.
    double hipWidth;
    Point shoulder;  ///< From the hips, like the head.
    Point head;
    double headWidth;  ///< From its centre to an ear.
    double faceScale;
    double armLength;
    double armWidth;
};

inline constexpr Build kChild{.grownUp = false,
                              .hipHeight = 30,
                              .hipWidth = 10,
                              .shoulder = {17, -33},
                              .head = {0, -77},
                              .headWidth = 43.5,
                              .faceScale = 1,
                              .armLength = 32,
                              .armWidth = 8.5};
inline constexpr Build kGrownUp{.grownUp = true,
                                .hipHeight = 104,
                                .hipWidth = 12,
                                .shoulder = {24, -61},
                                .head = {0, -110},
                                .headWidth = 34,
                                .faceScale = 0.82,
                                .armLength = 60,
                                .armWidth = 9.6};

/// Somebody of the story. Every sheet of a person has the same parts.
struct Who {
    std::string_view sheet;
    Build build;
    Colour skin;
    Colour legs;
    double legWidth = 10;
    bool lashes = true;
    int rhythm = 0;  ///< Ticks ahead of the others, so that no two breathe or blink as one.
};

inline constexpr Who kPemmi{.sheet = "pemmi", .build = kChild, .skin = {0xd99a6c}, .legs = {0xd99a6c}};
inline constexpr Who kDuv{.sheet = "duv", .build = kChild, .skin = {0xfbd7b8}, .legs = {0xfbd7b8}, .rhythm = 23};
inline constexpr Who kVuvuz{.sheet = "vuvuz", .build = kChild, .skin = {0xf3cfa0}, .legs = {0xf3cfa0}, .rhythm = 47};
inline constexpr Who kDaz{.sheet = "daz", .build = kChild, .skin = {0xa8693f}, .legs = {0xa8693f}, .rhythm = 68};
inline constexpr Who kMom{.sheet = "mom", .build = kGrownUp, .skin = {0xd99a6c}, .legs = {0xd99a6c}, .rhythm = 35};
inline constexpr Who kDad{.sheet = "dad",
                          .build = kGrownUp,
                          .skin = {0xc4855a},
                          .legs = {0x5a6aa8},
                          .legWidth = 20,
                          .lashes = false,
                          .rhythm = 58};

/// What Pemmi has put on for the party.
struct Outfit {
    bool nails = false;
    bool gown = false;
    bool gloves = false;
    bool earrings = false;
    bool lipstick = false;
    double smear = 0;  ///< How strongly the lipstick that went astray shows, 0 to 1.
    bool cheeks = false;
    bool necklace = false;
    bool tiara = false;
    bool shoes = false;
    bool wand = false;  ///< In her right hand, or in her sash while that hand is busy.
};

inline constexpr Outfit kPartyOutfit{.nails = true,
                                     .gown = true,
                                     .gloves = true,
                                     .earrings = true,
                                     .lipstick = true,
                                     .cheeks = true,
                                     .necklace = true,
                                     .tiara = true,
                                     .shoes = true,
                                     .wand = true};

}  // namespace zoppel
