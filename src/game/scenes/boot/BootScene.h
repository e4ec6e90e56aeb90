#pragma once

#include <functional>

#include "game/scenes/boot/DeveloperLaunch.h"
#include "orvel/core/scene/Scene.h"

namespace game {

/// The root scene. It loads what every screen needs in three steps, and hands over to the routing.
class BootScene : public Scene {
public:
    /// What a developer, or a script that plays the game, may set before the boot has ended.
    struct Hooks {
        /// Changes the record that has just been read, before any screen has seen it.
        std::function<void()> editData;
        /// Shows a hint page in place of the game; once that is closed, the texts of all pages are checked.
        std::function<Future<>()> CHECK_HINT_CONTENT;
    };

    static Hooks& hooks();

    BootScene();

private:
    using Step = Future<> (BootScene::*)();

    /// Runs the step on the next frame. When it fails, the player is told, and the app ends.
    void schedule(Step step);
    Future<> updateInitialize1();
    Future<> updateInitialize2();
    Future<> updateInitialize3();
    Future<> warmNativeTextField();
    Future<> warmLayers();
    Future<> warmStageText();
    Future<> handOver(DeveloperLaunch launch);
};

}  // namespace game
