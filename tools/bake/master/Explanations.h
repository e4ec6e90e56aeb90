#pragma once

#include "bake/master/SourceTable.h"

namespace game {
class SkillAbilityOther;
class SkillAbilityTriggered;
class SkillUse;
}  // namespace game

namespace bake {

/// Refuses the one-line explanation of a magic or technique that names a target, an element, a state, a factor or a
/// quirk that the skill does not have, or leaves out one that it has.
void checkActiveSkillText(const SourceTable::Row& row, const game::SkillUse& skill);

/// Refuses the explanation of a change of parameters that names other parameters, numbers or conditions than its row.
void checkParameterAbilityText(const SourceTable::Row& row);

/// Refuses the explanation of a tolerance that names other elements, states or numbers than its row.
void checkToleranceAbilityText(const SourceTable::Row& row);

/// Refuses the explanation of a triggered ability that names another moment, element, kind of action or HP bound.
void checkTriggeredAbilityText(const SourceTable::Row& row, const game::SkillAbilityTriggered& ability);

/// Refuses an explanation of a special effect whose "N倍" or "Nつ" is none of its values.
void checkOtherAbilityText(const SourceTable::Row& row, const game::SkillAbilityOther& ability);

}  // namespace bake
