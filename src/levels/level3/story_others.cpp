// Mom, Raz, the cat, and the make-up box.

#include "levels/common/role.hpp"
#include "levels/common/story.hpp"
#include "levels/level3/acting.hpp"
#include "levels/level3/layout.hpp"
#include "levels/level3/step3.hpp"
#include "levels/level3/story.hpp"

namespace zoppel::level3 {
namespace {

// Sets out the parts of Mom, Raz and the cat as steps tied to frame numbers, then builds their
// clips with those steps attached to named states. A step moves its own clip on with become and
// another clip with send, so the story passes from one character to the next. Clip and state names
// are plain strings shared with Pemmi's story, so a renamed one has to change wherever a cue uses
// it. Raz is spread over three clips and the cat over two.
Cue momSays(std::string_view words) {
    return say(kMomSays, words);
}

Action momComesWithTheDress() {
    return Action("in_995").end(5, silence(SOUND_TALK), send("pemmi2", "lookmom"), become("dresstalk"));
}

Action momCalmsPemmi() {
    return Action("momtalk_Calmdownbaby_1000")
        .at(8, momSays("Calm down, sweetie! Look what I have for you."))
        .end(29, sound("clap"), send("pemmi2", "jump"), become("normaldress"));
}

Action momGetsThePartyReady() {
    return Action("momtalk___Iamarrangingyourzoppel_1001")
        .at(4, momSays("Put it on! I'll get your party ready."))
        .end(40, send("pemmi2", "sayok"), become("normal"));
}

// Pemmi stays in sayok until this sends her on to Expnormaldress. The bubble moves to {500, 146},
// the point that wishes() subtracts in its offsets: kOverHerHead added to it gives her face plus
// {34, -128}. Change one without the other and her wishes drift away from her head.
Action momGoesOut() {
    return Action("goingtokitchencopy_993")
        .end(5, silence(SOUND_APPEAR), hush(kMomSays), bubbleAt({500, 146}), ask("h_dress1"), resetMood(),
             send("pemmi2", "Expnormaldress"), become("blank"));
}

Action momComesWithTheWand() {
    return Action("momin_withwind_1004").end(5, silence(SOUND_APPEAR), become("sticktalk"));
}

Action momAdmiresHerPrincess() {
    return Action("momtalk___ohmyprincessislookingsobeautiful__1002")
        .at(10, momSays("Oh, my princess! You look so beautiful!"))
        .end(46, resetMood(), ask("h_stick"), send("pemmi2", "Expnormalshoes"), become("sticknormal"));
}

// Hiding beddress marks the mischief as begun: paintsHerNails sends Raz here while that clip is
// visible, and would do so again on her next round.
Action razStandsUpAtTheBed() {
    return Action("dogontwolegs_954").end(16, sound("dog"), hide("beddress"), become("pulldress"));
}

// Hands Raz over from dog1 to dog2 in a single step, so that he neither vanishes nor appears
// twice.
Action razPullsTheDressDown() {
    return Action("dragfrokdown_955")
        .at(4, sound("dresspull"))
        .at(18, silence(SOUND_DRESSPULL))
        .at(23, sound("jump"))
        .end(35, silence(SOUND_JUMP), send("dog2", "jump"), show("falldress"), send("falldress", 3), become("blank"));
}

// jumpCount also counts Pemmi's jumpsForJoy, so the two loops must not run at the same time.
Action razJumpsAbout() {
    return Action("dogjump_946")
        .at(1, sound("jump"))
        .at(8, silence(SOUND_JUMP))
        .repeat({.to = 17, .passes = 2, .counter = &Step3_Zoppel::jumpCount}, ask("h_pemmi"), show("nailpaint"),
                send("pemmi1", "lookatdog"), become("normal"));
}

// petresponseTime goes back to zero when the meow is over, not when it starts. andThen has to be a
// state of the clip concerned: the cat on the bed passes normalcrown and so keeps the tiara on.
Action catMeows(std::string_view className, std::string_view andThen) {
    return Action(className)
        .at(6, sound("cat"))
        .end(36, silence(SOUND_CAT), set(&Step3_Zoppel::petresponseTime, 0), become(andThen));
}

// Started by the end of putsOnLipstick, which asks for nothing itself: the wish for the tissue
// comes from here, at frame 17.
Action catTakesTheTiara() {
    return Action("wearcrown_966").at(7, hide("tiera")).end(17, ask("h_tissue"), become("normalcrown"));
}

// Ends the sound that asksForHerTiara started, and frees Pemmi from lookcat, where she waits for
// the idea.
Action catSaysNo() {
    return Action("catnoanim_971")
        .repeat({.to = 13, .passes = 2, .counter = &Step3_Zoppel::catnoCount}, silence(SOUND_CATNO),
                send("pemmi2", "idea"), become("normalcrown"));
}

/// Nibbles on for as long as she has the tiara.
Action catEatsTheCookie() {
    return Action("cateatbidcute_978").at(6, sound("cateat")).at(27, silence(SOUND_CATEAT));
}

Action brushDips() {
    return Action("brushdip_1009").end(42, with<Step3_Zoppel>([](Step3_Zoppel& level) { level.attachBrusher(); }));
}

}  // namespace

ClipDef mom() {
    return Role("mom1")
        .hit("momhit", kMomArea)
        .pose("normal")
        .action("comedress", momComesWithTheDress())
        .action("dresstalk", momCalmsPemmi())
        .pose("normaldress")
        .action("teatalk", momGetsThePartyReady())
        .action("goout", momGoesOut())
        .outOfReach()
        .action("comestick", momComesWithTheWand())
        .action("sticktalk", momAdmiresHerPrincess())
        .pose("sticknormal")
        .pose("laugh")
        .blank()
        .acted(actMom());
}

ClipDef dogAtTheBed() {
    return Role("dog1")
        .pose("normal")
        .action("stand", razStandsUpAtTheBed())
        .action("pulldress", razPullsTheDressDown())
        .pose("runaway")
        .blank()
        .acted(actDogAtTheBed());
}

ClipDef dogJumpingAbout() {
    return Role("dog2")
        .hit("doghit", kDogJumpingArea)
        .pose("normal")
        .action("jump", razJumpsAbout())
        .pose("tense")
        .blank()
        .acted(actDogJumpingAbout());
}

ClipDef dogByPemmi() {
    return Role("dog3").hit("doghit", kDogByPemmiArea).pose("tense").pose("tense1").blank().acted(actDogByPemmi());
}

ClipDef catOnTheNightstand() {
    return Role("cat1")
        .pose("normal")
        .action("meow", catMeows("cattablemeow_962", "normal"))
        .pose("laugh")
        .blank()
        .acted(actCatOnTheNightstand());
}

ClipDef catOnTheBed() {
    // The 9 below matches tierahappy, the ninth state counted from blank, so check it whenever a
    // state is added or moved.
    const auto hushTheHiss = [](Clip& self) { self.ancestor<Level>()->game.soundController.stopSound(SOUND_CATANGRY); };
    return Role("catonbed_963")
        .hit("cathit", kCatOnTheBedArea)
        .blank()
        .action("wearcrown", catTakesTheTiara())
        .pose("normalcrown")
        .action("meowcrown", catMeows("cattablemeowcrown_969", "normalcrown"))
        .action("sayno", catSaysNo())
        .action("cookie", catEatsTheCookie())
        .pose("normal")
        .pose("angry")
        .pose("tierahappy")
        .pose("tiera")
        .acted(actCatOnTheBed())
        .at(9, hushTheHiss);
}

// The dip is a child on frame 3, so the box has to reach that frame before brushDips can run its
// 42 frames and call attachBrusher.
ClipDef makeUpBox() {
    return ClipDef("makeupbox", 3)
        .still()
        .look(drawMakeUpBox)
        .area(Rect::around({}, 60, 52))
        .child(Node::kUnnamed, brushDips(), 3);
}

ClipDef tiaraOnTheNightstand() {
    return ClipDef("tiera", 3)
        .still()
        .look(drawTiaraOnTheNightstand, 1)
        .look(drawTiaraOnTheNightstand, 3)
        .area(Rect::around({}, kFingerSize, kFingerSize), 1)
        .area(Rect::around({}, kFingerSize, kFingerSize), 3);
}

// razPullsTheDressDown puts the dress on frame 3, which is why that frame has a look and an area
// as well as frame 1.
ClipDef dressOnTheFloor() {
    return ClipDef("falldress", 3)
        .still()
        .look(drawDressOnTheFloor, 1)
        .look(drawDressOnTheFloor, 3)
        .area(Rect::around({}, 64, kFingerSize), 1)
        .area(Rect::around({}, 64, kFingerSize), 3);
}

}  // namespace zoppel::level3
