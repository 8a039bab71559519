// Sound output through SDL's audio queue. The in-memory (headless) screen has no
// sound unless SDL_AUDIODRIVER names a driver ("disk" writes the samples to a
// file, which is how tests hear them). SDL's "dummy" driver plays nothing and
// counts as no device.
#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "backend/backend.h"
#include "backend/headless.h"
#include "platform/sound.h"

namespace {

constexpr int wanted_rate = 44100;

struct Output {
    SDL_AudioDeviceID device = 0;
    int rate = 0;
    bool tried = false;
};

Output& output()
{
    static Output o;
    return o;
}

bool host_has_sound()
{
    const bool headless = dynamic_cast<platform::backend::HeadlessBackend*>(platform::backend::current()) != nullptr;
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return !headless || (driver && *driver);
}

// The audio subsystem goes; SDL itself too when nothing else of it is in use (the
// in-memory screen), so that it keeps no state of ours behind.
void quit_audio()
{
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

bool open_device(Output& o)
{
    if (!host_has_sound()) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        quit_audio();
        return false;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0) {
        quit_audio();
        return false;
    }
    SDL_AudioSpec want = {};
    want.freq = wanted_rate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioSpec have = {};
    o.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (o.device == 0) {
        quit_audio();
        return false;
    }
    o.rate = have.freq;
    SDL_PauseAudioDevice(o.device, 0);
    return true;
}

}  // namespace

BOOL SoundOutputOpen(void)
{
    Output& o = output();
    if (!o.tried) {
        o.tried = true;
        open_device(o);
    }
    return o.device != 0;
}

int SoundOutputRate(void) { return output().device ? output().rate : 0; }

BOOL SoundOutputQueue(const int16_t* samples, DWORD count)
{
    const Output& o = output();
    if (!o.device || !samples) return FALSE;
    if (count == 0) return TRUE;
    return SDL_QueueAudio(o.device, samples, count * sizeof(int16_t)) == 0;
}

DWORD SoundOutputQueued(void)
{
    const Output& o = output();
    return o.device ? SDL_GetQueuedAudioSize(o.device) / sizeof(int16_t) : 0;
}

DWORD SoundOutputTakeBack(void)
{
    const Output& o = output();
    if (!o.device) return 0;
    // Locked, the device takes nothing between the count and the emptying.
    SDL_LockAudioDevice(o.device);
    const DWORD held = SDL_GetQueuedAudioSize(o.device) / sizeof(int16_t);
    SDL_ClearQueuedAudio(o.device);
    SDL_UnlockAudioDevice(o.device);
    return held;
}

void SoundOutputClose(void)
{
    Output& o = output();
    if (o.device) {
        SDL_CloseAudioDevice(o.device);
        quit_audio();
    }
    o = Output{};
}
