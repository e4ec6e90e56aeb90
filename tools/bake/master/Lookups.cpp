/*
 * Pairs a word for error messages with a predicate that tells whether one cell names something the
 * game has. SourceTable::checkLookups() runs the predicates over table cells and puts the word
 * into "there is no ...". Predicates that go through $master() depend on the master data having
 * been parsed; the others call the game's lookups by name directly.
 */
#include "bake/master/Lookups.h"

#include <algorithm>

#include "game/model/ability/SkillAbility.h"
#include "game/model/battler/StateInfoHolder.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/effect/EffectHolder.h"
#include "game/model/master/MasterRow.h"
#include "game/model/party/BattlerRole.h"
#include "game/model/reward/Reward.h"
#include "game/model/stage/SubStageType.h"
#include "game/model/trigger/BattlerRelation.h"
#include "game/model/trigger/Timing.h"
#include "game/service/MasterService.h"
#include "orvel/util/StringUtil.h"

namespace bake::lookups {
namespace {

using game::$master;
using game::MasterCell;

// Taking find as a template argument makes each instance a plain function, which is what the
// pointer Lookup::knows can hold. The result of find must convert to bool, with false for an
// unknown name.
template <auto find>
bool isName(const MasterCell& cell) {
    return static_cast<bool>(find(cell.toText()));
}

/// The escort is in no list behind the door: it has a spot on the world map.
bool isStageTag(const MasterCell& cell) {
    return cell.toText() == "escort" || isName<game::SubStageTypeHolder::getTypeByTag>(cell);
}

// A dynamic_cast of null gives null, so an unknown id and a skill of the wrong kind both answer
// false.
template <class Kind>
bool isSkillOfKind(const MasterCell& cell) {
    return dynamic_cast<const Kind*>($master().getSkillById(cell.toInt())) != nullptr;
}

// The comparison turns down fractions: 3.5 is no stage, even if stage 3 exists.
bool isStageId(const MasterCell& cell) {
    return cell.toNumber() == cell.toInt() && $master().getStageById(cell.toInt());
}

// The list sits in a text column, so no integer conversion has checked its pieces before. "3,4,9"
// passes only if all three stages exist.
bool areStageIds(const MasterCell& cell) {
    return std::ranges::all_of(orvel::StringUtil::split(cell.toText(), ","), isStageId);
}

}  // namespace

const Lookup RANGE{"range", isName<game::rangeFromName>};
const Lookup BEHAVIOR_TYPE{"behaviour type", isName<game::behaviorTypeFromName>};
const Lookup BONUS_TYPE{"level bonus", isName<game::skillLevelBonusTypeFromName>};
const Lookup ATTRIBUTE{"attribute", isName<game::attributeByName>};
const Lookup STATE{"state", isName<game::StateInfoHolder::getByName>};
const Lookup EFFECT{"effect", isName<game::EffectHolder::get>};
const Lookup OTHER_TYPE{"special effect", isName<game::abilityOtherTypeByName>};
const Lookup TIMING{"timing", isName<game::timingByName>};
const Lookup RELATION{"relation", isName<game::battlerRelationByName>};
const Lookup ROLE{"role", isName<game::BattlerRole::getByName>};
const Lookup STAGE_TAG{"kind of sub-stage", isStageTag};
const Lookup REWARD{"reward", isName<game::Reward::parse>};

const Lookup ACTIVE_SKILL{"magic or technique", isSkillOfKind<game::SkillUse>};
const Lookup ABILITY{"ability", isSkillOfKind<game::SkillAbility>};
// Lambdas without captures convert to the function pointer that Lookup needs.
const Lookup SKILL_REF_NAME{"skill",
                            [](const MasterCell& cell) { return !!$master().getSkillByRefName(cell.toText()); }};
const Lookup BEHAVIOR{"behaviour", [](const MasterCell& cell) { return !!$master().getBehaviorById(cell.toInt()); }};
const Lookup ITEM{"item", [](const MasterCell& cell) { return !!$master().getItemInfoById(cell.toInt()); }};
const Lookup ENEMY{"enemy", [](const MasterCell& cell) { return !!$master().getEnemyById(cell.toInt()); }};
const Lookup STAGE{"stage", isStageId};
const Lookup STAGE_LIST{"list of stages", areStageIds};

}  // namespace bake::lookups
