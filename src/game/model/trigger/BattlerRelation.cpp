/*
 * Decides whether battlers stand in a given relation to a trigger's holder or play a given part in
 * an action. Relations between battlers go through `matchByBattler`, while the subject and the
 * targets of an action are found by the action and result variants. The `matches` forms ask
 * whether at least one battler of a list fits, so an empty list never does.
 */
#include "game/model/trigger/BattlerRelation.h"

#include <algorithm>

#include "game/model/action/ActionResult.h"
#include "game/model/enemy/Enemy.h"
#include "game/model/master/EnumNames.h"

namespace game {

namespace {

// Follows the order of the enumerators in BattlerRelation; both lookups below use it.
constexpr std::string_view RELATION_NAMES[] = {
    "FRIEND_AND_SELF", "FRIEND_WITHOUT_SELF", "SELF", "OPPONENT", "ACTION_SUBJECT", "ACTION_TARGET", "BEST_FRIEND",
};

// The relation runs one way: only the holder's info is asked for a friend, and the other need not
// name the holder. A friend id of 0 or less means no best friend. The casts rely on the two
// isEnemy tests before them.
bool isBestFriend(const Battler& holder, const Battler& other) {
    if (!holder.isEnemy() || !other.isEnemy()) return false;
    const int friendId = static_cast<const Enemy&>(holder).info()->bestFriend;
    return friendId > 0 && static_cast<const Enemy&>(other).info()->hasId(friendId);
}

}  // namespace

std::optional<BattlerRelation> battlerRelationById(int id) {
    return enumById<BattlerRelation>(RELATION_NAMES, id);
}

std::optional<BattlerRelation> battlerRelationByName(std::string_view name) {
    return enumByName<BattlerRelation>(RELATION_NAMES, name);
}

bool matchByBattler(BattlerRelation relation, const Battler& holder, const Battler& other) {
    // The tests below treat a holder that is no member as an enemy, so any other kind has to leave
    // here.
    if (!holder.isMember() && !holder.isEnemy()) return false;
    const bool isSelf = &holder == &other;
    const bool isFriend = holder.isMember() ? other.isMember() : other.isEnemy();
    switch (relation) {
        case BattlerRelation::FRIEND_AND_SELF: return isFriend;
        case BattlerRelation::FRIEND_WITHOUT_SELF: return isFriend && !isSelf;
        case BattlerRelation::SELF: return isSelf;
        case BattlerRelation::OPPONENT: return holder.isMember() ? other.isEnemy() : other.isMember();
        case BattlerRelation::BEST_FRIEND: return isBestFriend(holder, other);
        default: return false;
    }
}

bool matchesByBattler(BattlerRelation relation, const Battler& holder, const BattlerList& others) {
    return std::ranges::any_of(others, [&](const auto& other) { return matchByBattler(relation, holder, *other); });
}

// Battlers are compared by address, so two alike are still different ones. ACTION_TARGET fails
// here, since only a result can tell the targets.
bool matchByAction(BattlerRelation relation, const Action& action, const Battler& battler) {
    return relation == BattlerRelation::ACTION_SUBJECT && action.subject.get() == &battler;
}

bool matchesByAction(BattlerRelation relation, const Action& action, const BattlerList& battlers) {
    return std::ranges::any_of(battlers,
                               [&](const auto& battler) { return matchByAction(relation, action, *battler); });
}

bool matchByActionResult(BattlerRelation relation, const ActionResult& result, const Battler& battler) {
    // Relations other than the two parts of an action fall through to `matchByAction`, which
    // refuses them.
    if (relation != BattlerRelation::ACTION_TARGET) return matchByAction(relation, *result.action, battler);
    return std::ranges::any_of(result.targets(), [&](const auto& target) { return target.get() == &battler; });
}

bool matchesByActionResult(BattlerRelation relation, const ActionResult& result, const BattlerList& battlers) {
    return std::ranges::any_of(battlers,
                               [&](const auto& battler) { return matchByActionResult(relation, result, *battler); });
}

}  // namespace game
