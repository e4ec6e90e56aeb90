/*
 * Reads the conditions of a trigger from prefixed columns of a master row and tests them against
 * an action, its result or a single battler. Within a requirement the parts are joined by "and",
 * so the first one that fails decides. Testing a result checks the targets and then reuses the
 * test of its action.
 */
#include "game/model/trigger/Requirements.h"

#include "game/model/action/ActionResult.h"
#include "game/model/battler/Battler.h"
#include "game/model/master/MasterRow.h"

namespace game {

namespace {

/// A maximum of 0 gives no percentage, which lies within no bounds.
bool isPercentWithin(int value, int maximum, int least, int most) {
    if (maximum == 0) return false;
    // The real factor keeps the fraction: 1 of 3 is 33.3 percent, which an upper bound of 33
    // refuses.
    const double percent = value * 100.0 / maximum;
    return least <= percent && percent <= most;
}

}  // namespace

ActionRequirement ActionRequirement::parse(const MasterRow& row, std::string_view prefix) {
    const MasterRow columns = row.withPrefix(prefix);
    return {
        .subject = battlerRelationByName(columns["subject"].toText()),
        .target = battlerRelationByName(columns["target"].toText()),
        .attribute = attributeByName(columns["attribute"].toText()),
        .behaviorType = behaviorTypeFromName(columns["behaviorType"].toText()),
        .isMagic = columns["isMagic"].toBool(),
    };
}

bool ActionRequirement::matchByAction(const Action& action, const Battler& holder) const {
    // The relation is seen from the holder of the trigger, not from the acting battler.
    if (subject && !matchByBattler(*subject, holder, *action.subject)) return false;
    if (behaviorType && !action.isOfType(*behaviorType)) return false;
    if (attribute && action.behavior->getAttribute() != attribute) return false;
    // A false `isMagic` accepts magic and other actions alike; it does not demand a non-magic one.
    return !isMagic || action.isMagic();
}

bool ActionRequirement::matchByResult(const ActionResult& result, const Battler& holder) const {
    // One fitting target is enough; a result without targets fails as soon as `target` is set.
    if (target && !matchesByBattler(*target, holder, result.targets())) return false;
    return matchByAction(*result.action, holder);
}

std::optional<BattlerRequirement> BattlerRequirement::parse(const MasterRow& row, std::string_view prefix) {
    const MasterRow columns = row.withPrefix(prefix);
    const BattlerRequirement requirement{
        .hpMoreThan = columns["hpMoreThan"].toInt(),
        .hpLessThan = columns["hpLessThan"].toInt(),
        .spMoreThan = columns["spMoreThan"].toInt(),
        .spLessThan = columns["spLessThan"].toInt(),
        .state = StateInfoHolder::getByName(columns["state"].toText()),
    };
    // Once one part is set, the others apply as they stand: sp bounds of 0 and 0 then accept only
    // 0 percent.
    if (requirement == BattlerRequirement{}) return std::nullopt;
    return requirement;
}

bool BattlerRequirement::match(const Battler& battler) const {
    // A dead battler never matches, whatever the bounds.
    return battler.isAlive() && isPercentWithin(battler.hp, battler.parameter().maxHp, hpMoreThan, hpLessThan) &&
           isPercentWithin(battler.sp, battler.parameter().maxSp, spMoreThan, spLessThan) &&
           (!state || battler.hasState(state));
}

}  // namespace game
