/*
 * Casts healing magic: the test compares the caster's MP with the cost and looks for a target that
 * needs healing, and the casting then spends the MP and heals each target. useMagic() runs the
 * test itself.
 */
#include "game/service/item/UseHealMagicHelper.h"

#include "game/model/action/BattleLogic.h"
#include "game/model/behavior/SkillMagic.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/StageState.h"

namespace game {

Result UseHealMagicHelper::testUse(const Member& caster, const std::optional<MemberList>& targets,
                                   const SkillMagic& magic) {
    const int cost = BattleLogic::getConsumeMp(magic, caster);
    if (caster.sp < cost) return Result("MPがたりません", cost);
    if (!targets) return Result::OK;
    // An empty list counts as full and is refused, unlike an unset one, which has already passed
    // above.
    if (std::ranges::all_of(*targets, [](const MemberPtr& target) { return target->hp >= target->parameter().maxHp; }))
        return Result("HPが減っていないので、\n使う必要がありません。");
    // One conscious target is enough here, whereas an item is refused if any member has fainted.
    if (std::ranges::none_of(*targets, &Member::isAlive)) return Result("気絶しているメンバーには使えません。");
    return Result::OK;
}

Result UseHealMagicHelper::useMagic(Member& caster, const std::optional<MemberList>& targets, const SkillMagic& magic) {
    if (Result result = testUse(caster, targets, magic); !result.isOk()) return result;

    caster.addSp(-BattleLogic::getConsumeMp(magic, caster));
    // The amount is worked out anew for each target, after the MP has been spent.
    for (const MemberPtr& target : targets.value_or(MemberList{}))
        target->heal(BattleLogic::calculateMagicHealValue(caster, caster.getMainValue(&magic), false));
    if (const auto& state = UserData::current().currentStageState) state->useHeal = state->useMagic = true;
    return Result::OK;
}

}  // namespace game
