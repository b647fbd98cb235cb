#pragma once

#include "levels/common/rules.hpp"

namespace zoppel {
class Step4_Zoppel;
}

namespace zoppel::level4 {

LevelParameters parameters();
Rules rules();

// The bubbles, with what each shows.
BubbleDef wishes();
BubbleDef momsWishes();
BubbleDef duvsWishes();
BubbleDef vuvuzsWishes();
BubbleDef dazsWishes();

// How a waiting friend's mood moves on: with time, and when something is dropped in the wrong place.
MoodLadder friendsPatience(std::string_view tenseVoice = {}, std::string_view sobbingVoice = {});
MoodLadder friendsMisses(std::string_view tenseVoice = {}, std::string_view sobbingVoice = {});

// The characters, with the actions that tell the story.
ClipDef pemmiAtTable();
ClipDef pemmiAtDoor();
ClipDef duv();
ClipDef vuvuz();
ClipDef daz();
ClipDef friendsAtDoor();
ClipDef mom();
ClipDef catOnTheFloor();
ClipDef catOnTheTable();
ClipDef dog();

// The things with a story of their own.
ClipDef bell00_1123();
ClipDef tset_1378();

/// Bubbles are turned over top to bottom, and back.
Cue turnOver(std::string_view bubble);
/// Cues given only while the party is so.
Cue provided(std::function<bool(const Step4_Zoppel&)> test, Cues then);

}  // namespace zoppel::level4
