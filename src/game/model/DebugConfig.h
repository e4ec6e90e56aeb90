#pragma once

#include <string_view>

#include "game/model/Prelude.h"
#include "platform/core/Runtime.h"

namespace game {

/// The developer switches, all off in the shipped game.
struct DebugConfig {
    /// Adds menu entries for gold, crystals, balls, experience and the enemy switch.
    static constexpr bool RAPID_PLAY = false;
    static constexpr int HIGH_SPEED = 8;

    static DebugConfig& current() { return single<DebugConfig>(); }

    /// By the switch's name, as `--debug NAME` gives it. An unknown name throws.
    void turnOn(std::string_view name);

    /// Developer buttons and menus, the fourfold battle speed, the font check of names.
    bool development = false;
    /// Reward videos count as watched without being played.
    bool skipAdMovie = false;
    /// A countdown plays in place of a reward video.
    bool dummyAdMovie = false;
    bool showDebugButton = false;
    /// Field maps place no enemy battles.
    bool ignoreBattleEvent = false;
    /// Battles and field maps run at HIGH_SPEED.
    bool highSpeed = false;
    /// Together with `development`, the boot goes past the title screen.
    bool skipTitle = false;
};

}  // namespace game
