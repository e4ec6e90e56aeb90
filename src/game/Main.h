#pragma once

#include <future>
#include <string>

#include "platform/display/texture/Texture.h"

namespace game {

/// Where the game looks for its server when it is given none. The host answers there before it calls `launch`.
std::string embeddedServerUrl();

/// Starts the game in the current run: its services, the framework with the boot scene, and the crash reporter.
void launch();
/// The same, with the splash screen that `decodeSplash` began to decode.
void launchWithSplash(std::future<platform::TexturePtr> splash);
/// Needs no run: a host calls it before it opens its window, which takes longer than the decoding.
std::future<platform::TexturePtr> decodeSplash();

}  // namespace game
