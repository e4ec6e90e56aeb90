/*
 * Reads a magic from its row and decides whether a battler can cast it now. The checks go from the
 * stage's ban to silence, SP and a pending cast, then on to SkillUse for the ban on healing; the
 * first that fails gives the result.
 */
#include "game/model/behavior/SkillMagic.h"

#include <algorithm>

#include "game/model/action/BattleLogic.h"
#include "game/model/battler/Battler.h"
#include "game/model/flag/Progress.h"
#include "game/model/master/MasterRow.h"
#include "game/model/stage/Stage.h"
#include "game/service/BattleService.h"

namespace game {
namespace {

bool isStillPronouncing(const Battler& battler, const SkillMagic& magic) {
    return std::ranges::any_of($battle().delayActions, [&](const auto& pending) {
        // Both the caster and the skill id must match, so the same magic pending for another
        // battler does not block this one.
        return pending->callBattler.get() == &battler && pending->pronounceSkillUse &&
               pending->pronounceSkillUse->id == magic.id;
    });
}

}  // namespace

std::unique_ptr<SkillMagic> SkillMagic::parse(const MasterRow& row) {
    auto magic = std::make_unique<SkillMagic>();
    magic->readSkillUseColumns(row);
    row.read("consumeSp", magic->consumeSp);
    row.read("mainValue", magic->mainValue);
    row.read("needMagicalAttack", magic->needMagicalAttack);
    return magic;
}

CheckSkillUsableResult SkillMagic::checkEnableUsable(const Battler& battler) const {
    const Stage* stage = battler.isMember() ? Progress::stageInPlay() : nullptr;
    if (stage && stage->restrictMagic) return CheckSkillUsableResult::RESTRICT_MAGIC;
    if (battler.isSlient()) return CheckSkillUsableResult::SILENT;
    // SP equal to the cost is enough: 10 SP pay for a cost of 10.
    if (battler.sp < BattleLogic::getConsumeMp(*this, battler)) return CheckSkillUsableResult::SHORT_OF_MP;
    if (isStillPronouncing(battler, *this)) return CheckSkillUsableResult::ALREADY_USED;
    return SkillUse::checkEnableUsable(battler);
}

}  // namespace game
