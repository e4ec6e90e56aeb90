#pragma once

#include "platform/core/Runtime.h"

namespace game {

/// The developers' runner of battles between set parties.
class BattleTest {
public:
    /// Set at start-up by the launch argument "battle_test".
    static bool& isTesting() { return platform::single<BattleTest>()._isTesting; }

private:
    bool _isTesting = false;
};

}  // namespace game
