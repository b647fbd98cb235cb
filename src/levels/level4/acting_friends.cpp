// How Duv, Vuvuz and Daz look at the party.

#include "levels/level4/acting_children.hpp"

namespace zoppel::level4 {
namespace {

constexpr Side kLeft = Side::Left;
constexpr Side kRight = Side::Right;

Performance atTable(const Guest& guest, std::function<void(const Act&, Person&)> pose) {
    return [&guest, pose = std::move(pose)](const Act& act) {
        Person her = seated(act, guest);
        pose(act, her);
        drawAtTable(act, her, guest);
    };
}

/// She says it to Pemmi, and her hand goes along with the words.
Performance tellsPemmi(const Guest& guest, Face face) {
    return atTable(guest, [face](const Act&, Person& her) { her.lookAt(kPemmiFace).face(face).talk().explain(kLeft); });
}

Performance cheersOn(const Guest& guest, Point who) {
    return atTable(guest, [who](const Act& act, Person& her) {
        her.lookAt(who).face(faces::kJoyful).talk();
        her.hand(kRight, {0.7, -0.9 - 0.1 * act.swing(8)}, Grip::Open).hand(kLeft, {0.5, 0.4});
    });
}

}  // namespace

Acting actDuv() {
    const Guest& duv = kDuvAsGuest;
    return actGuest(duv) +
           Acting{
               {"eatcakepop", [](const Act& act) { eats(act, duv, "party_things/cake_pop", 18); }},
               {"drink", [](const Act& act) { tastes(act, duv, kDrinks[0], 19); }},
               // Told no, she gasps behind the blindfold, her hands to her cheeks.
               {"saymilk",
                [](const Act& act) {
                    if (!act.level.clip("pemmi1").isAt("nomilk")) return guesses(act, duv, kDrinks[0]);
                    Person her = seated(act, duv).gasp().tilt(5 * act.swing(16));
                    her.reach(kLeft, her.faceAt({-30, 24}), Grip::Open).reach(kRight, her.faceAt({30, 24}), Grip::Open);
                    her.drawBody();
                    drawBlindfold(act.canvas, her);
                    drawLap(act.canvas, duv.seat);
                    drawGlass(act.canvas, kDrinks[0], duv.seat + Point{24, 30}, 0.15);
                    her.drawArms();
                }},
               {"removefold", [](const Act& act) { takesOffTheBlindfold(act, duv, Unmasking::UpOverHerHead, 0); }},
               // "OK!": her hand shoots up, me first!, and she bounces in her seat.
               {"ok", atTable(duv,
                              [](const Act& act, Person& her) {
                                  her.lookAt(kPemmiFace).face(faces::kJoyful).talk().lift(4 * std::abs(act.swing(10)));
                                  her.hand(kRight, {0.5, -1.05 + 0.05 * act.swing(8)}, Grip::Open);
                              })},
               {"right", cheersOn(duv, kVuvuzFace)},
               {"thumbdown", [](const Act& act) { teasesNo(act, duv, kDazFace); }},
               // "Yummy!": a hand rubs her tummy while the other goes with the words.
               {"teagood",
                atTable(duv,
                        [](const Act& act, Person& her) {
                            her.lookAt(kPemmiFace).face(faces::kJoyful).talk().explain(kLeft).tilt(6 * act.swing(16));
                            her.reach(kRight, her.bodyAt({6 * act.swing(8), -18}), Grip::Open);
                        })},
               // "Now it's time to go home.": she tells Pemmi, a little sorry, and taps her wrist, where a watch would
               // be: it is late.
               {"gohome", atTable(duv,
                                  [](const Act& act, Person& her) {
                                      her.face({.eyes = Eyes::Happy, .brows = Brows::Worried}).talk();
                                      if (act.frame < 10) {
                                          her.lookAt(kPemmiFace).explain(kLeft);
                                          return;
                                      }
                                      her.lookAt(kPemmiFace).hand(kLeft, {0.45, -0.25}, Grip::Fist);
                                      her.pointAt(kRight, her.handAt(kLeft) + Point{2, 2 - 3 * std::abs(act.swing(6))});
                                  })},
           };
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the analyser loses track of a copied std::function

Acting actVuvuz() {
    const Guest& vuvuz = kVuvuzAsGuest;
    return actGuest(vuvuz) +
           Acting{
               {"eatcakepop", [](const Act& act) { eats(act, vuvuz, "party_things/cake_pop", 22); }},
               {"drink", [](const Act& act) { tastes(act, vuvuz, kDrinks[1], 20); }},
               {"sayapple", [](const Act& act) { guesses(act, vuvuz, kDrinks[1]); }},
               {"drinkorange", [](const Act& act) { tastes(act, vuvuz, kDrinks[2], 15); }},
               {"saystrawberry", [](const Act& act) { guesses(act, vuvuz, kDrinks[2]); }},
               {"removefold", [](const Act& act) { takesOffTheBlindfold(act, vuvuz, Unmasking::OffToTheSide, 2); }},
               {"thumbdown", [](const Act& act) { teasesNo(act, vuvuz, kDazFace); }},
               {"right", cheersOn(vuvuz, kPemmiFace)},
               {"niceparty", tellsPemmi(vuvuz, faces::kJoyful)},
               // "Yes!": she claps, hopping in her seat, and looks to Pemmi.
               {"ok", atTable(vuvuz,
                              [](const Act& act, Person& her) {
                                  her.lookAt(kPemmiFace).face(faces::kJoyful).talk().clap();
                                  her.lift(5 * std::abs(act.swing(10)));
                              })},
               // Duv is right, it is time: she nods to her, and then, a little sorry, looks to Pemmi with her hands
               // clasped at her chest.
               {"gohome", atTable(vuvuz,
                                  [](const Act& act, Person& her) {
                                      her.face({.eyes = Eyes::Happy, .brows = Brows::Worried});
                                      if (act.frame < 9) {
                                          her.lookAt(kDuvFace).nodYes();
                                          return;
                                      }
                                      her.lookAt(kPemmiFace).tilt(-8 + 3 * act.swing(12));
                                      her.reach(kLeft, her.bodyAt({-4, -32}), Grip::Open);
                                      her.reach(kRight, her.bodyAt({4, -32}), Grip::Open);
                                  })},
           };
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the analyser loses track of a copied std::function

Acting actDaz() {
    const Guest& daz = kDazAsGuest;
    return actGuest(daz) +
           Acting{
               {"eatcookie", [](const Act& act) { eats(act, daz, "party_things/cookie", 24); }},
               {"right", cheersOn(daz, kVuvuzFace)},
               {"drink", [](const Act& act) { tastes(act, daz, kDrinks[3], 20); }},
               {"sayorange", [](const Act& act) { guesses(act, daz, kDrinks[3]); }},
               {"removefold", [](const Act& act) { takesOffTheBlindfold(act, daz, Unmasking::DownToHerNeck, 3); }},
               {"pemmiright", cheersOn(daz, kPemmiFace)},
               // "Yay!": both arms up, bouncing, her head back.
               {"ok", atTable(daz,
                              [](const Act& act, Person& her) {
                                  her.cheer().talk().turn(-0.3, -0.4).lift(7 * std::abs(act.swing(8)));
                              })},
               // She looks round at Duv, and then waves to Pemmi, up on her toes: "Bye bye!"
               {"gohome", atTable(daz,
                                  [](const Act& act, Person& her) {
                                      if (act.frame < 4) {
                                          her.lookAt(kDuvFace).face(faces::kCurious);
                                          return;
                                      }
                                      her.lookAt(kPemmiFace).face(faces::kJoyful).talk().wave(kRight);
                                      her.lift(4 * std::abs(act.swing(10))).hand(kLeft, {0.6, -0.2}, Grip::Open);
                                  })},
           };
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the analyser loses track of a copied std::function

Acting actFriendsAtDoor() {
    const auto friends = [](const Act& act, bool waving) {
        // From the back of the doorway to its front.
        const Who* who[] = {&kDuv, &kVuvuz, &kDaz};
        const Point at[] = {kDuvAtDoor, kVuvuzAtDoor, kDazAtDoor};
        for (int index = 0; index < 3; ++index) {
            Person her(act.canvas, *who[index], at[index], kAtTheDoorScale);
            her.lookAt(kPemmiFaceAtDoor).face(faces::kGlad);
            // Each greets Pemmi her own way: Duv waves, Vuvuz hops and cheers, Daz claps.
            if (waving && index == 0) her.face(faces::kJoyful).wave(kLeft);
            if (waving && index == 1) her.cheer().lift(6 * std::abs(act.swing(12)));
            if (waving && index == 2) her.clap().talk();
            her.draw();
        }
    };
    return {
        {"normal", [friends](const Act& act) { friends(act, false); }},
        {"hii", [friends](const Act& act) { friends(act, true); }},
    };
}

}  // namespace zoppel::level4
