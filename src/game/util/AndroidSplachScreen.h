#pragma once

#include <future>

#include "game/model/Prelude.h"
#include "orvel/async/Futures.h"
#include "platform/display/texture/Texture.h"

namespace game {

/// The picture that covers the screen on Android until the boot has loaded everything.
struct AndroidSplachScreen {
    AndroidSplachScreen() = delete;

    /// Begins to decode the picture on a thread of its own. It needs no run, so a host can call it before it opens
    /// its window, which takes longer.
    static std::future<platform::TexturePtr> decode();
    /// `decoded` comes from `decode`, or is empty.
    static void show(std::future<platform::TexturePtr> decoded = {});
    /// Fails, naming the picture, when `show` could not show it: the boot stops on a damaged install.
    static Future<> shown();
    static void remove();
};

}  // namespace game
