/*
 * Reads a technique from its row and checks whether its user can pay the HP cost.
 */
#include "game/model/behavior/SkillWaza.h"

#include "game/model/action/BattleLogic.h"
#include "game/model/battler/Battler.h"
#include "game/model/master/MasterRow.h"

namespace game {

std::unique_ptr<SkillWaza> SkillWaza::parse(const MasterRow& row) {
    auto waza = std::make_unique<SkillWaza>();
    waza->readSkillUseColumns(row);
    row.read("attackCorrect", waza->attackCorrect);
    row.read("consumeHpRate", waza->consumeHpRate);
    row.read("correctHit", waza->correctHit);
    row.read("correctImpact", waza->correctImpact);
    return waza;
}

CheckSkillUsableResult SkillWaza::checkEnableUsable(const Battler& battler) const {
    // Strictly greater, so that paying never brings the user to 0: with a cost of 30, 31 HP will
    // do and 30 will not.
    const bool survivesTheCost = battler.hp > BattleLogic::getConsumeHp(*this, battler);
    return survivesTheCost ? CheckSkillUsableResult::SUCCESS : CheckSkillUsableResult::SHORT_OF_HP;
}

}  // namespace game
