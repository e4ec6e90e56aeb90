/*
 * Opens the default output in the decoder's own format and lets SDL pull samples from the mixer
 * through a callback on its audio thread.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace platform {

AudioDevice::AudioDevice() {
    const SDL_AudioSpec format{
        .freq = Mp3Stream::SAMPLE_RATE,
        .format = AUDIO_F32SYS,
        .channels = Mp3Stream::CHANNELS,
        .samples = 1024,
        .callback =
            [](void* mixer, Uint8* buffer, int size) {
                // SDL gives the size in bytes: 1024 stereo frames are 8192 bytes, hence 2048
                // floats.
                static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(buffer), size / sizeof(float)});
            },
        .userdata = &_mixer,
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (_device == 0) {
        Log::warning("There is no audio device, so the game plays in silence ({})", SDL_GetError());
        return;
    }
    // SDL opens a device paused; the callback starts here.
    SDL_PauseAudioDevice(_device, 0);
}

AudioDevice::~AudioDevice() {
    // Closing ends the callbacks before the mixer they use is destroyed.
    if (_device != 0) SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
