// The party room, from the back to the front.

#include "levels/level4/step4.hpp"

#include "levels/level4/acting_children.hpp"
#include "levels/level4/layout.hpp"
#include "levels/level4/story.hpp"

namespace zoppel {
namespace {

using namespace level4;

// Shared by all three friends, though each is measured on her own clock, so their moods need not
// change on the same tick.
constexpr int kTicksToAFriendsMood = 130;
// Tested against hintCount1_ after it has gone up, so the scene starts on the fifth call of
// furtherReactions(), not after it.
constexpr int kTicksToTheScene = 5;

/// A home that shows how many are left: its frames from the first show the pictures in turn, and the last one
/// takes no presses.
ClipDef countedHome(std::string_view className, std::vector<Art> pictures, Rect area) {
    const auto frames = static_cast<int>(pictures.size());
    ClipDef home(className, frames);
    for (int frame = 1; frame <= frames; ++frame) {
        // Four pictures make frames 1 to 3 take presses and frame 4 refuse them, which allows
        // three takings.
        home.at(frame, halt).at(frame, takesPresses(frame < frames));
        // Frames count from 1 and the vector from 0. The art is copied into the lambda because the
        // pictures are gone once this function returns.
        const Art art = pictures[static_cast<std::size_t>(frame) - 1];
        home.look([art](Canvas& canvas, const Clip&) { Item{.art = art}.draw(canvas); }, frame);
    }
    // The area covers the same frames that take presses. One picture would give the range {1, 0},
    // so a list needs at least two.
    return home.area(area, {1, frames - 1});
}

constexpr Rect kGlassArea = Rect::around({0, -20}, 50, 56);

/// Frame 1: full on the tray; 2: taken; 3: drunk up.
ClipDef glass(const Drink& drink) {
    // Only frames 1 and 3 get a look; frame 2 has none, since the glass is then off the tray. The
    // area belongs to frame 1 alone.
    return ClipDef("glass", 3)
        .still()
        .look([drink](Canvas& canvas, const Clip&) { drawGlass(canvas, drink, {}, 1); }, 1)
        .look([drink](Canvas& canvas, const Clip&) { drawGlass(canvas, drink, {}, 0); }, 3)
        .area(kGlassArea, 1);
}

/// Frame 1: waiting on the trolley; 2: taken.
ClipDef jucetray_1172() {
    return ClipDef("jucetray_1172", 2)
        .still()
        .look([](Canvas& canvas, const Clip&) { drawJuiceTray(canvas, {}, 0.78); }, 1)
        .area(Rect::around({0, -4}, 100, 60), 1)
        .at(1, takesPresses(true))
        .at(2, takesPresses(false));
}

ClipDef door() {
    // kDoorArea is measured in the room but a clip's area from the clip's own place, so kDoor is
    // taken off the centre.
    return ClipDef("door", 2)
        .still()
        .picture("party_room/door_shut", 1)
        .picture("party_room/door_open", 2)
        .area(Rect::around(kDoorArea.centre() - kDoor, kDoorArea.width, kDoorArea.height));
}

ClipDef radio() {
    return ClipDef("radio", 2).still().look(drawRadio).area(Rect::around({0, -2}, 64, 60));
}

/// Each child's balloon stands at her place.
ClipDef balloon(const Guest& guest) {
    // The guest is held by reference, not copied as the drink in glass() is, so it must outlive
    // the clip.
    return painted([&guest](Canvas& canvas) { drawBalloon(canvas, guest.balloon, {}, guest.rhythm); });
}

ClipDef chair() {
    return scenery("party_room/chair");
}

/// Mom is sent out for a while.
void drawErrand(Canvas& canvas, const Clip& /*button*/) {
    drawPortrait(canvas, kMom, {.at = {-10, -2}, .scale = 0.44}, faces::kGlad);
    canvas.draw("party_things/front_door", {.at = {17, 10}, .scale = 0.5});
    drawArrow(canvas, {18, -14}, 0);
}

}  // namespace

// Members are initialised in the header's order: the bubbles come before the flags whose addresses
// they are given. Those flags are set to false only afterwards, so a value written through the
// address here would be lost.
Step4_Zoppel::Step4_Zoppel(Stage& theStage, Game& theGame)
    : Level(theStage, theGame, parameters()),
      ohint(placeBubble("ohint", momsWishes())),
      mhint(placeBubble("mhint", duvsWishes(), &duvHintCalled)),
      lhint(placeBubble("lhint", vuvuzsWishes(), &vuvuzHintCalled)),
      jhint(placeBubble("jhint", dazsWishes(), &dazHintCalled)),
      orderArray1_{"h_htea", "h_mtea", "h_ltea", "h_jtea"} {
    // What is placed later lies further to the front, so the order of these calls, and of the
    // lines within each helper, is part of the picture.
    place(kUnnamed, backdrop(kPartyRoom));
    buildRoom();
    buildTable();
    buildTrolley();
    placeCarriedPeople();
    place("btnIcon", iconButton("Symbol10icopy_1433", drawErrand, 33), kIconButton);
    // The namespace is spelt out because plain "rules" means the member here.
    rules = level4::rules();
}

void Step4_Zoppel::buildRoom() {
    place("door", door(), kDoor);
    place("bell", bell00_1123(), kBell);
    // The friends in the doorway are further off than Pemmi, who opens to them.
    place("allfrnd", friendsAtDoor());
    place("mom", mom());
}

void Step4_Zoppel::buildTable() {
    // The order of the seats fixes the chairs' names: Pemmi's is chair1, Duv's chair2, Vuvuz's
    // chair3 and Daz's chair4. furtherReactions() finds them by those names.
    const Point seats[] = {kPemmiSeat, kDuvSeat, kVuvuzSeat, kDazSeat};
    for (int seat = 0; seat < 4; ++seat) {
        place("chair" + std::to_string(seat + 1), chair(), seats[seat]);
    }
    // At the door Pemmi stands by the last chair, clear of the friends in the doorway.
    place("pemmi2", pemmiAtDoor());
    placeArea("placepemmi2", kPemmiAtDoorArea);
    // The friends are brought to it; it takes the presses that miss what stands on it.
    place("table1",
          scenery("party_room/table")
              .area({kTableArea.x - kTable.x, kTableArea.y - kTable.y, kTableArea.width, kTableArea.height}),
          kTable);
    place("pemmi1", pemmiAtTable());
    place("duv2", duv());
    place("vuvuz2", vuvuz());
    place("daz2", daz());
    placeArea("placepemmi1", kPemmiAtTableArea);
    // balloon() keeps a reference to the guest, so list lasting objects here, not temporaries.
    for (const Guest* guest : {&kPemmiAsHost, &kDuvAsGuest, &kVuvuzAsGuest, &kDazAsGuest}) {
        place(guest->stick, balloon(*guest), guest->balloonPlace()).ignorePresses();
    }

    place("tray", scenery("party_things/tray"), kTrayPlace);
    // Matched with kDrinks by index: a glass that is moved or added here needs the same change
    // there, and in the count of six below.
    const char* glasses[] = {"milk", "applejuice", "orangejuice", "berryjuice", "cranberryjuice", "pinejuice"};
    for (int index = 0; index < 6; ++index) {
        const Drink& drink = kDrinks[index];
        // Drawn at 1.15 against 1 on the tray, so a carried glass looks a little larger than a
        // standing one.
        placeCopy(std::string("D") + glasses[index],
                  painted([&drink](Canvas& canvas) { drawGlass(canvas, drink, {}, 1, 1.15); }).area(kGlassArea));
        // The first glass stands at kFirstGlass itself and the sixth five spacings along.
        place(glasses[index], glass(drink), kFirstGlass + Point{kGlassSpacing * index, 0});
    }
    placeItem("bfold", {{.art = "party_things/blindfold", .size = {56, 48}, .castsShadow = false}, kBlindfold});
    // Each cup is given to a friend: it is put at her place, and she herself takes it too.
    const Rect friends[] = {kDuvArea, kVuvuzArea, kDazArea};
    // kCupPlaces and friends run in step: cup1 is Duv's, cup2 Vuvuz's and cup3 Daz's.
    for (int cup = 0; cup < 3; ++cup) {
        const std::string cupName = "cup" + std::to_string(cup + 1);
        place(cupName, scenery("party_things/gift_cup", {.scale = kGiftCupScale}), kCupPlaces[cup]);
        placeArea("place" + cupName, Rect::around(kCupPlaces[cup], 60, 48).joined(friends[cup]));
    }
    placeArea("placejuicetray", Rect::around(kTrayPlace, 300, 56));
    place("cat2", catOnTheTable());
}

void Step4_Zoppel::buildTrolley() {
    place(kUnnamed, scenery("party_room/trolley"), kTrolley);
    placeItem("camera", {{.art = "party_things/camera", .size = {52, 48}}, kCamera});
    placeCopy("Dcakepop", Item{.art = "party_things/cake_pop"}.copy());
    place("cakepop",
          countedHome("Cakepopsstep4_1401",
                      {"party_things/cake_pops_3", "party_things/cake_pops_2", "party_things/cake_pops_1",
                       "party_things/cake_pops_0"},
                      Rect::around({0, -8}, 52, 60)),
          kCakePops);
    placeCopy("Dpcookies", Item{.art = "party_things/cookie"}.copy());
    // Five pictures give four cookies to take. The three middle frames look alike but must stay
    // separate, as each counts one cookie. The last still shows some on the plate, yet takes no
    // presses.
    place("pcookies",
          countedHome("PrincessCookies_1400",
                      {"party_things/cookies_full", "party_things/cookies_some", "party_things/cookies_some",
                       "party_things/cookies_some", "party_things/cookies_some"},
                      Rect::around({}, 54, 52)),
          kCookies);
    place("teapot", tset_1378(), kTeaSet);
    placeCopy("Dtea", Item{.art = "party_things/tea_cup"}.copy());
    placeCopy("Djuicetray",
              painted([](Canvas& canvas) { drawJuiceTray(canvas, {}, 0.9); }).area(Rect::around({0, -8}, 96, 50)));
    place("juicetray", jucetray_1172(), kJuiceTrayWaits);
    place("radio", radio(), kRadio);

    placeItem("teddy", {{.art = "party_things/teddy", .size = {52, 60}}, kTeddy});
    placeItem("princessbag", {{.art = "party_things/princess_bag", .size = {56, 64}}, kPrincessBag});
    // Brought to Pemmi: her place at the table, and Pemmi herself.
    placeArea("placebag", Rect::around(kBagPlace + Point{0, -24}, 64, 64).joined(kPemmiAtTableArea));
    // What is carried from the opened bag is a cup, not the bag, at the same scale as the cups set
    // at the friends' places.
    placeCopy("Dprincessbag1", Item{.art = "party_things/gift_cup", .how = {.scale = kGiftCupScale}}.copy());
    // Three takings, one for each of cup1 to cup3.
    place("princessbag1",
          countedHome("Symbol64copy_1372",
                      {"party_things/princess_bag_3", "party_things/princess_bag_2", "party_things/princess_bag_1",
                       "party_things/princess_bag_0"},
                      Rect::around({0, -8}, 56, 64)),
          kBagPlace);
    place("cat1", catOnTheFloor());
    place("dog1", dog());
}

void Step4_Zoppel::placeCarriedPeople() {
    const auto pemmi = [](Canvas& canvas) {
        Person(canvas, kPemmi, {}, kChildScale).wear(kPartyOutfit).dangle().draw();
    };
    // Vuvuz is drawn last because she stands in the middle and overlaps the other two.
    const auto friends = [](Canvas& canvas) {
        // Hand in hand in a row, each face to be seen.
        constexpr double kScale = 0.72;
        Person(canvas, kDaz, {-60, 4}, kScale).dangle().draw();
        Person(canvas, kDuv, {60, 2}, kScale).dangle().draw();
        Person(canvas, kVuvuz, {0, -4}, kScale).dangle().draw();
    };
    placeCopy("Dbaby", painted(pemmi).area(Rect::around({}, 90, 130)));
    placeCopy("Dfrnds", painted(friends).area(Rect::around({}, 190, 120)));
}

void Step4_Zoppel::furtherReactions() {
    // The clocks go by other names: miaresponseTime is Duv's, laylaresponseTime Vuvuz's and
    // jasresponseTime Daz's. The flag is tested first, so due() is not called for a friend who is
    // not yet waiting.
    if (duvHintCalled && due(miaresponseTime, kTicksToAFriendsMood)) {
        stepMood(clip("duv2"), friendsPatience("mtense", "msobbing"), true);
    }
    if (vuvuzHintCalled && due(laylaresponseTime, kTicksToAFriendsMood)) {
        stepMood(clip("vuvuz2"), friendsPatience(), true);
    }
    if (dazHintCalled && due(jasresponseTime, kTicksToAFriendsMood)) stepMood(clip("daz2"), friendsPatience(), true);

    // The scene starts a moment after the level: the cat is up to something.
    if (startHint_ || ++hintCount1_ < kTicksToTheScene) return;
    // From now on the test above returns at once, so this part runs a single time. A reaction
    // needed on every tick belongs above that return.
    startHint_ = true;
    hintCount1_ = 0;
    clip("pemmi1").gotoAndStop("blank");
    clip("cat1").gotoAndStop("jumptable");
    for (const char* part : {"table1", "chair1", "chair2", "chair3", "chair4"}) clip(part).hide();
}

// The refill must come before the base class draws, or it would find the list empty. The exchange
// empties orderArray1_, so the teas are handed over once and a later empty list stays empty.
void Step4_Zoppel::getOrder() {
    // The teas come once the desserts are all served.
    if (orderArray.empty()) orderArray = std::exchange(orderArray1_, {});
    Level::getOrder();
}

void Step4_Zoppel::showOrder(std::string_view demand) {
    if (demand == "h_pcookies") {
        hint.position = kPemmisBubbleForTheCookies;
        // This mirrors the bubble from whichever way it faces: 1 becomes -1, and a second call
        // with this demand would make it 1 again.
        hint.scaleX *= -1;
    }
    // Demands not named below, such as h_htea, stay with the common bubble.
    std::string_view bubble = "hint";
    if (demand == "h_pcookies1" || demand == "h_jtea") bubble = "jhint";
    if (demand == "h_mtea") bubble = "mhint";
    if (demand == "h_cakepop1" || demand == "h_ltea") bubble = "lhint";
    // The local variable hides the member function of the same name, hence "this->".
    this->bubble(bubble).showNow(demand);
}

void Step4_Zoppel::checkComplete() {
    Level::checkComplete();
    // Tested after the base class has done its check, and for these exact totals: at 4, busy stays
    // as the base class left it.
    if (totalToyCount == 3 || totalToyCount == 7) busy = true;
}

// Each flag is tested by itself: with Duv and Daz waiting, both grow more upset and Vuvuz is left
// as she was. The steps come from friendsMisses(), not from the friendsPatience() used for time.
void Step4_Zoppel::setTweenValue() {
    Level::setTweenValue();
    // Every friend who waits minds a miss too.
    if (duvHintCalled) upset(clip("duv2"), friendsMisses("mtense", "msobbing"));
    if (vuvuzHintCalled) upset(clip("vuvuz2"), friendsMisses());
    if (dazHintCalled) upset(clip("daz2"), friendsMisses());
}

void Step4_Zoppel::afterEat() {
    // The friends may finish in any order, but the last must have set her flag before calling. The
    // flags are not cleared here, so another call would run the rest again.
    if (!(duvActEnd && dazActEnd && vuvuzActEnd && pemmiActEnd)) return;
    game.soundController.stopSound(SOUND_LOLLY);
    for (const char* friendOfHers : {"vuvuz2", "duv2", "daz2"}) clip(friendOfHers).gotoAndStop("normal");
    // The next wait starts from zero, without the ticks gathered while they ate.
    laylaresponseTime = miaresponseTime = jasresponseTime = 0;
    clip("pemmi1").gotoAndStop("forgottalk");
}

// Works as afterEat() does, with the tea flags: three finished drinkers change nothing, the fourth
// moves everyone on.
void Step4_Zoppel::afterTea() {
    if (!(pemmiTeaEnd && duvTeaEnd && vuvuzTeaEnd && dazTeaEnd)) return;
    clip("teapot").gotoAndStop("end1");
    // Duv is left out because she goes to "teagood" instead.
    for (const char* drinker : {"pemmi1", "vuvuz2", "daz2"}) clip(drinker).gotoAndStop("normal");
    clip("duv2").gotoAndStop("teagood");
    responseTime = 0;
}

}  // namespace zoppel
