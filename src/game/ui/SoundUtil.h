#pragma once

#include <string>
#include "game/model/Prelude.h"
#include "kestrun/display/button/PushSound.h"

namespace orvel {
class OAssetManager;
}

namespace game {

struct SoundUtil {
    SoundUtil() = delete;

    // Both read false until the boot has set them.
    static bool enableBgm();
    static bool enableSe();
    static void setEnableBgm(bool enable);
    /// Also holds for the sounds inside animation clips.
    static void setEnableSe(bool enable);

    /// From the current scene's assets unless others are given. A sound that they lack is reported as a defect.
    static void playSe(const std::string& name, OAssetManager* assets = nullptr, double delay = 0);
    /// From the common assets.
    static void playCommonSe(const std::string& name, double delay = 0);
};

/// The two sounds of buttons.
struct SoundHolder {
    SoundHolder() = delete;

    /// Once the common assets have loaded. Makes the normal sound that of every button without one of its own.
    static void initialize();

    static PushSound buttonNormal();
    static PushSound buttonCancel();
};

}  // namespace game
