/*
 * Builds the Japanese lines shown during a battle as plain strings, out of battlers, action
 * results and states. Nothing is kept between calls; only the escape line and the cheer line read
 * the current battle or situation besides their arguments. Lines about action targets go through
 * two local helpers, one for the names and one for the average amount, while lines about a plain
 * list of battlers use namesOf. Both name helpers read the first element, so the caller must not
 * pass an empty list.
 */
#include "game/scenes/battle/BattleMessages.h"

#include <fmt/format.h>

#include "game/model/action/DelayAction.h"
#include "game/model/battler/Battler.h"
#include "game/model/battler/StateInfo.h"
#include "game/model/behavior/SkillPose.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/flag/SituationUtil.h"
#include "game/model/party/MemberParty.h"
#include "game/model/util/DisplayStringUtil.h"
#include "game/service/BattleService.h"

namespace game {

namespace {

// Only the guard with this id gets the defending line; any other guard falls through to the later
// checks in useAction.
constexpr int PLAIN_GUARD_SKILL_ID = 11011;

std::string targetNamesOf(const std::vector<TargetResult>& results) {
    return messageNameOf(*results.front().targetBattler) + (results.size() > 1 ? "達" : "");
}

// The member pointer picks which amount is averaged. The division drops the fraction: 10 and 11
// give 21 / 2 = 10. std::ssize keeps it signed, since an unsigned size would turn a negative sum
// into a huge number.
std::int64_t averageOf(const std::vector<TargetResult>& results, int TargetResult::* amount) {
    std::int64_t sum = 0;
    for (const TargetResult& result : results) sum += result.*amount;
    return sum / std::ssize(results);
}

}  // namespace

std::string BattleMessages::namesOf(const BattlerList& battlers) {
    return getName(*battlers.front()) + (battlers.size() > 1 ? "達" : "");
}

// The first test that matches decides the line, so the order of the tests is part of the result.
std::optional<std::string> BattleMessages::useAction(const ActionResult& result) {
    const Action& action = *result.action;
    const std::string name = getName(*action.subject);
    if (action.isAttack()) return name + "の攻撃!!";
    if (const auto* delayed = dynamic_cast<const DelayAction*>(&action)) {
        // A delayed action without a skill to pronounce has no line, and the caller gets nullopt
        // rather than an empty string.
        if (!delayed->pronounceSkillUse) return std::nullopt;
        return name + "の" + delayed->pronounceSkillUse->name + "が発動!!";
    }
    if (action.isGuard() && action.behavior->getId() == PLAIN_GUARD_SKILL_ID) return name + "は防御している。";
    if (action.isAvoid()) return name + "は攻撃にそなえている。";
    if (action.isMagic() || action.isWaza()) return name + "の" + action.name() + "!!";
    // What none of the tests above has caught has to be a cheer; anything else throws instead of
    // showing a wrong line.
    if (!action.isPirukeSkill()) throw Error("illegal use text");
    return SituationUtil::existYurubeAndNoPiruke() ? "ゆるべぴるけが応援をはじめる。" : "ぺけろんが応援をはじめる。";
}

std::string BattleMessages::wait(const ActionResult& result) {
    return result.action->subject->displayName + "はようすを見ている。";
}

std::string BattleMessages::critical(const Battler& battler) {
    return battler.isMember() ? "インパクトアタック!!" : "キラーアタック!!";
}

std::string BattleMessages::pose(const Battler& battler, const SkillPose& stance) {
    return getName(battler) + (stance.isNoPose() ? "はかまえを戻した。" : "の" + stance.name + "！");
}

// A single target that took 0 gets the dodge line. With several, zeros stay in the average: 0 and
// 30 are reported as 平均15.
std::string BattleMessages::damage(const std::vector<TargetResult>& results) {
    if (results.size() == 1 && results.front().hpDamage == 0) return miss({results.front().targetBattler});
    return fmt::format("{}に{}{}のダメージ！", targetNamesOf(results), results.size() > 1 ? "平均" : "",
                       averageOf(results, &TargetResult::hpDamage));
}

std::string BattleMessages::heal(const std::vector<TargetResult>& results) {
    return fmt::format("{}のHPが{}回復。", targetNamesOf(results), averageOf(results, &TargetResult::hpHeal));
}

std::string BattleMessages::addSp(const std::vector<TargetResult>& results) {
    return fmt::format("{}のMPが{}回復。", targetNamesOf(results), averageOf(results, &TargetResult::addSp));
}

std::string BattleMessages::absorbHp(const ActionResult& result) {
    return fmt::format("{}のHPが{}回復。", result.action->subject->displayName, result.absorbHp);
}

std::string BattleMessages::absorbMp(const ActionResult& result) {
    return fmt::format("{}のMPが{}回復。", result.action->subject->displayName, result.absorbMp);
}

// The state words the rest of the sentence for the first battler only, even when the line names a
// group.
std::string BattleMessages::addState(const StateInfo& state, const BattlerList& battlers) {
    return namesOf(battlers) + state.getMessageWhenAdd(*battlers.front());
}

std::string BattleMessages::removeState(const BattlerList& battlers, const StateInfo& state) {
    return state.createLostMessage(namesOf(battlers));
}

std::string BattleMessages::removeStates(const StateInfo& state) {
    return state.displayText + "などの状態以上が治った。";
}

std::string BattleMessages::removeAllBadState(const BattlerList& battlers) {
    return namesOf(battlers) + "の状態異常がすべて治った。";
}

std::string BattleMessages::boost(std::string_view what, double rate) {
    return fmt::format("このバトルでの{}が{}倍になった。", what, DisplayStringUtil::realNumber(rate));
}

// With no active member the line has no subject, which also keeps namesOf from reading the front
// of an empty list.
std::string BattleMessages::startEscape() {
    const BattlerList runners = $battle().memberParty->activeBattlers();
    return (runners.empty() ? "" : namesOf(runners) + "は") + "逃げ出した。";
}

std::string BattleMessages::earnExp(double exp) {
    return "経験値を" + DisplayStringUtil::bigNumber(exp) + "獲得した。\n";
}

std::string BattleMessages::earnMasterPoint(int points) {
    return fmt::format("熟練度を{}獲得した。\n", points);
}

std::string BattleMessages::earnMoney(int money) {
    return fmt::format("{}{}を手に入れた。", money, MONEY_UNIT);
}

std::string BattleMessages::levelup2(int level) {
    return fmt::format("レベルが{}になった。\n", level);
}

std::string BattleMessages::maseter(const std::string& who, const std::string& what) {
    return who + "は" + what + "をマスターした！\n";
}

}  // namespace game
