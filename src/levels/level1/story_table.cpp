// Pemmi at the craft table, and the cat who lives on it.

#include "levels/common/role.hpp"
#include "levels/common/story.hpp"
#include "levels/level1/acting.hpp"
#include "levels/level1/layout.hpp"
#include "levels/level1/step1.hpp"
#include "levels/level1/story.hpp"

namespace zoppel::level1 {
namespace {

Cue says(std::string_view words) {
    return say(kPemmiAtTableSays, words);
}

/// The level's own green paper and stencil are hidden during the cat's visit; these lie in for them.
ClipDef withPaperAndStencil(ClipDef action) {
    // The painter takes its own copy of `lying`, because it draws long after this call has
    // returned and a reference to the parameter would dangle by then.
    const auto standIn = [](const Lying& lying) { return painted([lying](Canvas& canvas) { lying.draw(canvas); }); };
    return action.child("greenpaper", standIn(kGreenPaper)).child("stencil", standIn(kStencil));
}

// First of three linked actions: it ends in "cattalk", which ends in "catgoback", and only that
// one goes back to "normal". The mood and the hidden things are therefore left alone here, for
// `catSlinksBack` to put right.
Action catUpsetsTheGlue() {
    return Action("katyfallsglue_398")
        .at(5, sound("jump"))
        .at(11, sound("shock"))
        .end(19, silence(SOUND_JUMP), silence(SOUND_SHOCK), become("cattalk"));
}

// The talking frames 5 to 14 are gone through four times, so the line stays up far longer than the
// 17 frames suggest. The voice is silenced by the talk loop's own cue, not at the end.
Action tellsTheCatOff() {
    return Action("bodyBabynormalcattalk_449")
        .at(4, sound("talk"), says("Oh no, cat! You spilled my glue!"))
        .talk({.from = 5, .to = 14, .passes = 4}, silence(SOUND_TALK))
        .end(17, become("catgoback"));
}

// Puts the table back in order after the visit and asks for the spare glue with "h_glue1". The cat
// is sent to "normal" before it is shown, so that it does not reappear in an older label.
Action catSlinksBack() {
    return Action("bodyBabynormalcatgoback_451")
        .end(25, show("dustbin"), show("glue1"), show("stencil"), show("greenpaper"), send("templet", 1),
             show("browncard1"), show("table1"), ask("h_glue1"), resetMood(), send("cat", "normal"), show("cat"),
             become("normal"));
}

Action throwsTheSpoiledCardAway() {
    return Action("pemcrumblethecard_415")
        .at(3, sound("crumble"))
        .at(20, silence(SOUND_CRUMBLE))
        .end(32, ask("h_gpaper"), show("table1"), resetMood(), become("normal"));
}

// The scissors are heard twice, in frames 4 to 60 and 70 to 101, with a pause between. The end
// starts the card's progress: "gcard" goes from "gpaper" through "withglue", "withtemplet" and
// "withribbon" to "withstrip", one label for each action, and each step but the last asks for the
// next thing needed.
Action cutsTheCardOut() {
    return Action("bodyBabycutthepaper_429")
        .at(4, sound("cut"))
        .at(60, silence(SOUND_CUT))
        .at(70, sound("cut"))
        .at(101, silence(SOUND_CUT))
        .end(121, show("glue"), send("cutter", 1), send("stencil", 1), show("gcard"), send("gcard", "gpaper"),
             show("table1"), ask("h_glue"), resetMood(), become("normal"));
}

Action spreadsGlue() {
    return Action("applygluee_433")
        .end(25, send("glue", 1), show("gcard"), send("gcard", "withglue"), show("table1"), ask("h_templet1"),
             resetMood(), become("normal"));
}

Action sticksTheTeapotOn() {
    return Action("pestingtemplet_438")
        .end(18, show("gcard"), send("gcard", "withtemplet"), show("table1"), ask("h_ribbon"), resetMood(),
             become("normal"));
}

Action sticksTheRibbonOn() {
    return Action("babyaddribbon_440")
        .end(9, show("gcard"), send("gcard", "withribbon"), show("table1"), ask("h_strip"), resetMood(),
             become("normal"));
}

// The last step asks for nothing and leaves the mood as it is: it runs on into "clap", which
// resets the mood and returns to "normal".
Action sticksTheStripOn() {
    return Action("babyadddesign_443")
        .end(12, show("gcard"), send("gcard", "withstrip"), show("table1"), sound("clap"), become("clap"));
}

// Frames up to 5 are played twice, counted in the level's `clapCount`, and only then is Dad sent
// for. The next wish, "h_cards", waits until `answersDad`.
Action clapsForHerCards() {
    return Action("bodyBabyclaping_390")
        .repeat({.to = 5, .passes = 2, .counter = &Step1_Zoppel::clapCount}, sound("appear"), send("dad", "dadcome"),
                resetMood(), become("normal"));
}

Action answersDad() {
    return Action("bodyBabynormallookdadsayok_446")
        .at(4, sound("sayyes"), says("Yes, Dad!"))
        .end(19, silence(SOUND_YES), ask("h_cards"), resetMood(), become("normal"));
}

// Dad is sent off only at the end, once the kiss and the goodbye are over.
Action blowsDadAKiss() {
    return Action("bodyBabynormallookdadflykiss_448")
        .at(4, sound("pemmikiss"), says("Bye, Dad!"))
        .end(18, silence(SOUND_PEMMIKISS), sound("appear"), send("dad", "dadgo"), resetMood(), become("normal"));
}

// `catresponseTime` goes back to 0 when the meow ends, not when it begins.
Action meows() {
    return Action("cattablemeow000_371")
        .at(5, sound("cat"))
        .end(25, silence(SOUND_CAT), set(&Step1_Zoppel::catresponseTime, 0), become("normal"));
}

}  // namespace

ClipDef pemmiAtTable() {
    // clang-format off
    return Role::pemmi("babyforcraft_376")
        .hit("pemmihit", kPemmiAtTableArea)
        .pose("normalcardb").pose("watchcardb", SOUND_WATCH).pose("tensecardb", SOUND_TENSED)
        .pose("sobbingcardb", SOUND_SOB).pose("crycardb", SOUND_CRY)
        .action("catcome", withPaperAndStencil(catUpsetsTheGlue()))
        .action("cattalk", withPaperAndStencil(tellsTheCatOff()))
        .action("catgoback", withPaperAndStencil(catSlinksBack()))
        .pose("normalcardgpaper").pose("watchcardgpaper", SOUND_WATCH).pose("tensecardgpaper", SOUND_TENSED)
        .pose("sobbingcardgpaper", SOUND_SOB).pose("crycardgpaper", SOUND_CRY)
        .pose("normalcardstencil").pose("watchcardstencil", SOUND_WATCH).pose("tensecardstencil", SOUND_TENSED)
        .pose("sobbingcardstencil", SOUND_SOB).pose("crycardstencil", SOUND_CRY)
        .action("throwcard", throwsTheSpoiledCardAway())
        .action("cutpaper", cutsTheCardOut())
        .action("applyglue", spreadsGlue())
        .action("sticktemplet", sticksTheTeapotOn())
        .action("stickribbon", sticksTheRibbonOn())
        .action("stickstrip", sticksTheStripOn())
        .action("clap", clapsForHerCards())
        .pose("lookdad")
        .action("sayok", answersDad())
        .action("flyingkiss", blowsDadAKiss())
        .blank()
        .acted(actPemmiAtTable());
    // clang-format on
}

// "normal" is also the label to which `catSlinksBack` sends this clip.
ClipDef cat() {
    return Role("cat").pose("normal").action("meow", meows()).blank().acted(actCat());
}

}  // namespace zoppel::level1
