#pragma once

#include <cstdint>

#include "platform/audio/Mixer.h"

namespace platform {

/// The loudspeakers. When there are none it says so once, and the game plays on in silence.
class AudioDevice {
public:
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Null without a device.
    Mixer* mixer() { return _device != 0 ? &_mixer : nullptr; }

private:
    Mixer _mixer;
    std::uint32_t _device = 0;
};

}  // namespace platform
