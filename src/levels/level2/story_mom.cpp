// Mom: at the stove, at her table, and where she serves the food.

#include "levels/common/role.hpp"
#include "levels/level2/acting.hpp"
#include "levels/level2/layout.hpp"
#include "levels/level2/step2.hpp"
#include "levels/level2/story.hpp"

namespace zoppel::level2 {
namespace {

// At the stove.

Action dropsInTheHibiscus() {
    return Action("droppinghibiscus_669")
        .end(21, show("gas"), show("flame"), send("gas", 1), send("bowl", "leaf"), show("hibbiscus1"),
             playIn("smokeAnim"), become("normal"));
}

Action invitesPemmi() {
    // Pemmi's asksWhichTea() starts this and leaves her on "lookmom". Sending "pemmi1" to "normal"
    // is what releases her again.
    return Action("momtalk_ok_youcanjoinme_666")
        .at(3, say(kMomAtTheStoveSays, "Hibiscus tea! Come and help me."))
        .end(28, ask("h_pemmi"), send("pemmi1", "normal"), resetMood(), become("normal"));
}

Action asksForSugar() {
    // The bubble moves before the wish is asked: wishes() sets the cloud of "h_sugar" as an offset
    // from kPemmisBubbleByThePot, so with the bubble elsewhere the cloud would float in the wrong
    // place.
    return Action("momtalk__Dropitintopot_685")
        .at(2, say(kMomAtTheStoveSays, "Put some sugar in the pot."))
        .talk({.from = 4, .to = 20, .passes = 2})
        .end(29, bubbleAt(kPemmisBubbleByThePot), mirrorBubble(), ask("h_sugar"), send("pemmi2", "normal"), resetMood(),
             become("normal"));
}

Action wondersWhatToDo() {
    return Action("waitinganimcopy_667")
        .repeat({.to = 7, .passes = 4, .counter = &Step2_Zoppel::thinkCount}, momAsks("h_mom"), become("normal"));
}

/// She stays on the last frame, out of sight, while she steps back from the stove.
Action poursTheTea() {
    // At frame 30 the pot is emptied, frame 7 of pot(). At 36 Mom changes clips: "mom2" starts
    // comesBackFromTheStove(), which also silences the "appear" sound begun here.
    return Action("pouringteaintpot_687")
        .at(3, sound("pour"))
        .at(14, silence(SOUND_POUR))
        .at(30, send("bowl", 7))
        .end(36, show("gas"), send("gas", 1), send("teapot", "final"), send("sieve", 1), sound("appear"),
             send("mom2", "comegas"), become("blank"));
}

// Where she serves.

Action thinksItOver() {
    // Starts a chain that runs by itself: "think" leads to "remember", that to "askpemmi", and
    // that to Pemmi at Mom's table. The next wish comes when her saysYesAtMomsTable() ends.
    return Action("waitinganim_715")
        .talk({.from = 4, .to = 15, .passes = 2, .counter = &Step2_Zoppel::thinkCount, .label = "continuethink"})
        .end(19, become("remember"));
}

Action remembers() {
    return Action("momtalk_remember_716")
        .at(3, say(kMomServingCallsAcross, "Oh! I know what the tea needs."))
        .end(26, become("askpemmi"));
}

Action asksForAStrawberry() {
    return Action("momtalk_Babybringstrawberry_717")
        .at(2, say(kMomServingCallsAcross, "Pemmi, please bring a strawberry!"))
        .end(28, send("pemmi3", "sayyes"), become("normal"));
}

Action praisesTheStrawberry() {
    return Action("momtalk__Dropitintopotcopy_718")
        .at(2, say(kMomSteppedAsideSays, "Lovely! Drop it into the pot."))
        .end(36, resetMood(), bubbleAt(kPemmisBubbleByThePot), ask("h_pot"), become("lookpemmi"));
}

Action plansTheParty() {
    // Mom waits on "lookpemmi" for the answer: saysYesByThePot() sends "mom2" to "normal" and asks
    // the next wish, so neither is done here.
    return Action("momtalk_let_sarrangethefoodforparty_719")
        .at(2, say(kMomSteppedAsideGoesOn, "Now let's get the party food ready!"))
        .end(24, send("pemmi2", "sayyes"), become("lookpemmi"));
}

Action looksIntoThePot() {
    return Action("looktea_723").end(6, become("ready"));
}

Action saysTheTeaIsReady() {
    // The "yipee" sound starts here but is silenced by Pemmi's cheers(), so the two actions have
    // to be changed together.
    return Action("momtalk_Teaisready____721")
        .at(2, say(kMomServingSays, "The tea is ready!"))
        .end(22, silence(SOUND_BOIL), send("flame", 2), sound("yipee"), send("pemmi1", "yipee"), become("normal"));
}

Action goesToTheStove() {
    return Action("grd_725").end(5, silence(SOUND_APPEAR), send("mom1", "normal"), mirrorBubble("mhint"),
                                 bubbleAt(kMomsBubbleBackAtTheStove, "mhint"), momAsks("h_tpot"), become("blank"));
}

Action comesBackFromTheStove() {
    // Pemmi starts to smell in the same step as Mom leaves this action. When smellsTheTea() looks
    // at "mom2" on its frame 16, she is in enjoysTheSmell(), which lasts 26 frames, and not on
    // "blank"; so Pemmi does not ask about the tea a second time.
    return Action("grdcopy_726").end(5, silence(SOUND_APPEAR), send("pemmi1", "smell"), become("smellgood"));
}

Action enjoysTheSmell() {
    return Action("momtalksmellgood_722")
        .at(2, say(kMomServingSays, "Mmm! It smells so good."))
        .end(26, become("normal"));
}

/// One sweet onto the tray. While she does it, the ones served before are on the tray in her hands.
struct Serving {
    std::string_view className;
    std::string_view own;     ///< Her child that holds it.
    std::string_view onTray;  ///< The level's, on the tray on the table.
    bool Step2_Zoppel::*served;
    // Frame on which putsDown runs. It has to lie after frame 1, where takesUp runs, and before
    // `last`, where done runs: 7 and 10 for the cookies.
    int putBack;
    int last;
};

constexpr Serving kServeCookies{"keepcookiesintray_699", "incookies", "traycookies", &Step2_Zoppel::askCookies, 7, 10};
constexpr Serving kServeCupcake{"keepcakeplateintray_706", "incupcake", "traycupcake",
                                &Step2_Zoppel::askCupcake, 6,           10};
constexpr Serving kServeCakepop{"keepcakepointray_708", "incakepop", "traypop", &Step2_Zoppel::askCakepop, 16, 25};
// The array holds copies of the three constants, so a sweet is told apart by its `own` name, not
// by its address.
constexpr Serving kSweets[] = {kServeCookies, kServeCupcake, kServeCakepop};

// The cues keep a reference to `sweet` and run after this function has returned, so it has to be
// one of the constants above; a temporary would dangle.
ClipDef serves(const Serving& sweet) {
    const auto takesUp = [&sweet](Level& level, Clip& self) {
        const auto& kitchen = dynamic_cast<Step2_Zoppel&>(level);
        self.clip(sweet.own).hide();
        for (const Serving& other : kSweets) {
            if (other.own == sweet.own) continue;
            // With the cookies served, frame 1 of the cupcake's action shows "incookies" in her
            // hands and hides "traycookies", so they are not seen twice; "incakepop" stays hidden.
            const bool served = kitchen.*other.served;
            self.clip(other.own).visible = served;
            if (served) level.clip(other.onTray).hide();
        }
    };
    const auto putsDown = [&sweet](Level& level, Clip&) {
        const auto& kitchen = dynamic_cast<Step2_Zoppel&>(level);
        for (const std::string_view shown :
             {std::string_view("tray"), sweet.onTray, std::string_view("gas"), std::string_view("teapot")}) {
            level.clip(shown).show();
        }
        // The flag of the new sweet is still false here, so its clip is shown by name above, and
        // this loop brings back the earlier ones that takesUp hid.
        for (const Serving& other : kSweets) {
            if (kitchen.*other.served) level.clip(other.onTray).show();
        }
    };
    const auto done = [&sweet](Level& level, Clip& self) {
        auto& kitchen = dynamic_cast<Step2_Zoppel&>(level);
        kitchen.*sweet.served = true;
        kitchen.responseTime = 0;
        // This comes before checkComplete(): with the third sweet that call makes Pemmi lick her
        // lips, and a later "normal" would cut her off. The flag is set earlier still, so that the
        // new sweet counts.
        kitchen.clip("pemmi1").gotoAndStop("normal");
        kitchen.busy = false;
        kitchen.orderTime = 5;
        kitchen.checkComplete();
        self.ancestor<Clip>()->gotoAndStop("normal");
    };
    ClipDef def = Action(sweet.className).at(1, takesUp).at(sweet.putBack, putsDown).end(sweet.last, done);
    for (const Serving& food : kSweets) def.child(food.own, sweetInHands(food.own, sweet.putBack));
    return def;
}

Action asksPemmiToWait() {
    return Action("momtalk_WaitPemmi_712")
        .at(2, say(kMomServingSays, "Wait, Pemmi! I will give you one."))
        .at(15, sound("sobbing"), send("pemmi1", "cookietense"))
        .end(22, momAsks("h_cookie"), become("normal"));
}

/// She stays on the last frame until Pemmi has taken the cookie.
Action givesPemmiACookie() {
    // There is no become() for Mom: Pemmi's takesTheCookie() sends "mom2" back to "normal" on its
    // frame 10.
    return Action("givecookitopem_710")
        .at(2, say(kMomServingSays, "Here you are, my sweet!"))
        .end(8, send("pemmi1", "takecookie"));
}

}  // namespace

ClipDef momAtTheStove() {
    return Role("mom1")
        .hit("momhit", kMomAtTheStoveArea)
        .pose("normal")
        .action("dropleaf", dropsInTheHibiscus())
        .pose("lookpemmi")
        .action("ok", invitesPemmi())
        .action("talk", asksForSugar())
        .pose("laugh")
        .action("think", wondersWhatToDo())
        .action("droptea", poursTheTea())
        .blank()
        .acted(actMomAtTheStove());
}

ClipDef momServing() {
    // Other clips reach these frames by label, Pemmi's actions among them ("talk", "arrangefood",
    // "cookiewait", "laugh"), so a label has to be renamed there too.
    return Role("mom2")
        .hit("momhit", kMomServingArea)
        .pose("normal")
        .action("think", thinksItOver())
        .action("remember", remembers())
        .action("askpemmi", asksForAStrawberry())
        .pose("lookpemmi")
        .action("talk", praisesTheStrawberry())
        .action("arrangefood", plansTheParty())
        .action("looktea", looksIntoThePot())
        .action("ready", saysTheTeaIsReady())
        .action("gogas", goesToTheStove())
        .action("comegas", comesBackFromTheStove())
        .action("smellgood", enjoysTheSmell())
        .action("placecookies", serves(kServeCookies))
        .action("placecupcake", serves(kServeCupcake))
        .action("placecakepop", serves(kServeCakepop))
        .action("cookiewait", asksPemmiToWait())
        .action("givecookie", givesPemmiACookie())
        .pose("laugh")
        .blank()
        .acted(actMomServing());
}

ClipDef momAtHerTable() {
    return Role("mom3")
        .hit("momhit", kMomAtHerTableArea)
        .pose("normal")
        .pose("mixing")
        .blank()
        .acted(actMomAtHerTable());
}

}  // namespace zoppel::level2
