#pragma once

#include "game/model/event/Script.h"

namespace game {

/// The jellyfish's talk, the first time that the player lacks the stamina for a stage.
struct ShortOfStaminaScript {
    ShortOfStaminaScript() = delete;

    static Script createScripts();
};

}  // namespace game
