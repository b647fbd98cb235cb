#pragma once

#include "levels/common/rules.hpp"

namespace zoppel::level1 {

LevelParameters parameters();
Rules rules();
BubbleDef wishes();

// The characters, with the actions that tell the story.
ClipDef pemmiOnSofa();
ClipDef pemmiAtTable();
ClipDef momComingAndGoing();
ClipDef momOnSofa();
ClipDef momLeaving();
ClipDef dad();
ClipDef cat();

/// Plays once the snack is eaten, and brings Mom home.
ClipDef kababbgo_316();

}  // namespace zoppel::level1
