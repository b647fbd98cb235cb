// Pemmi at the party: at her table, and at the front door.

#include "levels/common/role.hpp"
#include "levels/common/story.hpp"
#include "levels/level4/acting.hpp"
#include "levels/level4/layout.hpp"
#include "levels/level4/step4.hpp"
#include "levels/level4/story.hpp"

namespace zoppel::level4 {
namespace {

// Uses the place kPemmiSays. Lines that must stand elsewhere, at kPemmiSaysNext for example, call
// say() themselves.
Cue says(std::string_view words, Art picture = {}) {
    return say(kPemmiSays, words, picture);
}

// Does nothing when it runs; what counts is the frame it is put on. It names the last frame of a
// loop whose last working cue comes earlier: 24 after 17 in eatsACakePop(), 14 after 7 in
// laughs().
Cue nothing() {
    return [](Level&, Clip&) {};
}

// Photos with Mom.

Action getsHerTeddy() {
    // The dog, the cat and the table leave as clips of their own before "withdogcat" brings the
    // pets into the photo. thePetsJumpDown() has to put back each thing taken away here. The jump
    // sound started on 7 is cut on the first frame of the next clip.
    return Action("photowithdoll_1184")
        .end(7, send("dog1", "blank"), send("cat1", "blank"), hide("table1"), sound("jump"), become("withdogcat"));
}

Action getsThePetsInThePhoto() {
    // Frame 1 cuts the jump sound left running by getsHerTeddy(). The bubble moves and turns
    // before h_mom is put up in it.
    return Action("dog_catjumptotakephoto_1185")
        .at(1, silence(SOUND_JUMP))
        .end(7, hide("hstick"), bubbleAt(kMomsBubbleLater, "ohint"), turnOver("ohint"), bubbleNow("h_mom", "ohint"),
             become("givepose"));
}

Action thePetsJumpDown() {
    // Undoes what the photo hid: both pets, table1 from getsHerTeddy() and hstick from
    // getsThePetsInThePhoto().
    return Action("dogjumpout_1188")
        .at(18, sound("jump"))
        .end(27, silence(SOUND_JUMP), send("dog1", "normal"), send("cat1", "normal"), show("table1"), show("hstick"),
             become("cometalk"));
}

// The guests come.

/// The first cake pop rings the door bell.
Action eatsACakePop() {
    // The test for exactly 1 on frame 17 starts the bell once, however often she goes round. There
    // is no become(): the bell's second ring sends her to "normal".
    return Action("eatPrincesspop01_1238")
        .at(1, count(&Step4_Zoppel::eatCount))
        .at(4, sound("lolly"))
        .at(15, silence(SOUND_LOLLY))
        .at(17,
            provided([](const Step4_Zoppel& level) { return level.eatCount == 1; }, {soundOn("bell"), playIn("bell")}))
        .at(24, nothing());
}

/// Three times round, and then the friends may come in.
Action greetsHerFriends() {
    // Counted on frame 1 and tested on 9: pass 1 says hello, pass 2 matches neither test, and pass
    // 3 ends the greeting. The four greeting sounds are cut together there, and the counter goes
    // back to 0, so a new greeting would start from its first pass.
    const auto done = [](const Step4_Zoppel& level) { return level.hiCount == 3; };
    return Action("pemdohii_1161")
        .at(1, count(&Step4_Zoppel::hiCount))
        .at(9,
            provided([](const Step4_Zoppel& level) { return level.hiCount == 1; },
                     {sound("sayhi"), say(kPemmiAtDoorSays, "Hello! Come in!")}),
            provided(done, {silence(SOUND_PEMMIHI), silence(SOUND_JASHI), silence(SOUND_LAYLAHI), silence(SOUND_MIAHI),
                            set(&Step4_Zoppel::hiCount, 0), ask("h_allfrnd"), send("allfrnd", 1), resetMood(),
                            become("normal")}));
}

Action eatsHerCookies() {
    // The flag is set before afterEat() is called, as in the friends' eatenUp(). Reversed, that
    // call would find Pemmi still eating.
    return Action("eatPrincessCookies_1190")
        .at(1, count(&Step4_Zoppel::eatCount1))
        .at(21, provided([](const Step4_Zoppel& level) { return level.eatCount1 == 2; },
                         {set(&Step4_Zoppel::pemmiActEnd, true),
                          with<Step4_Zoppel>([](Step4_Zoppel& level) { level.afterEat(); })}));
}

// The tasting game.

/// She laughs while the one who guessed wrong takes off the blindfold; Vuvuz takes it off when she has laughed once.
Action laughs() {
    // Both halves are needed. Pemmi laughs at Duv and Daz through this same clip, but then Vuvuz
    // is not at "saystrawberry" and nothing is sent from here. The count of 1 holds only if
    // laughCount was 0 when the laugh began, which duvTakesOffTheBlindfold() sees to.
    const auto vuvuzGuessedWrong = [](const Step4_Zoppel& level) {
        return level.laughCount == 1 && level.clip("vuvuz2").isAt("saystrawberry");
    };
    // After Vuvuz's wrong guess the count goes from 0 to 1 on frame 1, and frame 7 sends
    // "removefold" and zeroes it. The next pass reads 1 again, but Vuvuz has left her label by
    // then, so it is not sent twice. Pemmi laughs on until a friend's "removefold" clip sends her
    // to "normal".
    return Action("bodyBaby3_4laugh_04_1157")
        .at(1, count(&Level::laughCount))
        .at(7, provided(vuvuzGuessedWrong, {send("vuvuz2", "removefold"), set(&Level::laughCount, 0)}))
        .at(14, nothing());
}

Action drinksTheCranberryJuice() {
    // "drink" is for the cranberry and "drink1" for the pineapple. They are separate clips because
    // each leads to its own guess.
    return Action("pemdrink_cranberryjuice_1203")
        .at(4, sound("drink"))
        .at(10, silence(SOUND_DRINK))
        .end(13, become("saycranberry"));
}

Action drinksThePineappleJuice() {
    return Action("pemdrink_pineapplejuice_1208")
        .at(4, sound("drink"))
        .at(17, silence(SOUND_DRINK))
        .end(20, become("saypine"));
}

Action takesOffTheBlindfold() {
    // The blindfold goes on 6, but the glass waits for the last frame, when "sayyes" takes over.
    return Action("renovebfols_1212").at(6, send("bfold", 1)).end(14, send("pinejuice", 3), become("sayyes"));
}

// Dance and tea.

/// Her dance sets the time for everybody's.
Action dances() {
    // The friends' "dance" is a plain pose with no end of its own, so this clip has to stop them
    // as well as the radio. The counter goes up on 1 and is tested on 7, so the dance ends on the
    // seventh pass and the sticks are shown again.
    return Action("pemmagicalwindanim_1237")
        .at(1, count(&Step4_Zoppel::danceCount))
        .at(7, provided([](const Step4_Zoppel& level) { return level.danceCount >= 7; },
                        {set(&Step4_Zoppel::danceCount, 0), silence(SOUND_RADIO), send("radio", 1),
                         send("vuvuz2", "normal"), send("duv2", "normal"), send("daz2", "normal"), show("lstick"),
                         show("mstick"), show("hstick"), show("jstick"), become("asktea")}));
}

Action drinksHerTea() {
    // Ends on the second pass, like the friends' teas: the flag goes up first and afterTea() is
    // called after it.
    return Action("pemdrinktea_1216")
        .at(1, count(&Step4_Zoppel::drinkCount4))
        .at(16, provided([](const Step4_Zoppel& level) { return level.drinkCount4 == 2; },
                         {set(&Step4_Zoppel::drinkCount4, 0), set(&Step4_Zoppel::pemmiTeaEnd, true),
                          with<Step4_Zoppel>([](Step4_Zoppel& level) { level.afterTea(); })}));
}

// Her lines.

Action scoldsTheCat() {
    // The silence is handed to talk(), so the sound is not cut by a frame that the loop passes
    // twice. Her wish for the cat comes after the scolding, on 29.
    return Action("pemtalk_Don_tdoittodayismyparty_1178")
        .at(7, sound("talk"), say(kPemmiScoldsTheCat, "No, cat! Not on my party table!"))
        .talk({.from = 8, .to = 26, .passes = 2}, silence(SOUND_TALK))
        .end(29, ask("h_cat"), resetMood(), become("normal"));
}

Action asksWhenTheyCome() {
    // The silence stands on 23, outside the talking frames 8 to 20. Inside them it would cut her
    // voice on the first of the two passes. "cometalk" is also the label of Mom's answer, which
    // starts on the last frame.
    return Action("pemtalk__Whentheywillcome___1189")
        .at(7, sound("talk"), says("Mom, when will my friends come?"))
        .talk({.from = 8, .to = 20, .passes = 2})
        .at(23, silence(SOUND_TALK))
        .end(27, send("mom", "cometalk"), become("lookmom"));
}

Action offersDessert() {
    // h_cakepop goes up in mhint, Duv's bubble, so it is her cake pop that is wished for and not
    // Pemmi's.
    return Action("pemtalk__let_shacedesert_1239")
        .at(4, sound("talk"), says("Let's have something sweet!"))
        .at(20, silence(SOUND_TALK))
        .end(25, resetMood(), bubbleNow("h_cakepop", "mhint"), become("normal"));
}

Action remembersTheJuice() {
    return Action("pemtalk_Ijustforgotsomething_1191")
        .at(4, sound("talk"), says("Oh! I forgot something!"))
        .at(16, silence(SOUND_TALK))
        .end(20, ask("h_juicetray"), resetMood(), become("normal"));
}

/// She waits on the last frame for her friends to say yes.
Action proposesAGame() {
    // With no become() she holds frame 25. All three friends are sent "ok", but only Duv's clip
    // answers, with "startbella".
    return Action("pemtalk__let_splay_1193")
        .at(4, sound("talk"), say(kPemmiSaysNext, "Let's play a guessing game!"))
        .talk({.from = 10, .to = 20, .passes = 2}, silence(SOUND_TALK))
        .end(25, send("duv2", "ok"), send("daz2", "ok"), send("vuvuz2", "ok"));
}

Action letsDuvBegin() {
    // Opens the tasting game. The turn passes by h_fold: Duv here, then Vuvuz, Daz and Pemmi, each
    // set up by the one before taking off the blindfold.
    return Action("pemtalk__let_sstartwithbell_1194")
        .at(4, sound("talk"), says("Duv, you go first!"))
        .at(16, silence(SOUND_TALK))
        .end(21, resetMood(), bubbleNow("h_fold", "mhint"), become("normal"));
}

Action setsDuvRight() {
    // Duv is sent "removefold" from here directly, unlike Vuvuz, who is released by laughs(). The
    // tense sound goes with that clip, as duv() lists it for "removefold".
    return Action("pemtalk__no_itsmilkshake_1195")
        .at(4, sound("talk"), says("No! It's a milkshake!", "party_things/milkshake"))
        .at(20, silence(SOUND_TALK))
        .end(25, sound("mtense"), send("duv2", "removefold"), send("vuvuz2", "laugh"), send("daz2", "laugh"),
             sound("laugh"), become("laugh"));
}

Action asksVuvuzForOneMore() {
    return Action("pemtalk__letstryonemorewithlayla__1196")
        .at(4, sound("talk"), says("One more, Vuvuz!"))
        .at(21, silence(SOUND_TALK))
        .end(32, ask("h_orange"), resetMood(), become("normal"));
}

Action tellsVuvuzNo() {
    // Vuvuz is not sent anything: she has to stay at "saystrawberry" until the laugh that starts
    // here reaches frame 7.
    return Action("pemtalk__wrong_1240")
        .at(5, sound("thumbdown"), says("Wrong! It's orange juice!", "party_things/orange"))
        .end(23, silence(SOUND_THUMBDOWN), sound("laugh"), send("duv2", "laugh"), send("daz2", "laugh"),
             become("laugh"));
}

Action tellsDazSheLost() {
    // Its length keeps the others in step. They start their own "thumbdown" along with her and
    // need 30 and 28 frames to reach their laugh. Daz leaves on 22 and sends them to "normal" 12
    // frames later, at about 34. Made much shorter, this would send them off before they had
    // laughed.
    return Action("pemtalk__youlosedear___1198")
        .at(6, sound("thumbdown"), says("You lose! It's strawberry!", "party_things/strawberry"))
        .end(22, silence(SOUND_THUMBDOWN), sound("laugh"), send("daz2", "removefold"), become("laugh"));
}

Action guessesCranberry() {
    // She goes to "withfold", not "normal", because the pineapple juice is still to come. Daz's
    // "pemmiright" puts up the wish for it.
    return Action("pemtalk__It_sCranberryJuice___1207")
        .at(7, sound("talk"), says("Cranberry juice!", "party_things/cranberries"))
        .at(23, silence(SOUND_TALK))
        .end(28, send("cranberryjuice", 3), send("daz2", "pemmiright"), become("withfold"));
}

/// She waits, blindfolded, for Vuvuz to tell her.
Action guessesPineapple() {
    // Vuvuz's "right" is the answer that matters: its last frame sends "removefold", the exit from
    // this held frame. Duv and Daz only clap.
    return Action("pemtalk__It_spineapplejuice_1211")
        .at(5, sound("talk"), say(kPemmiSaysNext, "Pineapple juice!", "party_things/pineapple"))
        .at(24, silence(SOUND_TALK))
        .end(29, sound("clap"), send("vuvuz2", "right"), send("duv2", "clap"), send("daz2", "clap"));
}

Action cheersHerWin() {
    // The friends are still clapping from the pineapple guess, so all three are sent to "normal"
    // and their response times zeroed before "music" begins.
    return Action("pemtalk_Yeeeh__Iwin_1214")
        .at(3, says("Yay! I win!"))
        .end(32, send("duv2", "normal"), set(&Step4_Zoppel::miaresponseTime, 0), send("vuvuz2", "normal"),
             set(&Step4_Zoppel::laylaresponseTime, 0), send("daz2", "normal"), set(&Step4_Zoppel::jasresponseTime, 0),
             become("music"));
}

Action callsThemToDance() {
    return Action("pemtalk_comeonguys_1215")
        .at(9, sound("talk"), say(kPemmiSaysNext, "Come on, let's dance!"))
        .at(29, silence(SOUND_TALK))
        .end(33, ask("h_radio"), resetMood(), become("normal"));
}

Action offersTea() {
    return Action("pemtalk__letdrinktera_1241")
        .at(4, sound("talk"), says("Now let's have tea!"))
        .at(21, silence(SOUND_TALK))
        .end(26, ask("h_teapot"), resetMood(), become("normal"));
}

Action hasASurprise() {
    // The bubble is moved before ask() fills it. wishes() measures the cup clouds from this same
    // place, so moving it shifts them as well.
    return Action("pemtalk_thereissurpriseforyou_1219")
        .at(10, sound("talk"), says("Wait! I have a surprise for you!"))
        .at(25, silence(SOUND_TALK))
        .end(29, bubbleAt(kPemmisBubbleForTheSurprise), ask("h_princessbag"), resetMood(), become("normal"));
}

}  // namespace

// Some labels mean other things here than for the friends: "nomilk" is a spoken line and "laugh" a
// counted loop, where Vuvuz and Daz have plain poses. "laugh" also starts again from frame 1 each
// time it is entered, so it relies on laughCount being cleared in between.
ClipDef pemmiAtTable() {
    return Role::pemmi("pem_04_1175")
        .hit("pemmihit", kPemmiAtTableArea)
        .blank()
        .action("angry", scoldsTheCat())
        .pose("lookmom")
        .pose("singlepose")
        .action("withteddy", getsHerTeddy())
        .action("withdogcat", getsThePetsInThePhoto())
        .pose("givepose")
        .action("dogjump", thePetsJumpDown())
        .action("cometalk", asksWhenTheyCome())
        .action("eatcakepop", eatsACakePop())
        .action("desserttalk", offersDessert())
        .action("eatcookie", eatsHerCookies())
        .action("forgottalk", remembersTheJuice())
        .action("playtalk", proposesAGame())
        .action("startbella", letsDuvBegin())
        .action("nomilk", setsDuvRight())
        .action("laugh", laughs())
        .action("onemore", asksVuvuzForOneMore())
        .action("saywrong", tellsVuvuzNo())
        .action("thumbdown", tellsDazSheLost())
        .pose("withfold")
        .action("drink", drinksTheCranberryJuice())
        .action("saycranberry", guessesCranberry())
        .action("drink1", drinksThePineappleJuice())
        .action("saypine", guessesPineapple())
        .action("removefold", takesOffTheBlindfold())
        .action("sayyes", cheersHerWin())
        .action("music", callsThemToDance())
        .action("dance", dances())
        .action("asktea", offersTea())
        .action("drinktea", drinksHerTea())
        .action("surprise", hasASurprise())
        .pose("finalpose")
        .pose("happy", SOUND_LAUGH)
        .acted(actPemmiAtTable());
}

// A second Pemmi for the front door, with only the greeting to play. It shares the hit name
// "pemmihit" with the one at the table but has its own area.
ClipDef pemmiAtDoor() {
    return Role::pemmi("pemtoopendoor_1154")
        .hit("pemmihit", kPemmiAtDoorArea)
        .action("sayhi", greetsHerFriends())
        .blank()
        .acted(actPemmiAtDoor());
}

// Wraps a list of cues in one that runs them, in order, only if the test holds at that moment.
// Cues put on the same frame after it still run when the test fails, as the bell's jump back to 2
// does.
Cue provided(std::function<bool(const Step4_Zoppel&)> test, Cues then) {
    // Taken before `then` is moved into the lambda, which would leave nothing dependable to read.
    // The wrapper carries these names itself, since the cues inside it can no longer be seen from
    // outside.
    References names = namesOf(then);
    const auto maybe = [test = std::move(test), then = std::move(then)](Level& level, Clip& self) {
        // The cast is to a reference, so a level of another type throws std::bad_cast and does not
        // count as a failed test. These cues belong in this level only.
        if (!test(dynamic_cast<const Step4_Zoppel&>(level))) return;
        for (const Cue& cue : then) cue(level, self);
    };
    return {maybe, std::move(names)};
}

// A toggle, not a setting: from a scaleY of 1 three calls give -1, 1 and -1, so adding or dropping
// one turns over all that follow. The cue keeps only a string_view, so the name has to outlive it,
// as a literal does.
Cue turnOver(std::string_view bubble) {
    return [bubble](Level& level, Clip&) { level.clip(bubble).scaleY *= -1; };
}

}  // namespace zoppel::level4
