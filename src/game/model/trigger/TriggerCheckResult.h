#pragma once

#include <memory>

#include "game/model/battler/BattlerFwd.h"

namespace game {

class Action;
struct Triggered;

/// The outcome of testing one trigger. Of a failure only `success` has a meaning.
class TriggerCheckResult {
public:
    bool success = false;
    const Triggered* triggered = nullptr;
    /// The holder of the trigger.
    BattlerPtr subject;
    /// Whom the trigger's relation and requirement found, if anybody.
    BattlerPtr matchBattler;
    int level = 0;

    /// Built once. Null only when the trigger names no behaviour, and such a trigger never succeeds.
    std::shared_ptr<Action> createAction();

private:
    std::shared_ptr<Action> _action;
};

}  // namespace game
