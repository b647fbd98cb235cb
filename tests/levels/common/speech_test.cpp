// When the balloons of the lines being spoken come and go.

#include <gmock/gmock.h>

#include "levels/common/speech.hpp"
#include "platform/headless/picture.hpp"
#include "runtime/on_a_stage.hpp"

namespace zoppel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Speaker kAnn{.mouth = {200, 300}, .balloon = {200, 200}};
constexpr Speaker kAnnAside{.mouth = kAnn.mouth, .balloon = {520, 90}};
constexpr Speaker kBob{.mouth = {620, 300}, .balloon = {620, 200}};
constexpr Speaker kBobClose{.mouth = {300, 300}, .balloon = {250, 210}};

/// Balloons, lettered as in the game, on a stage with nothing else.
struct Talk {
    Talk() : speech(stage.root().add<Speech>("speech", {})) {}
    void tick(int ticks) {
        for (int i = 0; i < ticks; ++i) stage.tick();
    }

    SilentAudio audio;
    NoBrowser browser;
    NoDevice device;
    Stage stage{{.art = bakedArt(), .audio = audio, .browser = browser, .device = device}};
    Speech& speech;
};

TEST(Speech, AnOlderBalloonClosesForAnOverlappingOneOrItsSpeakersNextLineAndElseStaysToBeRead) {
    const struct {
        const char* what;
        Speaker second;
        bool firstGivesWay;
    } rows[] = {
        {"another speaker's balloon over it", kBobClose, true},
        {"her own next line, elsewhere", kAnnAside, true},
        {"another speaker, apart", kBob, false},
    };
    for (const auto& row : rows) {
        Talk talk;
        talk.speech.say(kAnn, "Look at the cake!");
        talk.tick(10);
        talk.speech.say(row.second, "Hello!");
        // It closes as it would at the end of its reading time, not all at once.
        talk.tick(1);
        EXPECT_THAT(talk.speech.saying(), ElementsAre("Look at the cake!", "Hello!")) << row.what;
        talk.tick(3);
        if (row.firstGivesWay) {
            EXPECT_THAT(talk.speech.saying(), ElementsAre("Hello!")) << row.what;
        } else {
            EXPECT_THAT(talk.speech.saying(), ElementsAre("Look at the cake!", "Hello!")) << row.what;
        }
        talk.tick(60);
        EXPECT_THAT(talk.speech.saying(), IsEmpty()) << row.what << ": each goes after its reading time";
    }
}

}  // namespace
}  // namespace zoppel::testing
