#pragma once

#include "kestrun/Prelude.h"

namespace kestrun {

/// The kit's stored sound switches, which hold until the game has read the player's own.
class SoundSetting {
public:
    /// Read from its file on first use; both switches are on when there is no usable one.
    static SoundSetting& instance();

    void save() const;

    bool enableBgm = true;
    bool enableSe = true;

private:
    SoundSetting() = default;
    static SoundSetting read();
};

}  // namespace kestrun
