// Mom and her camera, the pets, the door bell and the tea.

#include "levels/common/role.hpp"
#include "levels/common/story.hpp"
#include "levels/level4/acting.hpp"
#include "levels/level4/layout.hpp"
#include "levels/level4/step4.hpp"
#include "levels/level4/story.hpp"

namespace zoppel::level4 {
namespace {

// For lines shown at kMomSays, the one place momGoesOut() hushes. Her "Smile!" and her last
// request stand at other places and call say() directly.
Cue momSays(std::string_view words) {
    return say(kMomSays, words);
}

// Switches five separate clips by name, so a chair added to the room has to be added to this list
// too.
Cue tableAndChairs(bool shown) {
    return [shown](Level& level, Clip&) {
        for (const char* part : {"table1", "chair1", "chair2", "chair3", "chair4"}) level.clip(part).visible = shown;
    };
}

Action momCalmsPemmi() {
    // The talking frames 8 to 28 go round twice, and the closing cues wait on 32, past the loop,
    // so they run once. turnOver() flips the bubble from whatever way up it is, so it belongs with
    // the move to kMomsBubbleLower.
    return Action("momtalk__don_tgetangrybaby__1358")
        .at(3, momSays("Don't be cross, Pemmi! Let's take a photo."))
        .talk({.from = 8, .to = 28, .passes = 2})
        .end(32, send("pemmi1", "normal"), resetMood(), turnOver("ohint"), bubbleAt(kMomsBubbleLower, "ohint"),
             bubbleNow("h_camera", "ohint"), become("normal"));
}

Action momPhotographsPemmi() {
    // Flips the bubble a second time, back from the turn given in momCalmsPemmi(). She ends in
    // "cameranormal", camera still in hand, since more photos follow.
    return Action("momtakephoto_1363")
        .at(3, say(kMomSaysSmile, "Smile!"))
        .at(12, sound("photo"))
        .end(17, silence(SOUND_PHOTO), resetMood(), send("pemmi1", "normal"), turnOver("ohint"),
             bubbleAt(kMomsBubbleLower, "ohint"), bubbleNow("h_teddy", "ohint"), become("cameranormal"));
}

Action momPhotographsThemAll() {
    // Sends Pemmi "dogjump", which puts back the pets and the table that the photo took away. That
    // clip runs on into "cometalk" and her question to Mom.
    return Action("momtakephoto1_1367")
        .at(12, sound("photo"))
        .end(19, silence(SOUND_PHOTO), send("teddy", 1), send("pemmi1", "dogjump"), become("cameranormal"));
}

Action momSaysTheyComeSoon() {
    return Action("momtalk_theywillcomeinsometime_1369")
        .at(3, momSays("Very soon! I'll fetch some more things."))
        .talk({.from = 8, .to = 27, .passes = 2})
        .end(34, resetMood(), send("pemmi1", "normal"), playIn("btnIcon"), become("cameranormal"));
}

Action momGoesOut() {
    // Her words are hushed as she leaves, or they would stay up with nobody there to say them.
    // ask() puts up h_cakepop, a wish of Pemmi's own.
    return Action("goingt_04_1359").end(5, silence(SOUND_APPEAR), hush(kMomSays), ask("h_cakepop"), become("blank"));
}

Action momComesBack() {
    return Action("camefrommarket_04_1362").end(5, become("askpose"));
}

/// The friends step back for Pemmi's own last photo.
Action momAsksForAPose() {
    // The three friends are blanked before Pemmi takes "finalpose", and h_mom2 then asks for the
    // press on the camera.
    return Action("momtalk_Iamtakingyourphoto_1370")
        .at(8, say(kMomSaysOnHerWay, "One last photo of you, Pemmi!"))
        .end(25, hide("hstick"), send("vuvuz2", "blank"), send("duv2", "blank"), send("daz2", "blank"),
             send("pemmi1", "finalpose"), bubbleNow("h_mom2", "ohint"), become("cameranormal"));
}

Action momTakesTheLastPhoto() {
    return Action("momtakephotocopy_1368")
        .at(12, sound("photo"))
        .end(21, silence(SOUND_PHOTO), sound("laugh"), send("pemmi1", "happy"), become("cameralaugh"));
}

Action catJumpsOnTheTable() {
    // The cat changes clips on 36: "cat2" appears on the table in the same step as this one goes
    // blank, so there is never a moment with two cats or none.
    return Action("katyjumpsonteatable_1132")
        .at(7, sound("jump"))
        .at(23, silence(SOUND_JUMP))
        .end(36, tableAndChairs(true), send("pemmi1", "angry"), send("cat2", "normal"), become("blank"));
}

/// Pemmi comes to take the cat off the table.
Action pemmiPutsTheCatDown() {
    // Played by the cat's clip, not by Pemmi's. On its last frame it gives the scene back to her
    // with "lookmom" and starts Mom's momCalmsPemmi().
    return Action("pempickcat_puytdown_1149")
        .end(34, send("pemmi1", "lookmom"), send("mom", "noangrytalk"), tableAndChairs(true), become("normal"));
}

/// Four jumps, and the cat is out of the room for good.
Action catRunsOff() {
    // Each jump is silenced before the next one starts (9 before 11, 16 before 18, 23 before 24).
    // The last frame has no cue.
    return Action("catrun_1151")
        .at(4, sound("jump"))
        .at(9, silence(SOUND_JUMP))
        .at(11, sound("jump"))
        .at(16, silence(SOUND_JUMP))
        .at(18, sound("jump"))
        .at(23, silence(SOUND_JUMP))
        .at(24, sound("jump"))
        .at(29, silence(SOUND_JUMP))
        .end(35);
}

/// Each pass rings once; the second asks for Pemmi at the door, and it rings on until the door is opened.
Action rings() {
    // It rests on 1 until playIn("bell") starts it, and the loop goes back to 2, because 1 would
    // stop it. With the counter from 0, frame 30 finds 1 and only rings on, then finds 2 and calls
    // Pemmi, then 3 and rings on again. The lolly sound is cut here because sending her to
    // "normal" may take her off the cake pop before her own silence on 15.
    return Action("bell00_1123")
        .end(1)
        .at(2, count(&Step4_Zoppel::ringCount))
        .at(30,
            provided([](const Step4_Zoppel& level) { return level.ringCount == 2; },
                     {silence(SOUND_LOLLY), ask("h_pemmi"), resetMood(), send("pemmi1", "normal")}),
            [](Level&, Clip& bell) { bell.gotoAndPlay(2); });
}

/// Four cups, poured one after the other.
Action pours() {
    // The two lists pair up in order: 3 to 10, 13 to 22, 24 to 33, 35 to 43. Each pouring sound
    // ends before the next begins, and busy is cleared only after the fourth.
    Action pouring("teaani_1379");
    pouring.end(1);
    for (const int pour : {3, 13, 24, 35}) pouring.at(pour, sound("pour"));
    for (const int done : {10, 22, 33, 43}) pouring.at(done, silence(SOUND_POUR));
    return std::move(pouring.end(45, set(&Level::busy, false), send("teapot", 2)));
}

}  // namespace

ClipDef mom() {
    return Role("mom")
        .hit("momhit", kMomArea)
        .pose("normal")
        .action("noangrytalk", momCalmsPemmi())
        .pose("cameranormal")
        .action("clickpic", momPhotographsPemmi())
        .action("clickpic1", momPhotographsThemAll())
        .action("cometalk", momSaysTheyComeSoon())
        .action("goout", momGoesOut())
        .outOfReach()
        .blank()
        .action("comecamera", momComesBack())
        .outOfReach()
        .action("askpose", momAsksForAPose())
        .action("clickfinalpic", momTakesTheLastPhoto())
        .pose("cameralaugh")
        .acted(actMom());
}

ClipDef catOnTheFloor() {
    return Role("cat1")
        .pose("normal")
        .action("jumptable", catJumpsOnTheTable())
        .action("dropcat", pemmiPutsTheCatDown())
        .action("goaway", catRunsOff())
        .blank()
        .acted(actCatOnTheFloor());
}

// The area is set 22 above the cat's point, over its body, and only for 1.
ClipDef catOnTheTable() {
    return Role("cat2")
        .pose("normal")
        .blank()
        .acted(actCatOnTheTable())
        .area(Rect::around(kCatOnTable + Point{0, -22}, 64, 60), 1);
}

ClipDef dog() {
    return Role("dog1").pose("normal").pose("goaway").blank().acted(actDog());
}

ClipDef bell00_1123() {
    return ClipDef(rings()).look(drawBell);
}

// All seven frames halt, so the set moves on only when told to. Frames 1 to 5 take presses and 6
// and 7 do not; the area's range {1, 5} has to agree with the frame <= 5 in the loop.
ClipDef tset_1378() {
    ClipDef teaSet("tset_1378", 7);
    for (int frame = 1; frame <= 7; ++frame) teaSet.at(frame, halt).at(frame, takesPresses(frame <= 5));
    return teaSet.label(7, "end1")
        .look(drawTeaSet)
        .area(Rect::around({0, -10}, 84, 60), {1, 5})
        .child("teadrop", pours());
}

}  // namespace zoppel::level4
