#pragma once

namespace game {

/// Starts the game in the current run: its services, the framework with the boot scene, and the crash reporter.
void launch();

}  // namespace game
