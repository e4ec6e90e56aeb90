#pragma once

#include <optional>
#include <string>

#include "game/model/battler/Attribute.h"
#include "game/model/behavior/BehaviorType.h"
#include "game/model/behavior/TargetDefinition.h"

namespace game {

/// Anything that a battler can do on its turn: attack, use a skill or an item, wait, flee.
class Behavior {
public:
    virtual ~Behavior() = default;

    virtual int getId() const = 0;
    virtual const std::string& getName() const = 0;
    virtual std::optional<BehaviorType> getBehaviorType() const = 0;
    virtual const TargetDefinition& getTargetDefinition() const = 0;
    /// The line shown on use, which may hold "$target" and "$subject"; empty for no line.
    virtual const std::string& getDisplayMessage() const = 0;
    /// Empty for no visual effect.
    virtual const std::string& getEffectId() const = 0;
    virtual std::optional<Attribute> getAttribute() const = 0;
    virtual const std::string& getExplain() const = 0;

protected:
    static inline const std::string NO_TEXT;
};

}  // namespace game
