// Pemmi in the kitchen: at the table, on the chair by the pot, at Mom's table and at the door.

#include "levels/common/role.hpp"
#include "levels/level2/acting.hpp"
#include "levels/level2/layout.hpp"
#include "levels/level2/step2.hpp"
#include "levels/level2/story.hpp"

namespace zoppel::level2 {
namespace {

// For endings that ask no new wish: scoldsRaz() and letsRazOut() set the flag themselves and move
// "hand" on.
const Cue kWaits = set(&Level::pemmiHintCalled, true);

// At the table.

/// The first time she smells the tea she asks Mom about it; the second time, with Mom beside her, the party food
/// can come.
Action smellsTheTea() {
    const auto then = [](Level& level, Clip& self) {
        Clip& pemmi = *self.ancestor<Clip>();
        // "mom2" on "blank" means that Mom is not serving, so this is the first smell: "mom1"
        // turns to Pemmi, who asks her question. After comesBackFromTheStove() "mom2" is on
        // "smellgood" by now, and the code below runs instead.
        if (level.clip("mom2").isAt("blank")) {
            level.clip("mom1").gotoAndStop("lookpemmi");
            return pemmi.gotoAndStop("askmom");
        }
        Clip& bubble = level.clip("mhint");
        // This flips the bubble rather than setting a side: it answers the mirroring in
        // goesToTheStove(), and a second run without that would turn the bubble the wrong way.
        bubble.scaleX *= -1;
        bubble.position = {290, 150};
        level.busy = false;
        level.orderTime = 5;
        level.responseTime = 0;
        pemmi.gotoAndStop("normal");
    };
    return Action("pemsmelltea_739").at(4, sound("smell")).at(14, silence(SOUND_SMELL)).end(16, then);
}

Action asksWhichTea() {
    return Action("pem02talk__Momwhichspecialtea_740")
        .at(4, sound("talk"), say(kPemmiAtTheTableSays, "Mom, which tea is it?"))
        .talk({.from = 8, .to = 19, .passes = 2})
        .at(25, silence(SOUND_TALK))
        .end(27, send("mom1", "ok"), become("lookmom"));
}

Action cheers() {
    return Action("yippeeanimation__750")
        .at(1, say(kPemmiCheersAtTheTable, "Yippee!"))
        .repeat({.to = 5, .passes = 2, .counter = &Step2_Zoppel::yipeeCount}, silence(SOUND_YIPEE), momAsks("h_teapot"),
                resetMood(), become("normal"));
}

Action putsTheSieveOn() {
    return Action("puttingmeshstrainer_743")
        .at(8, send("teapot", "withsieve"))
        .end(13, bubbleAt({290, 165}, "mhint"), momAsks("h_asktpot"), resetMood(), become("normal"));
}

Action licksHerLips() {
    // First link of a chain between two clips: "lick", "trypick", then Mom's "cookiewait", which
    // rests at her wish "h_cookie". From "givecookie" it runs by itself again, through
    // "takecookie" and "thanks" to "happy".
    return Action("mouthlickinganim_745").at(3, sound("lick")).at(22, silence(SOUND_LICK)).end(24, become("trypick"));
}

Action reachesForTheCookies() {
    return Action("trytopickcookies_752").end(7, send("mom2", "cookiewait"), become("lookmom"));
}

Action takesTheCookie() {
    return Action("takingcookiestomom_751").end(10, send("mom2", "normal"), become("thanks"));
}

Action thanksMom() {
    return Action("pem02talksaythankyou_754")
        .at(4, sound("thanks"), say(kPemmiAtTheTableSays, "Thank you, Mom!"))
        .at(19, silence(SOUND_THANKS))
        .end(21, sound("laugh"), sound("momlaugh"), send("mom2", "laugh"), become("happy"));
}

// By the pot.

Action dropsInTheSugar() {
    // The pot has no frame of its own for sugar, so it is sent to "leaf", the hibiscus without the
    // strawberry. Mom's laugh, started here, is silenced by laughsWithMom(), which also sends
    // "mom1" back to "normal".
    return Action("dropingsugar_762")
        .end(21, show("gas"), show("flame"), send("bowl", "leaf"), send("sugar", 3), send("scube", 1),
             send("mom1", "laugh"), sound("laugh"), sound("momlaugh"), become("laugh"));
}

Action laughsWithMom() {
    return Action("bodyBaby3_4laugh_01_160")
        .repeat({.to = 5, .passes = 2, .counter = &Level::laughCount}, silence(SOUND_MOMLAUGH), send("mom1", "normal"),
                ask("h_wafer"), resetMood(), become("normal"));
}

/// It crunches on, pass after pass, until she sees the ant.
ClipDef munchesHerWafer() {
    constexpr int kLastFrame = 24;
    // Each pass starts the crunching at frame 5 and silences it at 23. The empty cue marks frame
    // 24 without ending the action there; with .end() she would stop after one pass.
    return Action("eatchockletwafer_766")
        .at(5, sound("cookieeat"))
        .at(23, silence(SOUND_COOKIEEAT))
        .at(kLastFrame, [](Level&, Clip&) {});
}

Action isStartled() {
    // The munching may be broken off between its frames 5 and 23, with the crunch still sounding,
    // so it is silenced here too.
    return Action("Symbol29copy_788").end(27, silence(SOUND_COOKIEEAT), sound("shock"), send("pemmi2", "shock"));
}

Action getsOverTheFright() {
    return Action("bodyBaby3_4shockanim_781").end(13, ask("h_magnifier"), resetMood(), become("lookdown"));
}

Action talksAboutTheAnt() {
    // The ant starts this: sugarCube() sends "anttalk" on frame 10 of her walk. "pickant" becomes
    // pressable in the same step as "h_ant" is asked, so that the wish can be met at once.
    return Action("pemwithMglasstalk_782")
        .at(3, sound("talk"), say(kPemmiByThePotSays, "An ant! It is taking my sugar!"))
        .talk({.from = 4, .to = 14, .passes = 2})
        .at(15, silence(SOUND_TALK))
        .end(19, pressable("pickant"), ask("h_ant"), send("magnifier", 1), resetMood(), become("lookdown"));
}

Action showsMomTheStrawberry() {
    return Action("bodyBaby3_4normalaskmom_783")
        .at(5, hide("mhint"))
        .at(7, sound("talk"), say(kPemmiByThePotSays, "Look, Mom! A strawberry!"))
        .at(24, silence(SOUND_TALK))
        .end(30, send("mom2", "talk"), resetMood(), become("Expnormalsberry"));
}

Action dropsInTheStrawberry() {
    // "strawberry" is frame 4 of pot(), where an action of five frames turns it into "tea" by
    // itself. Pemmi waits on "lookmom" until Mom's plansTheParty() ends and sends her to "sayyes".
    return Action("dropinstrobery_777")
        .end(21, show("gas"), show("flame"), send("bowl", "strawberry"), send("mom2", "arrangefood"),
             become("lookmom"));
}

Action saysYesByThePot() {
    return Action("pemtalk__yesmom__780")
        .at(6, sound("sayyes"), say(kPemmiByThePotAnswers, "Yes, Mom!"))
        .end(18, silence(SOUND_YES), ask("h_pemmi3"), send("mom2", "normal"), resetMood(), become("normal"));
}

// At Mom's table.

Action letsTheAntGo() {
    return Action("droppants_642").end(55, sound("clap"), become("clap"));
}

/// The spoon is back in its place, unless it is just then on its way there.
Cue spoonBack() {
    // The spoon is checked when the cue runs, not when the action is built, since it may be picked
    // up or set down while she claps.
    return [](Level& level, Clip&) {
        if (!level.carries("Dspoon")) level.clip("spoon").gotoAndStop(1);
    };
}

/// Mom comes back to her table now, whatever she did before; and so she is at the stove no more. If she is on the
/// pointer just then, she stays there until she is set down.
Cue momAtHerTableAgain() {
    return [](Level& level, Clip&) {
        // While Mom is carried neither of her clips changes; "placemom3" just stops taking the
        // mouse.
        if (level.carries("Dmom")) {
            level.clip("placemom3").mouseEnabled = false;
            return;
        }
        level.clip("mom1").gotoAndStop("blank");
        level.clip("mom3").gotoAndStop("normal");
    };
}

Action clapsForTheAnt() {
    // The order counts: Mom's bubble is moved to kMomsBubbleLeavingHerTable, the spot the cloud of
    // "h_mom1" is worked out for, before that wish is asked.
    return Action("bodyBaby3_4claping_01_172")
        .repeat({.to = 5, .passes = 2, .counter = &Step2_Zoppel::clapCount}, spoonBack(), mirrorBubble("mhint"),
                bubbleAt(kMomsBubbleLeavingHerTable, "mhint"), momAsks("h_mom1"), show("momtable"), show("mombowl"),
                momAtHerTableAgain(), resetMood(), become("normal"));
}

Action saysYesAtMomsTable() {
    return Action("pemtalk__yesmom_copy_639")
        .at(7, sound("sayyes"), say(kPemmiAtMomsTableSays, "Yes, Mom!"))
        .end(21, silence(SOUND_YES), bubbleAt(kPemmisBubbleAtMomsTable), ask("h_mompemmi"), resetMood(),
             become("normal"));
}

// At the door.

Action letsRazIn() {
    // The jump sound begins as this action ends and is silenced at the end of catchesRaz(), so it
    // carries across the change of frame. scoldsRaz() then follows by itself.
    return Action("dogjumptopem_kitchen_576").end(30, sound("jump"), become("dogjump"));
}

Action catchesRaz() {
    return Action("jumpintohand_588").end(12, silence(SOUND_JUMP), become("dogtalk"));
}

Action scoldsRaz() {
    return Action("pemtalk_Leoyouareverynaughty_595")
        .at(4, sound("talk"), say(kPemmiByTheDoorSays, "Raz, you are very naughty!"))
        .at(37, silence(SOUND_TALK))
        .end(40, send("hand", 16), kWaits, resetMood(), become("Expnormaldog"));
}

Action letsRazOut() {
    return Action("dogjumpoutwindow_599")
        .at(2, sound("jump"))
        .at(16, silence(SOUND_JUMP))
        .end(28, send("hand", 17), kWaits, resetMood(), become("normal"));
}

}  // namespace

ClipDef pemmiAtTheTable() {
    // The list has no "normal", though the scripts send her there: that frame comes with
    // Role::pemmi(), while Mom's roles add it by hand.
    return Role::pemmi("peminkitchen_727")
        .hit("pemmihit", kPemmiAtTheTableArea)
        .pose("applyjam")
        .action("smell", smellsTheTea())
        .action("askmom", asksWhichTea())
        .pose("lookmom")
        .action("yipee", cheers())
        .action("dropsieve", putsTheSieveOn())
        .action("lick", licksHerLips())
        .action("trypick", reachesForTheCookies())
        .action("takecookie", takesTheCookie())
        .action("thanks", thanksMom())
        .pose("cookietense", SOUND_SOB)
        .blank()
        .pose("happy", SOUND_LAUGH)
        .acted(actPemmiAtTheTable());
}

ClipDef pemmiByThePot() {
    // Two actions in a row are labelled "eatwafer", first the munching and then the fright, so the
    // name alone does not tell them apart. The second leads on to "shock".
    return Role::pemmi("pemleftchair_756")
        .hit("pemmihit", kPemmiByThePotArea)
        .action("laugh", laughsWithMom())
        .blank()
        .moodGroup("Expnormalant", "Exptenseant", "Expsobbingant")
        .pose("lookmom")
        .action("dropsugar", dropsInTheSugar())
        .action("eatwafer", munchesHerWafer())
        .action("eatwafer", isStartled())
        .action("shock", getsOverTheFright())
        .pose("lookdown")
        .pose("magnifier")
        .action("anttalk", talksAboutTheAnt())
        .moodGroup("Expnormalsberry", "Exptensesberry", "Expsobbingsberry")
        .action("askmom", showsMomTheStrawberry())
        .action("dropsberry", dropsInTheStrawberry())
        .action("sayyes", saysYesByThePot())
        .acted(actPemmiByThePot());
}

ClipDef pemmiAtMomsTable() {
    // "clap" is listed before "dropant" but plays after it: the actions are linked by label, so
    // their place in the list does not set the order of play.
    return Role::pemmi("pemmi3")
        .hit("pemmihit", kPemmiAtMomsTableArea)
        .action("clap", clapsForTheAnt())
        .blank()
        .action("dropant", letsTheAntGo())
        .action("sayyes", saysYesAtMomsTable())
        .acted(actPemmiAtMomsTable());
}

ClipDef pemmiByTheDoor() {
    // "dogcome", "dogjump" and "dogtalk" lead into each other and come to rest on "Expnormaldog";
    // "doggo" ends on "normal", without the dog.
    return Role::pemmi("babynearfridge_574")
        .hit("pemmihit", kPemmiByTheDoorArea)
        .blank()
        .action("dogcome", letsRazIn())
        .action("dogjump", catchesRaz())
        .moodGroup("Expnormaldog", "Exptensedog", "Expsobbingdog")
        .action("dogtalk", scoldsRaz())
        .action("doggo", letsRazOut())
        .moodGroup("Expnormalsberry", "Exptensesberry", "Expsobbingsberry")
        .acted(actPemmiByTheDoor());
}

}  // namespace zoppel::level2
