#pragma once

#include "game/model/Prelude.h"

namespace game {

/// The picture that covers the screen on Android until the boot has loaded everything.
struct AndroidSplachScreen {
    AndroidSplachScreen() = delete;

    /// Without its picture the boot goes on behind a black screen.
    static void show();
    static void remove();
};

}  // namespace game
