// Duv, Vuvuz and Daz: they come, eat, play, dance, drink tea and say thank you.

#include "levels/common/role.hpp"
#include "levels/common/story.hpp"
#include "levels/level4/acting.hpp"
#include "levels/level4/layout.hpp"
#include "levels/level4/step4.hpp"
#include "levels/level4/story.hpp"

namespace zoppel::level4 {
namespace {

using Test = std::function<bool(const Step4_Zoppel&)>;

// The flag goes up before afterEat() runs, so whatever that call reads of it already counts this
// friend as done. Taking a pointer to member lets one cue serve Duv, Vuvuz and Daz. Pemmi's
// eatsHerCookies() keeps the same order with her own flag.
Cue eatenUp(bool Step4_Zoppel::*flag) {
    return with<Step4_Zoppel>([flag](Step4_Zoppel& level) {
        level.*flag = true;
        level.afterEat();
    });
}

// Twin of eatenUp() for the tea: the flag first, then afterTea(). drinksHerTea() does the same for
// Pemmi and clears her counter as well.
Cue teaDrunk(bool Step4_Zoppel::*flag) {
    return with<Step4_Zoppel>([flag](Step4_Zoppel& level) {
        level.*flag = true;
        level.afterTea();
    });
}

/// The second pass of a loop, and only that one, finishes it.
Test secondPass(int Step4_Zoppel::*counter) {
    // An exact match, not "at least 2". From a start of 0 the counter reads 1 on the first pass, 2
    // on the second and 3 on a third, so a clip that goes on looping does not finish again.
    return [counter](const Step4_Zoppel& level) { return level.*counter == 2; };
}

/// A loop that eats or drinks, counting its passes on `counting` and testing them on its last frame.
Action eatsOrDrinks(std::string_view className, int counting, int last, int Step4_Zoppel::*counter, Cue finished) {
    // The count is added before the test, which matters when both fall on one frame. Vuvuz's cake
    // pop passes 22 and 22: on her second pass the counter has to become 2 before it is compared,
    // or she would finish a pass late. Nothing here calls become(), so the pose is left only when
    // a message sends her elsewhere.
    return std::move(
        Action(className).at(counting, count(counter)).at(last, provided(secondPass(counter), {std::move(finished)})));
}

// Duv.

Action duvEatsHerCakePop() {
    // Adds the sound to the shared loop: it starts on 3 and is cut on 12 of each pass, ahead of
    // the test on 18.
    return std::move(
        eatsOrDrinks("B_eatcakepop_1331", 1, 18, &Step4_Zoppel::eatCount2, eatenUp(&Step4_Zoppel::duvActEnd))
            .at(3, sound("lolly"))
            .at(12, silence(SOUND_LOLLY)));
}

Action duvSaysOk() {
    // Of the three answers to proposesAGame() this one moves the story on: Pemmi holds her last
    // frame until "startbella" reaches her, while Vuvuz and Daz just go back to normal.
    // miaresponseTime goes with Duv, laylaresponseTime with Vuvuz and jasresponseTime with Daz;
    // here it is zeroed as she returns to normal.
    return Action("B_talk_ok_1332")
        .at(5, sound("girlok"), say(kDuvSays, "OK!"))
        .end(21, silence(SOUND_GIRLOK), send("pemmi1", "startbella"), set(&Step4_Zoppel::miaresponseTime, 0),
             become("normal"));
}

Action duvDrinksTheMilkshake() {
    // The drink sound is cut inside this clip, from 3 to 16, because "saymilk", which follows, has
    // no silence for it.
    return Action("B_drinkmilkshake_1337")
        .at(3, sound("drink"))
        .at(16, silence(SOUND_DRINK))
        .end(19, become("saymilk"));
}

/// She stays, blindfolded, on her guess.
Action duvGuessesLemonTea() {
    // Without a become() the way out lies with Pemmi: "nomilk" starts setsDuvRight(), whose last
    // frame sends "removefold" back here. For Vuvuz and Daz the same word is only a pose.
    return Action("Btalk_itsLemontea___1340")
        .at(4, say(kDuvSays, "Lemon tea!", "party_things/lemon"))
        .end(26, send("pemmi1", "nomilk"), send("vuvuz2", "nomilk"), send("daz2", "nomilk"));
}

Action duvTakesOffTheBlindfold() {
    // Pemmi has been laughing since setsDuvRight(), adding to laughCount on each pass. Left at 3,
    // say, the count would go on to 4 at her next laugh and never read 1, and laughs() would not
    // release Vuvuz from her wrong guess. The last cues hand the turn on: h_fold in lhint is
    // Vuvuz's wish for the blindfold.
    return Action("Bremoveglsaa_1341")
        .at(6, send("bfold", 1))
        .end(11, set(&Level::laughCount, 0), send("milk", 3), send("vuvuz2", "normal"),
             set(&Step4_Zoppel::laylaresponseTime, 0), send("daz2", "normal"), set(&Step4_Zoppel::jasresponseTime, 0),
             send("pemmi1", "normal"), resetMood(), bubbleNow("h_fold", "lhint"), become("normal"));
}

Action duvTellsVuvuzSheIsRight() {
    // Runs beside Daz's "right", both sent by vuvuzGuessesApple(). Daz's answer is the one that
    // calls Pemmi on, so this one sends nothing.
    return Action("B_youareright_1347")
        .at(3, say(kDuvSays, "Yes! Apple juice!", "party_things/apple"))
        .end(25, set(&Step4_Zoppel::miaresponseTime, 0), become("normal"));
}

Action duvTellsDazSheLost() {
    // She has no words here, as Pemmi speaks the verdict in tellsDazSheLost(). The clip needs its
    // 30 frames before Daz's "removefold" sends her to normal, or she never gets to laugh.
    return Action("B__youlosedear___1345").end(30, become("laugh"));
}

Action duvDrinksHerTea() {
    return eatsOrDrinks("B_drinktea_1350", 1, 21, &Step4_Zoppel::drinkCount2, teaDrunk(&Step4_Zoppel::duvTeaEnd));
}

Action duvLikesTheTea() {
    // First link of the farewell: Vuvuz's "niceparty" sends "gohome" to Duv and Daz, and Duv's
    // "gohome" brings Pemmi's "surprise". Each link is sent from the last frame of the one before,
    // so dropping one send stops the chain.
    return Action("B_talk_teaisgod_1354")
        .at(3, say(kDuvSays, "Mmm! Yummy tea!"))
        .end(28, send("vuvuz2", "niceparty"), become("normal"));
}

Action duvMustGoHome() {
    // All three friends have a "gohome", but only Duv's sends word to Pemmi.
    return Action("B_talk_it_stimetogohome_1351")
        .at(3, say(kDuvSaysGoodbye, "Now it's time to go home."))
        .end(25, send("pemmi1", "surprise"), become("normal"));
}

Action duvSaysThankYou() {
    // Brings Mom back into the room: "comecamera" runs momComesBack(), which goes straight on to
    // "askpose".
    return Action("B_talk_thanks_1353")
        .at(5, sound("friendthanks"), say(kDuvSays, "Thank you, Pemmi!"))
        .end(24, silence(SOUND_FRNDTHANKS), send("mom", "comecamera"), become("normal"));
}

// Vuvuz.

Action vuvuzEatsHerCakePop() {
    return eatsOrDrinks("L_eatcakepop_1251", 22, 22, &Step4_Zoppel::eatCount3, eatenUp(&Step4_Zoppel::vuvuzActEnd));
}

Action vuvuzSaysOk() {
    return Action("L_talk_ok_1253")
        .at(6, say(kVuvuzSays, "Yes!"))
        .end(23, set(&Step4_Zoppel::laylaresponseTime, 0), become("normal"));
}

Action vuvuzDrinksTheAppleJuice() {
    return Action("L_drinkapplejuce_1260")
        .at(3, sound("drink"))
        .at(15, silence(SOUND_DRINK))
        .end(20, become("sayapple"));
}

/// Right; she keeps the blindfold on for another glass.
Action vuvuzGuessesApple() {
    // Duv and Daz both answer, and Daz's answer carries the story on by sending Pemmi "onemore".
    // Vuvuz waits in "withfold", not "normal", since the orange juice comes next.
    return Action("Ltalk__it_sAppleJuice___1261")
        .at(4, say(kVuvuzSays, "Apple juice!", "party_things/apple"))
        .end(22, send("applejuice", 3), send("duv2", "right"), send("daz2", "right"), sound("clap"),
             send("pemmi1", "clap"), become("withfold"));
}

Action vuvuzDrinksTheOrangeJuice() {
    // The label "saystrawberry" is also tested by name in laughs(), so a new name has to be given
    // there as well.
    return Action("L_drinkorangejuce_1262")
        .at(3, sound("drink"))
        .at(11, silence(SOUND_DRINK))
        .end(15, become("saystrawberry"));
}

/// Wrong; she waits on it for Pemmi's laugh.
Action vuvuzGuessesStrawberry() {
    // She must still be at this label when Pemmi laughs. The way out runs from "saywrong" through
    // tellsVuvuzNo() to "laugh", and frame 7 of laughs() sends her "removefold".
    return Action("Ltalk__it_sstrawberryjuice_1265")
        .at(4, say(kVuvuzSays, "Strawberry juice!", "party_things/strawberry"))
        .end(26, send("pemmi1", "saywrong"));
}

Action vuvuzTakesOffTheBlindfold() {
    // laughCount is not touched here, because laughs() zeroes it in the same step that sends her
    // "removefold". h_fold in jhint makes it Daz's turn.
    return Action("L_removeBfold_1266")
        .at(5, send("bfold", 1))
        .end(10, send("orangejuice", 3), send("pemmi1", "normal"), resetMood(), send("duv2", "normal"),
             set(&Step4_Zoppel::miaresponseTime, 0), send("daz2", "normal"), set(&Step4_Zoppel::jasresponseTime, 0),
             bubbleNow("h_fold", "jhint"), become("normal"));
}

Action vuvuzTellsDazSheLost() {
    return Action("Ltalk_youlosedear_1268").end(28, become("laugh"));
}

Action vuvuzTellsPemmiSheIsRight() {
    // Pemmi is holding the last frame of guessesPineapple(), and "removefold" is what frees her.
    return Action("Ltalk_urright_1272")
        .at(3, say(kVuvuzSays, "Yes! Pineapple!", "party_things/pineapple"))
        .end(21, send("pemmi1", "removefold"), become("clap"));
}

Action vuvuzDrinksHerTea() {
    return eatsOrDrinks("L_drinktea_1275", 1, 15, &Step4_Zoppel::drinkCount1, teaDrunk(&Step4_Zoppel::vuvuzTeaEnd));
}

Action vuvuzLikesTheParty() {
    // She moves the others with send() and herself with become(), so the three "gohome" clips
    // start from this one frame.
    return Action("L_talk_niceparty_1279")
        .at(3, say(kVuvuzSays, "What a lovely party!"))
        .end(24, send("daz2", "gohome"), send("duv2", "gohome"), become("gohome"));
}

Action vuvuzMustGoHome() {
    return Action("L_talk__it_stimetogohome___1277").end(20, become("normal"));
}

Action vuvuzSaysThankYou() {
    return Action("L_talk_thanks_1278")
        .at(6, say(kVuvuzSays, "Thank you!"))
        .end(25, set(&Step4_Zoppel::laylaresponseTime, 0), become("normal"));
}

// Daz.

Action dazEatsHerCookies() {
    return eatsOrDrinks("J_eatPrincessCookies_1296", 1, 24, &Step4_Zoppel::eatCount4,
                        eatenUp(&Step4_Zoppel::dazActEnd));
}

Action dazSaysOk() {
    return Action("J_talk_ok_1299")
        .at(7, say(kDazSays, "Yay!"))
        .end(21, set(&Step4_Zoppel::jasresponseTime, 0), become("normal"));
}

Action dazTellsVuvuzSheIsRight() {
    return Action("Jialk_urright_1312")
        .at(4, say(kDazSays, "You're right!", "party_things/apple"))
        .end(24, send("pemmi1", "onemore"), set(&Step4_Zoppel::jasresponseTime, 0), become("normal"));
}

Action dazDrinksTheStrawberryJuice() {
    return Action("J_drinkstrawberryjuice_1305")
        .at(4, sound("drink"))
        .at(16, silence(SOUND_DRINK))
        .end(20, become("sayorange"));
}

/// Wrong; she waits on it while the others jeer.
Action dazGuessesOrange() {
    // Pemmi's "thumbdown" is the one that leads back: tellsDazSheLost() sends "removefold", the
    // exit from this held frame.
    return Action("Jtalk__It_sorangejuice___1309")
        .at(4, say(kDazSays, "Orange juice!", "party_things/orange"))
        .end(29, send("pemmi1", "thumbdown"), send("duv2", "thumbdown"), send("vuvuz2", "thumbdown"));
}

Action dazTakesOffTheBlindfold() {
    // Pemmi's turn is next, so h_fold goes through ask() and not through a friend's bubble as
    // after Duv and Vuvuz. Her own wishes hold an h_fold that shows the blindfold beside her face.
    return Action("JrenoveBfold_1310")
        .at(6, send("bfold", 1))
        .end(12, send("berryjuice", 3), send("pemmi1", "normal"), resetMood(), send("vuvuz2", "normal"),
             set(&Step4_Zoppel::laylaresponseTime, 0), send("duv2", "normal"), set(&Step4_Zoppel::miaresponseTime, 0),
             ask("h_fold"), become("normal"));
}

Action dazTellsPemmiSheIsRight() {
    // Pemmi is still in "withfold" after guessesCranberry(), ready for the second glass that
    // h_pine in jhint wishes for.
    return Action("Jialk_urrightcopy_1313")
        .at(3, say(kDazSays, "Yes! Cranberry!", "party_things/cranberries"))
        .end(25, bubbleNow("h_pine", "jhint"), set(&Step4_Zoppel::jasresponseTime, 0), become("normal"));
}

Action dazDrinksHerTea() {
    return eatsOrDrinks("J_drinktea_1314", 1, 15, &Step4_Zoppel::drinkCount3, teaDrunk(&Step4_Zoppel::dazTeaEnd));
}

Action dazMustGoHome() {
    return Action("J_talk__it_stimetogohome___1316").at(4, say(kDazSays, "Bye bye!")).end(22, become("normal"));
}

Action dazSaysThankYou() {
    return Action("J_talk_thanks_1321")
        .at(7, say(kDazSays, "Thank you!"))
        .end(26, set(&Step4_Zoppel::jasresponseTime, 0), become("normal"));
}

}  // namespace

// Messages reach her as "duv2", not by the class name given to Role. The labels below are the
// words that send() and become() use, so each has to match its callers in all three story files.
ClipDef duv() {
    // Her voices go on only where they belong: sobbing on "sobbing", and the tense one also while she takes off the
    // blindfold after her wrong guess.
    return Role("Bella_1322")
        .voices({SOUND_MIATENSED, SOUND_MIASOBBING, SOUND_MIALAUGH})
        .hit("mhit", kDuvArea)
        .pose("normal")
        .pose("laugh", SOUND_MIALAUGH)
        .pose("tense", SOUND_MIATENSED)
        .pose("sobbing", SOUND_MIASOBBING)
        .action("eatcakepop", duvEatsHerCakePop())
        .action("ok", duvSaysOk())
        .pose("withfold")
        .action("drink", duvDrinksTheMilkshake())
        .action("saymilk", duvGuessesLemonTea())
        .action("removefold", duvTakesOffTheBlindfold(), SOUND_MIATENSED)
        .action("right", duvTellsVuvuzSheIsRight())
        .pose("clap")
        .action("thumbdown", duvTellsDazSheLost())
        .pose("dance")
        .action("drinktea", duvDrinksHerTea())
        .action("teagood", duvLikesTheTea())
        .action("gohome", duvMustGoHome())
        .action("thanks", duvSaysThankYou())
        .blank()
        .acted(actDuv());
}

// Here "right" is her answer to Pemmi's pineapple, while in duv() and daz() the same label answers
// Vuvuz's own apple guess.
ClipDef vuvuz() {
    return Role("vuvuz2")
        .hit("lhit", kVuvuzArea)
        .pose("normal")
        .pose("tense")
        .pose("sobbing")
        .action("eatcakepop", vuvuzEatsHerCakePop())
        .action("ok", vuvuzSaysOk())
        .pose("nomilk")
        .pose("laugh")
        .pose("withfold")
        .action("drink", vuvuzDrinksTheAppleJuice())
        .action("sayapple", vuvuzGuessesApple())
        .action("drinkorange", vuvuzDrinksTheOrangeJuice())
        .action("saystrawberry", vuvuzGuessesStrawberry())
        .action("removefold", vuvuzTakesOffTheBlindfold())
        .action("thumbdown", vuvuzTellsDazSheLost())
        .action("right", vuvuzTellsPemmiSheIsRight())
        .pose("clap")
        .pose("dance")
        .action("drinktea", vuvuzDrinksHerTea())
        .action("niceparty", vuvuzLikesTheParty())
        .action("gohome", vuvuzMustGoHome())
        .action("thanks", vuvuzSaysThankYou())
        .blank()
        .acted(actVuvuz());
}

// She has two answers: "right" is for Vuvuz and "pemmiright" for Pemmi. Her treat is "eatcookie",
// where the other two have "eatcakepop".
ClipDef daz() {
    return Role("daz2")
        .hit("jhit", kDazArea)
        .pose("normal")
        .pose("tense")
        .pose("sobbing")
        .action("eatcookie", dazEatsHerCookies())
        .action("ok", dazSaysOk())
        .pose("nomilk")
        .pose("laugh")
        .action("right", dazTellsVuvuzSheIsRight())
        .pose("withfold")
        .action("drink", dazDrinksTheStrawberryJuice())
        .action("sayorange", dazGuessesOrange())
        .action("removefold", dazTakesOffTheBlindfold())
        .action("pemmiright", dazTellsPemmiSheIsRight())
        .pose("clap")
        .pose("dance")
        .action("drinktea", dazDrinksHerTea())
        .action("gohome", dazMustGoHome())
        .action("thanks", dazSaysThankYou())
        .blank()
        .acted(actDaz());
}

// The area is given for 1, the same number greetsHerFriends() sends them to when it asks for
// h_allfrnd.
ClipDef friendsAtDoor() {
    return Role("allfrnd").pose("normal").pose("hii").blank().acted(actFriendsAtDoor()).area(kFriendsAtDoorArea, 1);
}

}  // namespace zoppel::level4
