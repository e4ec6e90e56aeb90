#pragma once

#include "kestrun/Prelude.h"
#include "platform/core/Runtime.h"

namespace orvel {
class OSound;
}

namespace kestrun {

using PushSound = Ref<OSound>;

/// Null is a silent push.
void playPushSound(const PushSound& sound);

/// The run's default sound for one family of buttons.
template <class Family>
PushSound& defaultPushSoundOf() {
    struct Default {
        PushSound sound;
    };
    return single<Default>().sound;
}

}  // namespace kestrun
