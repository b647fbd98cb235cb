// The container: what it passes on to its level, when it sets the music, and how it lets the level go.

#include <gmock/gmock.h>

#include <map>

#include "game/sound_library.hpp"
#include "levels/common/container.hpp"
#include "platform/headless/picture.hpp"
#include "runtime/stage.hpp"

namespace zoppel {
namespace {

/// A loudspeaker that only keeps each sound's volume.
struct Loudspeaker final : Audio {
    struct Channel final : SoundChannel {
        Channel(Loudspeaker& speaker, std::string sound) : speaker_(speaker), sound_(std::move(sound)) {}
        // A channel that is let go takes its sound out of the map, so `volumes` holds what is
        // still sounding. Entries go by sound name, which allows for one channel of a sound at a
        // time.
        ~Channel() override { speaker_.volumes.erase(sound_); }
        void stop() override { speaker_.volumes.erase(sound_); }
        void setVolume(double volume) override { speaker_.volumes[sound_] = volume; }
        [[nodiscard]] double position() const override { return 0; }

        Loudspeaker& speaker_;
        std::string sound_;
    };

    std::unique_ptr<SoundChannel> play(std::string_view sound, const Playback& playback) override {
        volumes[std::string(sound)] = playback.volume;
        return std::make_unique<Channel>(*this, std::string(sound));
    }
    // Channels may outlive this call; when they are destroyed later, erasing their missing entry
    // does nothing.
    void stopAll() override { volumes.clear(); }

    std::map<std::string, double> volumes;
};

struct NoFlow final : Flow {
    void createWelcome() override {}
    void createInstruction() override {}
    void createCreditScreen() override {}
    void createTutorial() override {}
    void startGame() override {}
    void createYouLose() override {}
    void unpauseGame() override {}
    void removeExitScreen() override {}
    void closeGame() override {}
};

struct NoBrowser final : Browser {
    bool navigate(std::string_view /*address*/, std::string_view /*window*/) override { return false; }
};

struct NoDevice final : Device {
    [[nodiscard]] Point screenResolution() const override { return {800, 480}; }
    void exit() override {}
    void reportError(std::string_view /*message*/) override {}
};

/// What a level heard of its container.
struct Heard {
    // Calls by hook name. A hook that was not called has no entry at all, so comparing the whole
    // map also catches calls that should not have come.
    std::map<std::string, int> hooks;
    // Starts as true so that finding it false proves that init() ran, and ran before the level was
    // on the stage.
    bool startedOnStage = true;
};

/// Covers the wide area, and turns the music down as it starts, as a level might.
class ListeningLevel final : public Step_Zoppel {
public:
    ListeningLevel(Stage& theStage, Game& game, Heard& heard)
        : Step_Zoppel(theStage, ClipDef("ListeningLevel").still().area(Stage::kWideArea)), game_(game), heard_(heard) {}

    void init() override {
        heard_.startedOnStage = onStage();
        // Far from the 80 percent that the container sets, so that the volume heard afterwards
        // tells which of the two came last.
        game_.soundController.setMusicVolume(10);
    }
    void onDown(const Event& /*press*/) override { ++heard_.hooks["onDown"]; }
    void onUp(const Event& /*release*/) override { ++heard_.hooks["onUp"]; }
    void onMove(const Event& /*move*/) override { ++heard_.hooks["onMove"]; }
    void onOut(const Event& /*out*/) override { ++heard_.hooks["onOut"]; }
    void onRoll(const Event& /*rollOver*/) override { ++heard_.hooks["onRoll"]; }
    void onEnter(const Event& /*tick*/) override { ++heard_.hooks["onEnter"]; }

private:
    Game& game_;
    Heard& heard_;
};

class Container : public ::testing::Test {
protected:
    /// Starts the level before the container is shown, as the game does.
    Container_Zoppel& start() {
        // The container is given its level while it is not yet on the stage; adding it first would
        // turn the level's startedOnStage to true.
        auto container = std::make_unique<Container_Zoppel>(stage, game);
        container->init([this](Stage& theStage, Game& shared) {
            return std::make_unique<ListeningLevel>(theStage, shared, heard);
        });
        return stage.root().addChild(std::move(container));
    }
    // at() throws when the music is not sounding, so a stopped music fails the test and is not
    // mistaken for one at volume 0.
    double musicVolume() const { return speaker.volumes.at("IngameSound1_Zoppel"); }
    double customVolume() const { return musicLibrary()[MUSIC_INGAME1].volume; }

    // The loudspeaker, browser and device come before the stage and the game, which are built on
    // them. Members are destroyed in reverse order, so these three go last.
    Loudspeaker speaker;
    NoBrowser browser;
    NoDevice device;
    Stage stage{{.art = bakedArt(), .audio = speaker, .browser = browser, .device = device}};
    NoFlow flow;
    Game game{.flow = flow, .links = URLHandler(browser), .soundController = SoundController_Zoppel(speaker)};
    Heard heard;
};

TEST_F(Container, PassesEveryPointerEventAndTickButReleases) {
    start();
    EXPECT_FALSE(heard.startedOnStage);
    stage.pointerMove({100, 100});
    stage.pointerDown({120, 100});
    stage.pointerUp({120, 100});
    stage.pointerMove({140, 100});
    stage.pointerMove({140, 560});  // Off the level, below the wide area.
    for (int tick = 0; tick < 5; ++tick) stage.tick();
    // The first move enters the area and gives onRoll, the two moves inside it give onMove, and
    // the one to y 560 gives onOut. The release leaves no onUp entry.
    EXPECT_EQ(heard.hooks,
              (std::map<std::string, int>{{"onDown", 1}, {"onEnter", 5}, {"onMove", 2}, {"onOut", 1}, {"onRoll", 1}}));
}

TEST_F(Container, SetsTheMusicVolumeAfterTheLevelHasStartedAndLetsGoOfItSilently) {
    game.soundController.playMusic(MUSIC_INGAME1);
    Container_Zoppel& container = start();
    // The level asked for 10 percent in its init(). Hearing 80 shows that the container sets the
    // volume after that and has the last word.
    EXPECT_DOUBLE_EQ(musicVolume(), 0.8 * customVolume());

    container.removeListeners();
    EXPECT_EQ(container.step(), nullptr);
    EXPECT_TRUE(container.children().empty());
    EXPECT_DOUBLE_EQ(musicVolume(), 0.8 * customVolume()) << "letting the level go stops no sound";
    // Forgets what the level heard until now, so that anything the press and the tick below still
    // pass on would show.
    heard.hooks.clear();
    stage.pointerDown({100, 100});
    stage.tick();
    EXPECT_TRUE(heard.hooks.empty());

    game.musicOff = true;
    start();
    // With the music off the container sets 0 where it set 80 before. The music itself still
    // plays: musicVolume() would throw if its entry were gone.
    EXPECT_EQ(musicVolume(), 0);
}

}  // namespace
}  // namespace zoppel
