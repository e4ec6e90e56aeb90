#include "game/model/action/BattleLogic.h"

#include "game/model/Prelude.h"
#include "game/model/ability/SkillUseUtil.h"
#include "game/model/battler/Battler.h"
#include "game/model/behavior/SkillMagic.h"
#include "game/model/behavior/SkillWaza.h"
#include "game/model/party/EnemyParty.h"
#include "game/model/party/MemberParty.h"
#include "game/service/BattleService.h"
#include "platform/core/Numbers.h"

namespace game {
namespace {

/// The value of the battler's first ability of the kind; 1 without one.
double factorOf(const Battler& battler, AbilityOtherType type) {
    const LearnedAbility* ability = battler.getAbilityOther(type);
    return ability ? ability->otherTypeValue() : 1;
}

}  // namespace

int BattleLogic::getConsumeHp(const SkillWaza& waza, const Battler& battler, std::optional<int> level) {
    const double cutRate = SkillUseUtil::getLevelBonusSum(&waza, level.value_or(battler.getSkillLevel(&waza)),
                                                          SkillLevelBonusType::CONSUME_VALUE_DIVEDE);
    const double cost = battler.parameter().maxHp * (waza.consumeHpRate - cutRate);
    return toInt32(cost * factorOf(battler, AbilityOtherType::HP_COST_CUT));
}

int BattleLogic::getConsumeMp(const SkillMagic& magic, const Battler& battler, std::optional<int> level) {
    const double cut = SkillUseUtil::getLevelBonusSum(&magic, level.value_or(battler.getSkillLevel(&magic)),
                                                      SkillLevelBonusType::CONSUME_VALUE_SUB);
    return toInt32(roundHalfUp((magic.consumeSp - cut) * factorOf(battler, AbilityOtherType::SP_COST_CUT)));
}

double BattleLogic::calculateCandidateWeightHosei(const Behavior& behavior) {
    const Party& members = *$battle().memberParty;
    const Party& enemies = *$battle().enemyParty;
    const auto* skill = dynamic_cast<const SkillUse*>(&behavior);
    if (skill && skill->behaviorType == BehaviorType::ADD_STATE) {
        const bool alreadyHeld = (skill->target.forOpponent ? members : enemies).hasState(skill->state);
        return alreadyHeld ? 0.05 : 1;
    }
    return behavior.getBehaviorType() == BehaviorType::HEAL && enemies.hasPinchiBattler(30) ? 3 : 1;
}

}  // namespace game
