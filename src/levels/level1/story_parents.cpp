// Mom and Dad.

#include "levels/common/role.hpp"
#include "levels/common/story.hpp"
#include "levels/level1/acting.hpp"
#include "levels/level1/layout.hpp"
#include "levels/level1/step1.hpp"
#include "levels/level1/story.hpp"

namespace zoppel::level1 {
namespace {

// combs sends Mom here and plays the sound that is silenced at the end. Sending lookmom is what
// takes Pemmi out of her combing; Mom goes on to her question by herself.
Action momComesFromTheKitchen() {
    return Action("camefromkitchen_251")
        .end(6, silence(SOUND_APPEAR), silence(SOUND_COMB), send("pemmi1", "lookmom"), send("comb", 1),
             send("mirror1", 1), become("cardtalk"));
}

Action momAsksAboutTheCards() {
    return Action("momtalk__Yourinvitationcardsareready__254")
        .at(14, say(kMomStandingSays, "Shall we invite your friends?"))
        .talk({.from = 8, .to = 18, .passes = 2})
        .end(27, send("pemmi1", "sayok"), become("normal"));
}

/// She stays on the last frame, out of the room, until she has been to the shops.
Action momGoesOut() {
    // No become follows, unlike in the other actions here: Pemmi turns to planning her cards, and
    // it is kababbgo_316 that later sends this clip on to momcomeshop.
    return Action("goingtokitchen_256").end(7, send("pemmi1", "think"));
}

// kababbgo_316 starts both this action and the sound it ends. askmom then hands the talking to
// Pemmi, in asksWhatMomBrought.
Action momComesHome() {
    return Action("camefrommarket_259")
        .end(7, silence(SOUND_APPEAR), send("remote", 1), send("pemmi1", "askmom"), become("normalbag"));
}

// marvels starts the laughing sound as it sends her here, so it has to be silenced at this end.
// laughCount belongs to Level and also counts laughsAtTheTv, so the two loops must not overlap.
Action momLaughs() {
    return Action("momlaugh_129")
        .repeat({.to = 5, .passes = 2, .counter = &Level::laughCount}, silence(SOUND_MOMLAUGH), ask("h_cake"),
                become("normal"));
}

// Here thinkcake names a bubble, not Pemmi's label of the same name. Her think1 runs beneath it,
// and missesTheTeaSet hides it after its last pass.
Action momCuddlesPemmi() {
    return Action("mompamperpem_132")
        .at(1, say(kMomOnSofaSays, "My sweet Pemmi!"))
        .repeat({.to = 5, .passes = 2, .counter = &Step1_Zoppel::pamperCount}, bubbleNow("thinkcake"),
                send("pemmi1", "think1"), become("normal"));
}

// The clip goes blank because Mom's return is played by mom1, which feelsForgotten sends to
// comeset.
Action momSlipsAway() {
    return Action("new_momgo_249").end(21, silence(SOUND_APPEAR), send("pemmi1", "ignore"), become("blank"));
}

Action momBringsSomethingCovered() {
    return Action("camefromkitchencopy_263")
        .end(9, silence(SOUND_APPEAR), bubbleAt({590, 125}), ask("h_mom2"), become("setnormal"));
}

// The hurray sound is started here but silenced in cheers, which the message to pemmi1 sets off,
// so the two must be changed together.
Action momLiftsTheCover() {
    return Action("momsay_surprise__140")
        .at(6, sound("surprise"), say(kMomOnSofaSays, "Surprise!"))
        .end(15, silence(SOUND_SURPRISE), sound("hurray"), say(kPemmiCheers, "Hurray!"), send("pemmi1", "hurray"),
             become("setnormal"));
}

// Dad's messages go to pemmi2, Pemmi at the craft table, and not to pemmi1 on the sofa.
Action dadComesIn() {
    return Action("dadin_341").end(5, silence(SOUND_APPEAR), send("pemmi2", "lookdad"), become("askcard"));
}

Action dadAsksForTheCards() {
    return Action("dad_talk_343")
        .at(3, say(kDadSays, "Shall I take the cards to your friends?"))
        .end(29, send("pemmi2", "sayok"), become("normal"));
}

Action dadBlowsAKiss() {
    return Action("dadsaybye_346")
        .at(1, hush(kDadSays))  // He has the cards: his question is answered.
        .at(6, sound("dadkiss"), say(kDadSays, "Bye, Pemmi!"))
        .end(15, silence(SOUND_DADKISS), send("pemmi2", "flyingkiss"), become("bagnormal"));
}

Action dadLeaves() {
    return Action("dad_goout_358")
        .at(5, hush(kDadSays))
        .end(9, silence(SOUND_APPEAR), send("pemmi2", "normal"), resetMood(), ask("h_sofapemmi"), become("blank"));
}

}  // namespace

// Mom is spread over three clips: this one for the doorway, mom2 for the sofa and mom3 for
// slipping away. A message must name the clip that has the label, as comeset exists only here.
ClipDef momComingAndGoing() {
    return Role("mom1")
        .hit("momhit", kMomStandingArea)
        .pose("normal")
        .action("comein", momComesFromTheKitchen())
        .action("cardtalk", momAsksAboutTheCards())
        .action("goout", momGoesOut())
        .outOfReach()
        .action("momcomeshop", momComesHome())
        .pose("normalbag")
        .action("comeset", momBringsSomethingCovered())
        .pose("setnormal")
        .blank()
        .acted(actMomComingAndGoing());
}

ClipDef momOnSofa() {
    return Role("mom2")
        .hit("momhit", kMomOnSofaArea)
        .pose("normal")
        .pose("normalbag")
        .action("laugh", momLaughs())
        .pose("tense")
        .pose("lookpemmi")
        .action("pamper", momCuddlesPemmi())
        .pose("setnormalcover")
        .action("surprise", momLiftsTheCover())
        .pose("setnormal")
        .blank()
        .acted(actMomOnSofa());
}

ClipDef momLeaving() {
    return Role("mom3").blank().action("gokitchen", momSlipsAway()).acted(actMomLeaving());
}

ClipDef dad() {
    return Role("dad")
        .hit("dadhit", kDoorwayArea)
        .pose("normal")
        .action("dadcome", dadComesIn())
        .action("askcard", dadAsksForTheCards())
        .action("flyingkiss", dadBlowsAKiss())
        .pose("bagnormal")
        .action("dadgo", dadLeaves())
        .blank()
        .acted(actDad());
}

}  // namespace zoppel::level1
