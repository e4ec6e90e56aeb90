#pragma once

#include <vector>

#include "platform/audio/Sound.h"
#include "platform/core/Runtime.h"

namespace platform {

class Mixer;

/// Keeps the run's channels playing.
class SoundSystem : public Owner {
public:
    SoundSystem();

    static SoundSystem& current() { return single<SoundSystem>(); }

    /// Those that sound now, oldest first.
    std::vector<SoundChannel*> playing() const;
    void add(SoundChannel* channel);

    /// Where sounds become audible; null in silence. It has to outlive the run.
    Mixer* mixer = nullptr;

private:
    void advance();

    std::vector<Ref<SoundChannel>> _channels;
};

}  // namespace platform
