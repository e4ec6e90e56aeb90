#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/model/trigger/Requirements.h"
#include "game/model/trigger/Timing.h"

namespace game {

/// The settings of an ability or state that makes its holder act on its own.
struct Triggered {
    /// As a rate or a limit: take the entry of `values` for the holder's level.
    static constexpr int BY_LEVEL = -1;

    /// 0 is the plain attack.
    int behaviorId = 0;
    std::optional<Timing> timingRequirement;
    std::optional<ActionRequirement> actionRequirement;
    /// Percent, or BY_LEVEL.
    double rate = 0;
    std::string displayMessage;
    std::optional<BattlerRelation> battlerRequirementTarget;
    std::optional<BattlerRequirement> battlerRequirement;
    /// Level 1 first.
    std::vector<double> values;
    bool isNeedSubjectActive = false;
    bool triggeredWhenConfuse = false;

    virtual ~Triggered() = default;

    /// The name shown when it fires.
    virtual const std::string& displayName() const = 0;
    /// NaN for a level beyond the list.
    double getValueByLevel(int level) const;
};

}  // namespace game
