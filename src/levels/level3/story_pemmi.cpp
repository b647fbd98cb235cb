// Pemmi: on her stool, and then in the middle of the room, where she dresses up.

#include "levels/common/role.hpp"
#include "levels/common/story.hpp"
#include "levels/level3/acting.hpp"
#include "levels/level3/layout.hpp"
#include "levels/level3/step3.hpp"
#include "levels/level3/story.hpp"

namespace zoppel::level3 {
namespace {

// Scripts Pemmi's part from her nails to the wand, and builds the two clips that play it: pemmi1
// on the stool and pemmi2 in the room. An action runs to its last step, which either becomes the
// next action, wakes another character, or asks for the next wish and rests in a mood state. In
// this file each ask comes in the same step as a resetMood, so she starts waiting for a new thing
// in a fresh mood. Where she hands over to Mom or the cat, their own steps have to send her on
// again.
Cue says(std::string_view words) {
    return say(kPemmiSays, words);
}

/// She paints her nails over and over, and the first time round Raz gets up to mischief at the bed.
Action paintsHerNails() {
    // The visible dress serves as the "not yet done" flag. Raz hides it at the end of his stand,
    // 16 frames long, and that has to happen before her painting comes round to frame 11 again, or
    // he would be sent back to the start.
    const auto razSeesTheDress = [](Step3_Zoppel& level) {
        if (level.clip("beddress").visible) level.clip("dog1").gotoAndStop("stand");
    };
    return Action("applynailpaint_1017").at(11, with<Step3_Zoppel>(razSeesTheDress)).at(24, [](Level&, Clip&) {});
}

// The talk repeats frames 6 to 25, so the words and the cues to Raz and the cat sit on 4 and 5,
// where they run once. The cat is sent back to normal at the end, while Raz is left tense.
Action scoldsRaz() {
    return Action("pemangry_852")
        .at(4, sound("talk"), says("Raz! You pulled my dress down!"))
        .at(5, sound("dogtense"), send("dog2", "tense"), sound("catlaugh"), send("cat1", "laugh"))
        .talk({.from = 6, .to = 25, .passes = 2}, silence(SOUND_TALK))
        .end(28, silence(SOUND_CATLAUGH), silence(SOUND_DOGTENSE), send("cat1", "normal"), resetMood(),
             bubbleAt({509, 146}), ask("h_dog1"), become("normal"));
}

// Mom's clap starts together with this jump. The bubble is set one pixel higher than the {500, 145
// + 1} that momGoesOut gives it later, so the wish h_dress stands that much higher than those
// after it.
Action jumpsForJoy() {
    return Action("pemzjumpwithjpy_854")
        .repeat({.to = 7, .passes = 4, .counter = &Step3_Zoppel::jumpCount}, bubbleAt({500, 145}), ask("h_dress"),
                resetMood(), become("normal"));
}

/// She stays on the last frame, with the new dress, until Mom has gone.
Action thanksMom() {
    // There is no become here: momGoesOut, woken by the last step, is what moves Pemmi on. Without
    // that send she would stay in sayok.
    return Action("pemwithnewdresslookmomsayok_858")
        .at(5, sound("sayok"), say(kPemmiAnswersMom, "OK, Mom!"))
        .end(25, silence(SOUND_OK), sound("appear"), send("mom1", "goout"));
}

Action dancesInHerNewDress() {
    return Action("holdnewdress_859")
        .repeat({.to = 13, .passes = 3, .counter = &Step3_Zoppel::danceCount}, become("dogtalk"));
}

// The repeated frames start at 10, after the cues on frame 4, and the talking sound is stopped on
// 28, once both passes are over.
Action callsRaz() {
    return Action("pemdogtalk_864")
        .at(4, sound("talk"), sound("dogtense"), send("dog3", "tense1"), says("Come here, Raz! Look at me!"))
        .talk({.from = 10, .to = 25, .passes = 2})
        .at(28, silence(SOUND_TALK))
        .end(31, resetMood(), ask("h_dog"), become("Expnormalnewdress"));
}

Action cuddlesRaz() {
    return Action("pempamperdog_870")
        .repeat({.to = 7, .passes = 4, .counter = &Step3_Zoppel::pamperCount}, ask("h_bow"), resetMood(),
                become("Expnormaldog"));
}

// Goes straight on to dogjump and asks for nothing, so dropbow, dogjump and dresslaugh play as one
// scene of 11 and 17 frames and then the laugh.
Action tiesTheBowOnRaz() {
    return Action("pemdogboetietodog_875").end(11, become("dogjump"));
}

// Raz is part of Pemmi's own clip up to here. At frame 12 dog1 takes him over with runaway, while
// she plays on to frame 17.
Action letsRazGo() {
    return Action("dogjumpfrompem_876")
        .at(2, sound("jump"))
        .at(12, silence(SOUND_JUMP), send("dog1", "runaway"))
        .end(17, sound("laugh"), become("dresslaugh"));
}

// Returns to the newdress moods and not to the dog ones, since Raz has left her arms. laughCount
// is shared with her other two laughs, which works because one clip plays them one at a time.
Action laughsInHerNewDress() {
    return Action("bodyBabynewlaugh_869")
        .repeat({.to = 7, .passes = 4, .counter = &Level::laughCount}, resetMood(), ask("h_gloves"),
                become("Expnormalnewdress"));
}

/// The lipstick slips as she jumps for joy, and her smile is all smudged.
Action putsOnLipstick() {
    // Puts the lipstick clip back on frame 1 and sets the cat off with the tiara. The next wish is
    // asked by catTakesTheTiara, so the story relies on that send to cat2.
    return Action("bodyBabynormal_applylipstick_883")
        .at(30, sound("jump"))
        .at(50, silence(SOUND_JUMP))
        .end(60, send("lipstick", 1), send("cat2", "wearcrown"), resetMood(), sound("sobbing"),
             become("sobbinglipstick"));
}

Action laughsWithCleanLips() {
    return Action("bodyBabyhappycopy_901")
        .at(2, says("All clean!"))
        .repeat({.to = 8, .passes = 4, .counter = &Level::laughCount}, resetMood(), ask("h_makeupbox"),
                become("Expnormalearring"));
}

// Leads back to the same earring moods as the laugh before it. The state alone therefore does not
// tell how far the story is; the wish does, h_makeupbox before the brush and h_necklase after it.
Action brushesHerCheeks() {
    return Action("bodyBabynormal_makeupbrush_902")
        .end(16, send("brush", 1), ask("h_necklase"), resetMood(), become("Expnormalearring"));
}

// First of three actions that follow on by themselves, remember and asktiera being the others: 35,
// 15 and 32 frames, 82 in all, before the cat answers. The thought shown here is hidden at the end
// of remember.
Action thinksWithHerNecklaceOn() {
    return Action("bodyBabynormal_neckless_thimking_915").end(35, bubbleNow("h_think"), become("remember"));
}

Action remembersHerTiara() {
    return Action("pemtalkl_oh_yestiara_919")
        .at(7, sound("sayyes"), says("Oh yes! My tiara!"))
        .end(15, silence(SOUND_YES), hide("hint"), become("asktiera"));
}

// Starts the cat's refusal and its sound in the same step, then waits in lookcat. catSaysNo stops
// that sound and sends the idea.
Action asksForHerTiara() {
    return Action("pemtalk__CattyGivemytiaraback_922")
        .at(4, sound("talk"), says("Please give my tiara back, cat!"))
        .at(29, silence(SOUND_TALK))
        .end(32, sound("catno"), send("cat2", "sayno"), become("lookcat"));
}

Action hasAnIdea() {
    return Action("pemhavingdomeidia_923")
        .at(10, says("I know! A cookie for the cat!"))
        .end(31, resetMood(), ask("h_cookie"), become("Expnormalnecklase"));
}

// The "tiera" sent to cat2 is a pose of the cat, not the clip of the same name on the nightstand.
Action laughsInHerTiara() {
    return Action("bodyBabylaughwithcrown_927")
        .repeat({.to = 7, .passes = 4, .counter = &Level::laughCount}, silence(SOUND_CATLAUGH), send("cat2", "tiera"),
                resetMood(), ask("h_shoes"), become("Expnormalcrown"));
}

// Pemmi waits in lookmom1 while Mom comes in for 5 frames and talks for 46, after which
// momAdmiresHerPrincess sends her to Expnormalshoes.
Action putsOnHerShoes() {
    return Action("pemwearshoes_928").end(49, sound("appear"), send("mom1", "comestick"), become("lookmom1"));
}

// The last link of the chain: it asks for no further wish, and Mom and Pemmi are both left
// laughing.
Action wavesTheWand() {
    return Action("bodyBabynormal_withwandanim_939")
        .repeat({.to = 7, .passes = 2, .counter = &Step3_Zoppel::moveCount}, sound("momlaugh"), sound("laugh"),
                send("mom1", "laugh"), become("happy"));
}

/// Her lips, with the smudge that the tissue wipes away.
ClipDef smearedLips() {
    // The smudge is a child with a name of its own, so it can be changed apart from the lips. Both
    // come with the sobbinglipstick pose.
    return ClipDef("lipbaby").still().child("dirt", ClipDef("dirt").still());
}

}  // namespace

ClipDef pemmiOnStool() {
    return Role::pemmi("babyonstool_02_1016")
        .hit("pemmihit", kPemmiOnStoolArea)
        .action("nailpaint", paintsHerNails())
        .pose("lookatdog")
        .blank()
        .acted(actPemmiOnStool());
}

// The first name in each mood group is the one that the actions return to. Actions listed with a
// sound, such as jump and the laughs, have no step that silences it, so keep that argument when
// moving them.
ClipDef pemmiByTheDog() {
    // clang-format off
    return Role::pemmi("babyneardog_03_851")
        .hit("pemmihit", kPemmiStandingArea)
        .action("angry", scoldsRaz())
        .pose("lookmom")
        .action("jump", jumpsForJoy(), SOUND_CLAP)
        .pose("lookmomdress")
        .action("sayok", thanksMom())
        .moodGroup("Expnormaldress", "Exptensedress", "Expsobbingdress")
        .action("dance", dancesInHerNewDress())
        .action("dogtalk", callsRaz())
        .moodGroup("Expnormalnewdress", "Exptensenewdress", "Expsobbingnewdress")
        .action("pamperdog", cuddlesRaz())
        .moodGroup("Expnormaldog", "Exptensedog", "Expsobbingdog")
        .action("dropbow", tiesTheBowOnRaz())
        .action("dogjump", letsRazGo())
        .action("dresslaugh", laughsInHerNewDress(), SOUND_LAUGH)
        .moodGroup("Expnormalgloves", "Exptensegloves", "Expsobbinggloves")
        .moodGroup("Expnormalearring", "Exptenseearring", "Expsobbingearring")
        .action("applylipstick", putsOnLipstick())
        .pose("sobbinglipstick", SOUND_SOB).holding("lipbaby", smearedLips())
        .action("liplaugh", laughsWithCleanLips(), SOUND_LAUGH)
        .action("brusher", brushesHerCheeks())
        .action("think", thinksWithHerNecklaceOn())
        .action("remember", remembersHerTiara())
        .action("asktiera", asksForHerTiara())
        .pose("lookcat")
        .action("idea", hasAnIdea())
        .moodGroup("Expnormalnecklase", "Exptensenecklase", "Expsobbingnecklase")
        .pose("lookcat1")
        .action("crownlaugh", laughsInHerTiara(), SOUND_LAUGH)
        .moodGroup("Expnormalcrown", "Exptensecrown", "Expsobbingcrown")
        .action("wearshoes", putsOnHerShoes())
        .pose("lookmom1")
        .moodGroup("Expnormalshoes", "Exptenseshoes", "Expsobbingshoes")
        .action("windAnim", wavesTheWand())
        .pose("happy", SOUND_LAUGH)
        .blank()
        .acted(actPemmiByTheDog());
    // clang-format on
}

}  // namespace zoppel::level3
