#pragma once

#include "game/scenes/SceneData.h"
#include "orvel/async/Future.h"

namespace game {

/// What the launch arguments ask for: "FILE STAGE_ID" tests a map, and "battle_test" opens the battle runner.
struct DeveloperLaunch {
    /// Waits for the arguments. A map test announces itself with a toast.
    static Future<DeveloperLaunch> getTestEvent();

    bool isTest() const;
    /// Fills the party, and opens the test in place of the game.
    Future<> start() const;

    std::optional<MapSceneData> testEvent;
};

}  // namespace game
