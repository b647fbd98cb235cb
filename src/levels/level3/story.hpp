#pragma once

#include "levels/common/rules.hpp"

namespace zoppel::level3 {

LevelParameters parameters();
Rules rules();
BubbleDef wishes();

// The characters, with the actions that tell the story.
ClipDef pemmiOnStool();
ClipDef pemmiByTheDog();
ClipDef mom();
ClipDef dogAtTheBed();
ClipDef dogJumpingAbout();
ClipDef dogByPemmi();
ClipDef catOnTheNightstand();
ClipDef catOnTheBed();

// The things with stories of their own.
ClipDef makeUpBox();
ClipDef tiaraOnTheNightstand();
ClipDef dressOnTheFloor();

}  // namespace zoppel::level3
