// Pemmi on the sofa: before she makes her cards, and after.

#include "levels/common/role.hpp"
#include "levels/common/story.hpp"
#include "levels/level1/acting.hpp"
#include "levels/level1/layout.hpp"
#include "levels/level1/step1.hpp"
#include "levels/level1/story.hpp"

namespace zoppel::level1 {
namespace {

// For plain words from her usual place on the sofa. Lines with a picture or a place of their own
// call say directly, since this takes only the words.
Cue says(std::string_view words) {
    return say(kPemmiOnSofaSays, words);
}

/// She combs until Mom, who comes in after the second stroke, has her attention.
Action combs() {
    // The count goes up at frame 1 and is tested at frame 5. The first stroke makes it 1 and
    // nothing happens, the second makes it 2 and Mom comes in, the third makes it 3 and is passed
    // over. A test for 2 or more would send Mom back to the start of comein with every further
    // stroke.
    const auto momHearsHer = [](Step1_Zoppel& level) {
        if (level.combCount != 2) return;
        level.playEffects("appear");
        level.clip("mom1").gotoAndStop("comein");
    };
    return Action("bcombing_176").at(1, count(&Step1_Zoppel::combCount)).at(5, with<Step1_Zoppel>(momHearsHer));
}

// This answers momAsksAboutTheCards. As it ends, the button painted by drawErrand comes into play.
Action asksForTheTeaSet() {
    return Action("pemtalk_ok_Mom_Bringteaset_185")
        .at(3, sound("sayok"), say(kPemmiOnSofaSays, "OK, Mom! Please bring my tea set.", "sofa_things/teapot"))
        .talk({.from = 8, .to = 14, .passes = 1})
        .end(24, silence(SOUND_OK), playIn("btnIcon"), resetMood(), become("normal"));
}

Action plansHerCards() {
    return Action("pemthinking_189")
        .at(2, sound("talk"), say(kPemmiPlansSays, "Now I will make my cards!"))
        .talk({.from = 3, .to = 18, .passes = 4}, silence(SOUND_TALK))
        .end(21, ask("h_pemmi"), resetMood(), become("normal"));
}

// The laughing sound starts here, before the change to tvlaugh, as laughsAtTheTv has no cue to
// start it. The television is switched on at frame 8, after the click at frame 5.
Action switchesTheTvOn() {
    return Action("pemontv_195")
        .at(5, sound("click"))
        .at(8, send("tv", 2))
        .end(21, send("remote", 1), resetMood(), sound("laugh"), become("tvlaugh"));
}

Action laughsAtTheTv() {
    return Action("bodyBaby3_4laugh_withtv_200")
        .repeat({.to = 5, .passes = 3, .counter = &Level::laughCount}, ask("h_kabab"), resetMood(), become("normal"));
}

// She takes two bites, so the eating sound is stopped at frame 23 to be started afresh at 29.
// Sending kabab to frame 3 carries the story on: that frame holds kababbgo_316, which brings Mom
// home.
Action eatsHerSnack() {
    return Action("eatfrioutkabab_201")
        .at(8, sound("eat"))
        .at(23, silence(SOUND_EAT))
        .at(29, sound("eat"))
        .end(45, silence(SOUND_EAT), send("kabab", 3), send("mirror1", 3), send("comb", 3), resetMood(),
             become("normal"));
}

Action asksWhatMomBrought() {
    return Action("whtubrought_231")
        .at(3, sound("talk"), say(kPemmiOnSofaSays, "What did you bring, Mom?", "sofa_things/bag"))
        .talk({.from = 8, .to = 15, .passes = 2})
        .at(21, silence(SOUND_TALK))
        .end(24, bubbleAt({590, 123}), ask("h_mom"), resetMood(), become("normal"));
}

// The laughing sound and Mom's laugh action start together; momLaughs silences the one and ends
// the other.
Action marvels() {
    return Action("pemtalk_wowlotsofstuff_194")
        .at(8, sound("wow"), says("Wow! So many things!"))
        .end(26, silence(SOUND_WOW), sound("momlaugh"), send("mom2", "laugh"), resetMood(), become("normal"));
}

// Mom turns tense on the same frame as the outcry. It keeps the usual mouth but has a bubble place
// of its own. The h_think bubble opened at the end stays for thinksOfMomsFeelings, which hides it.
Action triesTheCake() {
    return Action("eatcupcake_213")
        .at(5, sound("eat"), hush(kPemmiOnSofaSays))  // With her mouth full, her marvelling is over.
        .at(15, silence(SOUND_EAT))
        .at(19, send("mom2", "tense"), sound("yuck"), say({kPemmiOnSofaSays.mouth, {312, 104}}, "Yuck! Too sweet!"))
        .end(31, silence(SOUND_YUCK), bubbleAt({204, 186}), mirrorBubble(), bubbleNow("h_think"), become("thinkcake"));
}

// thinkCount serves missesTheTeaSet as well. Both are actions of the one clip pemmi1, so they
// cannot run at the same time.
Action thinksOfMomsFeelings() {
    return Action("thinking01_217")
        .repeat({.to = 5, .passes = 4, .counter = &Step1_Zoppel::thinkCount}, hide("hint"), send("mom2", "lookpemmi"),
                become("saythanks"));
}

/// She stays on the last frame until Mom's cuddle is over.
Action thanksMom() {
    // There is no become: Mom's pamper ends by sending think1, and without that message Pemmi
    // would not move on.
    return Action("pemtalk__ThankYouforbringing_218")
        .at(3, sound("talk"), says("Thank you for bringing it, Mom!"))
        .talk({.from = 4, .to = 20, .passes = 3}, silence(SOUND_TALK))
        .end(24, send("mom2", "pamper"));
}

Action missesTheTeaSet() {
    return Action("pemthinkingcopy_193")
        .repeat({.to = 7, .passes = 4, .counter = &Step1_Zoppel::thinkCount}, hide("hint"), ask("h_findset"),
                resetMood(), become("normal"));
}

// The shock sound is not started in this action; whatever sends nofound has to see to it. The
// search then follows by itself, through herethere to momtalk.
Action findsNothing() {
    return Action("noanim_227").end(9, silence(SOUND_SHOCK), become("herethere"));
}

Action looksAllOver() {
    return Action("pemlookattable_226")
        .at(5, sound("tense"))
        .end(19, silence(SOUND_TENSED), send("mom2", "lookpemmi"), become("momtalk"));
}

// Mom has been looking at Pemmi since looksAllOver and is put back to normal here. Pemmi then
// holds tensemom until momSlipsAway sends ignore.
Action complains() {
    return Action("pemtalk_momyouforgotmyteaset___221")
        .at(3, sound("talk"), say(kPemmiOnSofaSays, "Mom, you forgot my tea set!", "sofa_things/teapot"))
        .talk({.from = 8, .to = 20, .passes = 2}, silence(SOUND_TALK))
        .end(25, bubbleAt({463, 125}), mirrorBubble(), ask("h_mom1"), send("mom2", "normal"), become("tensemom"));
}

// The sobbing begins as soon as the talking passes are done, not at the end. At frame 18 it gives
// way to the sound of Mom coming in, which momBringsSomethingCovered silences.
Action feelsForgotten() {
    return Action("pemtalk_Momignoreme__229")
        .at(3, sound("talk"), says("Did Mom not hear me?"))
        .talk({.from = 4, .to = 12, .passes = 2}, silence(SOUND_TALK), sound("sobbing"))
        .end(18, silence(SOUND_SOB), sound("appear"), send("mom1", "comeset"), become("sobbing"));
}

Action cheers() {
    return Action("pemtalk_hurrey_230")
        .repeat({.to = 5, .passes = 4, .counter = &Step1_Zoppel::hurrayCount}, silence(SOUND_HURRAY), mirrorBubble(),
                bubbleAt({500, 196}), ask("h_set"), resetMood(), become("normal"));
}

}  // namespace

// The labels are what send and become go by, here and in the parents' clips, so renaming one means
// changing its senders too. tensemom is a second name for the pose lookmom, declared just before
// it, and so has to stay directly behind it.
ClipDef pemmiOnSofa() {
    return Role::pemmi("babyonsofa_01_146")
        .hit("pemmihit", kPemmiOnSofaArea)
        .moodGroup("Expnormalcomb", "Exptensecomb", "Expsobbingcomb")
        .action("combing", combs())
        .action("sayok", asksForTheTeaSet())
        .action("think", plansHerCards())
        .blank()
        .action("remote", switchesTheTvOn())
        .action("eatkabab", eatsHerSnack())
        .action("askmom", asksWhatMomBrought())
        .action("tvlaugh", laughsAtTheTv(), SOUND_LAUGH)
        .action("wow", marvels())
        .action("eatcake", triesTheCake())
        .action("thinkcake", thinksOfMomsFeelings())
        .action("saythanks", thanksMom())
        .action("think1", missesTheTeaSet())
        .action("nofound", findsNothing())
        .action("herethere", looksAllOver(), SOUND_TENSED)
        .action("momtalk", complains())
        .pose("lookmom")
        .alias("tensemom")
        .action("ignore", feelsForgotten())
        .action("hurray", cheers())
        .pose("happy", SOUND_LAUGH)
        .acted(actPemmiOnSofa());
}

// Placed as a child on frame 3 of the kabab, it gets its turn when eatsHerSnack sends the kabab
// there. Its 11 frames are the pause between the last bite and Mom's return.
ClipDef kababbgo_316() {
    return Action("kababbgo_316").end(11, sound("appear"), send("mom1", "momcomeshop"));
}

}  // namespace zoppel::level1
