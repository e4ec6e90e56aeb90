#include "game/model/action/BattleLogic.h"

#include "game/model/Prelude.h"
#include "game/model/ability/SkillUseUtil.h"
#include "game/model/battler/Battler.h"
#include "game/model/behavior/SkillMagic.h"
#include "game/model/behavior/SkillWaza.h"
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

}  // namespace game
