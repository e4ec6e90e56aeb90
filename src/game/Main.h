#pragma once

#include <string>

namespace game {

/// Where the game looks for its server when it is given none. The host answers there before it calls `launch`.
std::string embeddedServerUrl();

/// Starts the game in the current run: its services, the framework with the boot scene, and the crash reporter.
void launch();

}  // namespace game
