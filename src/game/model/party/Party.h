#pragma once

#include <set>

#include "game/model/battler/BattlerFwd.h"

namespace game {

struct StateInfo;

/// One side of a battle. The fallen stay in the list until the battle ends.
class Party {
public:
    /// Changed only through the party's own operations.
    BattlerList battlers;

    Party() = default;
    Party(const Party&) = delete;
    Party& operator=(const Party&) = delete;
    /// Clears the actions of everybody who took part, since actions and battlers refer to each other.
    virtual ~Party();

    virtual void initializeBeforeBattle();
    virtual void prepareForSelectAction();
    void refreshParameters();

    BattlerList aliveBattlers() const;
    BattlerList deadBattlers() const;
    virtual BattlerList activeBattlers() const;

    bool hasState(const StateInfo* info) const;
    /// Somebody alive has less than this percentage of their HP.
    bool hasPinchiBattler(int percent) const;
    /// Everybody alive has at least two thirds of their HP.
    bool notNeedHeal() const;

protected:
    void append(BattlerPtr battler);
    /// Notes a battler who takes part from outside the list.
    void enlist(BattlerPtr battler);

private:
    std::set<BattlerPtr> _enlisted;
};

}  // namespace game
