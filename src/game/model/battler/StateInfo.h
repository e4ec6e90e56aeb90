#pragma once

#include <cstdint>
#include <string>

#include "game/model/battler/StateId.h"
#include "game/model/trigger/Triggered.h"

namespace game {

class Battler;

/// One kind of battle state. The kinds live in StateInfoHolder and are compared by address.
struct StateInfo {
    int id = 0;
    int maxLevel = 1;
    std::string displayText;
    bool needShowMessageWhenLost = true;
    /// 0xRRGGBB in which a battler blinks when it gets the state.
    std::uint32_t color = 0;
    /// These follow the battler's name; a state that is added silently leaves them empty.
    std::string addMessageForMember;
    std::string addMessageForEnemy;
    std::string explain;

    bool isBad() const { return id <= StateId::TIRED; }
    bool needShowMessageWhenAdd() const { return !addMessageForMember.empty(); }
    const std::string& getMessageWhenAdd(const Battler& battler) const;
    std::string createLostMessage(const std::string& name) const;
    /// Null unless the state makes its holder act on its own.
    const Triggered* asTriggered() const;
};

/// A state that makes its holder act on its own.
struct StateInfoTriggered : StateInfo, Triggered {
    explicit StateInfoTriggered(StateInfo info) : StateInfo(std::move(info)) {}

    const std::string& displayName() const override { return displayText; }
};

}  // namespace game
