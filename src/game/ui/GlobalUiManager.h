#pragma once

namespace game {

/// Shows the tab bar, the header and the menu background as each scene declares that it wants them.
struct GlobalUiManager {
    GlobalUiManager() = delete;

    /// Once, when the save has been read and before the first game scene is active.
    static void initialize();
    /// What the current scene declares; false for a developer's scene.
    static bool sceneWantsHeader();
};

}  // namespace game
