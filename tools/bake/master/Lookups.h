#pragma once

#include "bake/master/Schema.h"

/// What the cells of master tables can name. Each asks the game's own lookup.
namespace bake::lookups {

extern const Lookup RANGE, BEHAVIOR_TYPE, BONUS_TYPE, ATTRIBUTE, STATE, EFFECT, OTHER_TYPE, TIMING, RELATION, ROLE;
extern const Lookup ACTIVE_SKILL, ABILITY, SKILL_REF_NAME, BEHAVIOR, ITEM, ENEMY, STAGE, STAGE_LIST, STAGE_TAG, REWARD;

}  // namespace bake::lookups
