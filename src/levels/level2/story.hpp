#pragma once

#include "levels/common/rules.hpp"
#include "levels/common/story.hpp"

namespace zoppel::level2 {

LevelParameters parameters();
Rules rules();
/// Pemmi's bubble, and Mom's.
BubbleDef wishes();
BubbleDef momsWishes();

/// Shows Mom's wish at once.
Cue momAsks(std::string_view label);
/// For a rule that goes by where the guide points.
Condition guideAt(int frame);

// The characters, with the actions that tell the story.
ClipDef pemmiAtTheTable();
ClipDef pemmiByThePot();
ClipDef pemmiAtMomsTable();
ClipDef pemmiByTheDoor();
ClipDef momAtTheStove();
ClipDef momServing();
ClipDef momAtHerTable();

// The things that move the story on by themselves.
ClipDef pot();
ClipDef steam();
ClipDef sugarCube();

}  // namespace zoppel::level2
