/*
 * Holds what techniques and magics share: the reading of their common columns and the base check
 * for use. The parse methods of SkillWaza and SkillMagic call readSkillUseColumns first and then
 * read their own columns. SkillMagic ends its check with the one here, while SkillWaza decides by
 * HP alone.
 */
#include "game/model/behavior/SkillUse.h"

#include <fmt/format.h>

#include "game/model/battler/Battler.h"
#include "game/model/flag/Progress.h"
#include "game/model/master/MasterRow.h"
#include "game/model/stage/Stage.h"

namespace game {

CheckSkillUsableResult SkillUse::checkEnableUsable(const Battler& battler) const {
    // Only members are held to the stage's rule; for other battlers the stage stays null and
    // nothing is restricted.
    const Stage* stage = battler.isMember() ? Progress::stageInPlay() : nullptr;
    if (stage && stage->restrictHeal && behaviorType == BehaviorType::HEAL)
        return CheckSkillUsableResult::RESTRICT_HEAL;
    return CheckSkillUsableResult::SUCCESS;
}

void SkillUse::readSkillUseColumns(const MasterRow& row) {
    readSkillColumns(row);
    target = TargetDefinition::parse(row, "target:");
    behaviorType = behaviorTypeFromName(row["behaviorType"].toText());
    attribute = attributeByName(row["attribute"].toText());
    state = StateInfoHolder::getByName(row["state"].toText());
    selfState = StateInfoHolder::getByName(row["selfState"].toText());
    row.read("displayMessage", displayMessage);
    row.read("effectId", effectId);
    row.read("correctSpeed", correctSpeed);
    row.read("stateEffectiveTurn", stateEffectiveTurn);
    row.read("stateChangeRate", stateChangeRate);
    row.read("selfStateEffectiveTurn", selfStateEffectiveTurn);
    row.read("selfStateChangeRate", selfStateChangeRate);
    row.read("noMove", noMove);
    row.read("noNumber", noNumber);
    row.read("pronounceRefName", pronounceRefName);
    row.read("absorbHp", absorbHp);
    row.read("absorbMp", absorbMp);
    for (int number = 1; number <= MAX_LEVEL_BONUSES; ++number) {
        const auto bonus = SkillLevelBonus::parse(row, fmt::format("lb{}:", number));
        // Bonuses must be numbered without a gap, as the first empty one ends the list: lb1 to lb3
        // filled and lb4 empty give a maximum level of 4.
        if (!bonus) break;
        levelBonus.push_back(*bonus);
    }
}

}  // namespace game
