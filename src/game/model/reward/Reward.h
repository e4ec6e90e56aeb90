#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/model/Prelude.h"

namespace game {

class UserData;

/// What a stage clear or a mission gives. It belongs to its master record, and may be applied many times.
class Reward {
public:
    virtual ~Reward() = default;

    /// Reads the stage table's notation: 「name」 a creature, 5@2 items, 20C crystals, 1000M gold, 3E an evolution,
    /// 2+5 a level bonus. Null for anything else.
    static std::shared_ptr<const Reward> parse(std::string_view notation);

    virtual std::string displayText() const = 0;
    virtual std::string explainText() const = 0;
    /// Does not save.
    virtual void apply(UserData& record) const = 0;
};

using RewardPtr = std::shared_ptr<const Reward>;

}  // namespace game
