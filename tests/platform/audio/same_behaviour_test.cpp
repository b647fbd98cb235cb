// The headless loudspeaker stands in for the desktop's in every test and run of the game, so the two have to behave
// alike: the same story of plays, stops and volumes gives the same positions and, tick for tick, the same sound.

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <gtest/gtest.h>

#include <functional>

#include "game/sound_controller.hpp"
#include "platform/audio/openal_audio.hpp"
#include "platform/audio/sound_fixtures.hpp"

namespace zoppel {
namespace {

/// Something the game does on a tick, and whether the desktop may take a moment over it (it ramps gains so as not to
/// click), which leaves that tick out of the comparison.
struct Step {
    int tick;
    std::function<void(SoundController_Zoppel&)> act;
    bool ramps = false;
};

const Step kStory[] = {
    {0, [](auto& sounds) { sounds.playMusic(MUSIC_WELCOME); }},
    {3, [](auto& sounds) { sounds.playSound(SOUND_CLICK); }},
    {8, [](auto& sounds) { sounds.playSound(SOUND_DRINK); }},
    {12, [](auto& sounds) { sounds.playSound(SOUND_DRINK); }},  // a running loop plays on
    {20, [](auto& sounds) { sounds.setSoundVolume(80); }, true},
    {30, [](auto& sounds) { sounds.playSound(SOUND_YIPEE); }},
    {36, [](auto& sounds) { sounds.setMusicVolume(0); }, true},
    {44, [](auto& sounds) { sounds.setMusicVolume(80); }, true},
    {50, [](auto& sounds) { sounds.playSound(SOUND_CLICK); }},
    // A one-shot starts over, and on the desktop the cut-off play fades for a moment.
    {51, [](auto& sounds) { sounds.playSound(SOUND_CLICK); }, true},
};
constexpr int kStoryTicks = 70;

/// Plays the story and gives the sound of each tick.
std::vector<std::vector<float>> playStory(Audio& audio, const std::function<std::vector<float>()>& passTick) {
    SoundController_Zoppel sounds(audio);
    std::vector<std::vector<float>> ticks;
    for (int tick = 0; tick < kStoryTicks; ++tick) {
        for (const Step& step : kStory) {
            if (step.tick == tick) step.act(sounds);
        }
        ticks.push_back(passTick());
    }
    return ticks;
}

TEST(SameBehaviour, TheDesktopSoundsTickForTickAsTheHeadlessMix) {
    std::vector<float> lastTick;
    RecordingAudio headless(kSoundFolder,
                            [&](std::span<const float> tick) { lastTick.assign(tick.begin(), tick.end()); });
    const auto heardHeadless = playStory(headless, [&] {
        headless.tick();
        return lastTick;
    });

    constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kSampleRate,
                                  ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    const auto desktop = OpenAlAudio::openOn(device, kFormat, kSoundFolder);
    ASSERT_TRUE(desktop);
    const auto heardDesktop = playStory(*desktop, [&] {
        std::vector<float> tick(kTickFrames * 2);
        alcRenderSamplesSOFT(device, tick.data(), static_cast<ALCsizei>(kTickFrames));
        desktop->update();
        return tick;
    });

    for (int tick = 0; tick < kStoryTicks; ++tick) {
        const bool ramping = std::any_of(std::begin(kStory), std::end(kStory),
                                         [&](const Step& step) { return step.ramps && step.tick == tick; });
        if (ramping) continue;
        float error = 0;
        for (std::size_t i = 0; i < heardDesktop[tick].size(); ++i) {
            error = std::max(error, std::abs(heardDesktop[tick][i] - heardHeadless[tick][i]));
        }
        EXPECT_LT(error, 2e-3) << "tick " << tick;
    }
}

}  // namespace
}  // namespace zoppel
