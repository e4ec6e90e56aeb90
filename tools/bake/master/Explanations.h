#pragma once

#include "bake/master/SourceTable.h"

namespace game {
class SkillUse;
}

namespace bake {

/// Refuses the one-line explanation of a magic or technique that names a target, an element, a state, a factor or a
/// quirk that the skill does not have, or leaves out one that it has.
void checkActiveSkillText(const SourceTable::Row& row, const game::SkillUse& skill);

/// Refuses the explanation of a change of parameters that names other parameters, numbers or conditions than its row.
void checkParameterAbilityText(const SourceTable::Row& row);

/// Refuses the explanation of a tolerance that names other elements, states or numbers than its row.
void checkToleranceAbilityText(const SourceTable::Row& row);

}  // namespace bake
