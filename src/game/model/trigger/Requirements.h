#pragma once

#include <optional>
#include <string_view>

#include "game/model/battler/Attribute.h"
#include "game/model/behavior/BehaviorType.h"
#include "game/model/trigger/BattlerRelation.h"

namespace game {

class MasterRow;
struct StateInfo;

/// What a trigger asks of the action at hand. An unset part asks nothing.
struct ActionRequirement {
    std::optional<BattlerRelation> subject;
    std::optional<BattlerRelation> target;
    std::optional<Attribute> attribute;
    std::optional<BehaviorType> behaviorType;
    bool isMagic = false;

    static ActionRequirement parse(const MasterRow& row, std::string_view prefix);

    /// An action has no targets yet, so `target` is not tested.
    bool matchByAction(const Action& action, const Battler& holder) const;
    bool matchByResult(const ActionResult& result, const Battler& holder) const;
};

/// What an ability asks of one battler. The bounds are percentages of the effective maxima, both ends included.
struct BattlerRequirement {
    int hpMoreThan = 0;
    int hpLessThan = 0;
    int spMoreThan = 0;
    int spLessThan = 0;
    const StateInfo* state = nullptr;

    /// Nothing when all four bounds are 0 and no state is named.
    static std::optional<BattlerRequirement> parse(const MasterRow& row, std::string_view prefix);

    bool match(const Battler& battler) const;

    bool operator==(const BattlerRequirement&) const = default;
};

}  // namespace game
