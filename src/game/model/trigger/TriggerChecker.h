#pragma once

#include <optional>
#include <vector>

#include "game/model/ability/LearnedSkill.h"
#include "game/model/battler/BattlerFwd.h"
#include "game/model/battler/State.h"
#include "game/model/trigger/ActionOrResult.h"
#include "game/model/trigger/Timing.h"
#include "game/model/trigger/TriggerCheckResult.h"

namespace game {

/// Offers one moment of the battle to every trigger on the field. Call check() while hasUnchekedItems().
class TriggerChecker {
public:
    TriggerChecker(ActionOrResult actionOrResult, Timing timing);

    bool hasUnchekedItems() const;
    /// Tests pending triggers until one fires: abilities before states, the last front enemy's first and the first
    /// member's last. Gives a failure when none fires, and nothing when none was pending.
    std::optional<TriggerCheckResult> check();

private:
    struct AbilityAndBattler {
        LearnedAbility ability;
        BattlerPtr battler;
    };
    struct StateAndBattler {
        State state;
        BattlerPtr battler;
    };

    void collect(const BattlerPtr& battler);
    TriggerCheckResult checkNext();

    ActionOrResult _actionOrResult;
    Timing _timing;
    std::vector<AbilityAndBattler> _uncheckedLearnedAbilities;
    std::vector<StateAndBattler> _uncheckedStates;
};

}  // namespace game
