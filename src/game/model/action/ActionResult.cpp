/*
 * Holds the outcome of one action, entry by entry, and answers questions about it for display and
 * follow-up. Most queries filter or fold targetResults through the small helpers at the top, which
 * take a field of TargetResult, or a predicate, as the thing to test or collect. merge joins a
 * further outcome into the record; keepOnlyHits strips the misses after setting the full list
 * aside. From then on targets, missTargets and the plural in targetName read the full list, while
 * the other target queries read what is left.
 */
#include "game/model/action/ActionResult.h"

#include <algorithm>
#include <functional>
#include <set>

#include "game/model/Prelude.h"
#include "game/model/action/MessageName.h"
#include "game/model/battler/Battler.h"
#include "orvel/util/StringUtil.h"

namespace game {
namespace {

using Entries = std::vector<TargetResult>;

// Goes through std::invoke, so the condition may be a data member as well as a lambda. A bool, an
// optional or a pointer all work, the last two counting as true when set. Order and duplicates of
// the entries are kept.
BattlerList battlersWhere(const Entries& entries, auto condition) {
    BattlerList battlers;
    for (const TargetResult& entry : entries) {
        if (std::invoke(condition, entry)) battlers.push_back(entry.targetBattler);
    }
    return battlers;
}

// Yields one number per entry, misses included, so the indexes run parallel to targetResults.
std::vector<int> amountsOf(const Entries& entries, int TargetResult::* amount) {
    std::vector<int> amounts;
    for (const TargetResult& entry : entries) amounts.push_back(entry.*amount);
    return amounts;
}

// Both tests must hold for the same entry: an amount noted on a miss does not count.
bool anyHitWith(const Entries& entries, int TargetResult::* amount) {
    return std::ranges::any_of(entries, [&](const TargetResult& entry) { return entry.isHit && entry.*amount > 0; });
}

const StateInfo* firstStateInfo(const Entries& entries, std::optional<State> TargetResult::* state) {
    for (const TargetResult& entry : entries) {
        if (entry.*state) return (entry.*state)->info;
    }
    return nullptr;
}

// Compares the pointers, so a battler hit three times counts once, while two battlers with equal
// names count as two.
int countDistinct(const BattlerList& battlers) {
    return static_cast<int>(std::set(battlers.begin(), battlers.end()).size());
}

}  // namespace

void ActionResult::merge(const ActionResult& other) {
    isCritical |= other.isCritical;
    containsMiss |= other.containsMiss;
    consumedHp += other.consumedHp;
    consumedSp += other.consumedSp;
    absorbHp += other.absorbHp;
    for (const TargetResult& entry : other.targetResults) {
        // The search also sees entries appended earlier in this loop. If the other result holds
        // the same new battler twice, the first entry is appended and the second is merged into
        // it.
        const auto own = std::ranges::find(targetResults, entry.targetBattler, &TargetResult::targetBattler);
        if (own == targetResults.end()) {
            targetResults.push_back(entry);
        } else {
            own->merge(entry);
        }
    }
    // The first state wins; a later one never replaces it.
    if (!addSelfState) addSelfState = other.addSelfState;
}

void ActionResult::keepOnlyHits() {
    // The copy is taken on the first call only, since a second call would see a list already
    // without misses. Entries merged after this point do not reach the copy, so merge first.
    if (!_withMisses) _withMisses = targetResults;
    std::erase_if(targetResults, std::not_fn(&TargetResult::isHit));
}

BattlerList ActionResult::targets() const {
    // The pointer itself is the condition, so every entry with a battler passes.
    return battlersWhere(_withMisses ? *_withMisses : targetResults, &TargetResult::targetBattler);
}

BattlerList ActionResult::hitTargets() const {
    return battlersWhere(targetResults, &TargetResult::isHit);
}

BattlerList ActionResult::missTargets() const {
    return battlersWhere(_withMisses ? *_withMisses : targetResults, std::not_fn(&TargetResult::isHit));
}

BattlerList ActionResult::reviveTargets() const {
    return battlersWhere(targetResults, &TargetResult::isRevive);
}

BattlerList ActionResult::hitAndReviveTargets() const {
    BattlerList battlers = hitTargets();
    // The hit come first and the revived after them, not in the order of the entries.
    std::ranges::copy(reviveTargets(), std::back_inserter(battlers));
    return battlers;
}

BattlerList ActionResult::addedStateTargets() const {
    return battlersWhere(targetResults, &TargetResult::addStates);
}

BattlerList ActionResult::removedStateTargets() const {
    return battlersWhere(targetResults, &TargetResult::removeState);
}

std::vector<int> ActionResult::targetResultHeal() const {
    return amountsOf(targetResults, &TargetResult::hpHeal);
}

std::vector<int> ActionResult::targetResultAddSp() const {
    return amountsOf(targetResults, &TargetResult::addSp);
}

bool ActionResult::isTargetMember() const {
    return !targetResults.empty() && targetResults.front().targetBattler->isMember();
}

bool ActionResult::isTargetEnemy() const {
    return !targetResults.empty() && targetResults.front().targetBattler->isEnemy();
}

bool ActionResult::containsMemberInHitTargets() const {
    return std::ranges::any_of(hitTargets(), &Battler::isMember);
}

bool ActionResult::containsEnemyInHitTargets() const {
    return std::ranges::any_of(hitTargets(), &Battler::isEnemy);
}

bool ActionResult::gaveDamage() const {
    return anyHitWith(targetResults, &TargetResult::hpDamage);
}

bool ActionResult::gaveHeal() const {
    return anyHitWith(targetResults, &TargetResult::hpHeal);
}

bool ActionResult::gaveAddSp() const {
    return anyHitWith(targetResults, &TargetResult::addSp);
}

const StateInfo* ActionResult::addStateInfo() const {
    return firstStateInfo(targetResults, &TargetResult::addStates);
}

const StateInfo* ActionResult::removeStateInfo() const {
    return firstStateInfo(targetResults, &TargetResult::removeState);
}

bool ActionResult::isDeath() const {
    // The type alone is not enough: a death action that missed everyone gives false.
    return action->isOfType(BehaviorType::DEATH) && std::ranges::any_of(targetResults, &TargetResult::isHit);
}

bool ActionResult::isRevive() const {
    return std::ranges::any_of(targetResults, &TargetResult::isRevive);
}

bool ActionResult::isPronounce() const {
    // The first test covers actions whose behaviour is not a skill.
    return action->behaviorAsSkillUse() && action->isOfType(BehaviorType::PRONOUNCE);
}

bool ActionResult::isChangeMemberStatus() const {
    // When the subject is not a member, any hit on a member is enough, even without damage, and so
    // is any damage.
    if (!action->subject->isMember()) return gaveDamage() || containsMemberInHitTargets();
    const bool hurtOwnSide = gaveDamage() && containsMemberInHitTargets();
    return consumedHp > 0 || consumedSp > 0 || gaveHeal() || gaveAddSp() || hurtOwnSide;
}

int ActionResult::realTotalDamage() const {
    int total = 0;
    for (const TargetResult& entry : targetResults) {
        // A negative value counts as 0, so it cannot offset damage dealt to another target.
        if (entry.isHit) total += std::max(0, entry.realDamageValue());
    }
    return total;
}

int ActionResult::defeatNum() const {
    // Reads afterHp whether or not the entry is a hit.
    return countDistinct(battlersWhere(targetResults, [](const TargetResult& entry) { return entry.afterHp <= 0; }));
}

std::string ActionResult::targetName() const {
    if (targetResults.empty()) return "";
    // The name comes from the entries left, the plural from everyone aimed at. If one of three
    // targets was hit, the suffix still appears; if one battler was picked three times, it does
    // not.
    return messageNameOf(*targetResults.front().targetBattler) + (countDistinct(targets()) > 1 ? "達" : "");
}

std::string ActionResult::displayMessage() const {
    // Without entries, targetName is empty and the placeholder simply vanishes.
    const std::string line = StringUtil::replaceFirst(action->behavior->getDisplayMessage(), "$target", targetName());
    return StringUtil::replaceFirst(line, "$subject", messageNameOf(*action->subject));
}

}  // namespace game
