#pragma once

#include <optional>
#include <string_view>

#include "game/model/battler/BattlerFwd.h"

namespace game {

class Action;
struct ActionResult;

/// How another battler stands to the holder of a trigger.
enum class BattlerRelation {
    FRIEND_AND_SELF,
    FRIEND_WITHOUT_SELF,
    SELF,
    OPPONENT,
    ACTION_SUBJECT,
    ACTION_TARGET,
    BEST_FRIEND,
};

std::optional<BattlerRelation> battlerRelationById(int id);
std::optional<BattlerRelation> battlerRelationByName(std::string_view name);

/// Only members and enemies have relations; the two that refer to an action never hold here.
bool matchByBattler(BattlerRelation relation, const Battler& holder, const Battler& other);
bool matchesByBattler(BattlerRelation relation, const Battler& holder, const BattlerList& others);

/// Whether a battler plays the given part in an action.
bool matchByAction(BattlerRelation relation, const Action& action, const Battler& battler);
bool matchesByAction(BattlerRelation relation, const Action& action, const BattlerList& battlers);
bool matchByActionResult(BattlerRelation relation, const ActionResult& result, const Battler& battler);
bool matchesByActionResult(BattlerRelation relation, const ActionResult& result, const BattlerList& battlers);

}  // namespace game
