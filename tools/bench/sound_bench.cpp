// How long starting a piece of music holds up the tick that asks for it, on the desktop's loudspeaker. The loopback
// device plays into memory, so no sound card is needed.

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "game/sound_controller.hpp"
#include "platform/audio/openal_audio.hpp"
#include "platform/audio/sound_file.hpp"

namespace zoppel {
namespace {

constexpr ALCint kFormat[] = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate, 0};
constexpr int kTickFrames = kSampleRate / 25;

/// Each round changes to the next piece, stopping the one before, and then lets a second pass, as the game would.
void startMusic(benchmark::State& state) {
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    const auto audio = OpenAlAudio::openOn(device, kFormat, ZOPPEL_SOUND_DIR);
    if (!audio) return state.SkipWithError("no loopback device");
    SoundController_Zoppel sounds(*audio);
    std::vector<float> heard(2 * kTickFrames);
    int next = 0;
    for (auto _ : state) {
        sounds.playMusic(static_cast<MusicId>(next++ % (MUSIC_GAMEOVER + 1)));
        state.PauseTiming();
        for (int tick = 0; tick < 25; ++tick) {
            alcRenderSamplesSOFT(device, heard.data(), kTickFrames);
            audio->update();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(startMusic)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zoppel
