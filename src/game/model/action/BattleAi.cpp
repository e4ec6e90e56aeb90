/*
 * Picks an action for a member by trying out each usable one. candidatesOf lists skill and target
 * pairs, CandidateScore dry-runs each through ActionProcessor and multiplies its worth by role,
 * orders and tactics, and choiceAction keeps the best after a little random variation. The Action
 * objects carry state between these steps: scoring writes cost and predicted defeats into them,
 * choiceAction adds the evaluation value, and cheapestLike compares all three. Scoring must
 * therefore be complete for every candidate before cheapestLike runs.
 */
#include "game/model/action/BattleAi.h"

#include <algorithm>

#include "game/model/action/ActionProcessor.h"
#include "game/model/behavior/SkillHolder.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/enemy/Enemy.h"
#include "game/model/member/Member.h"
#include "game/model/member/MemberUtil.h"
#include "game/model/party/BattlerRole.h"
#include "game/model/party/EnemyParty.h"
#include "game/model/party/Tactics.h"
#include "game/service/BattleService.h"
#include "game/service/MasterService.h"
#include "orvel/util/RandomUtil.h"

namespace game {
namespace {

/// The abilities that throw a magic back at its caster.
bool countersMagic(const Battler& target, std::optional<Attribute> attribute) {
    constexpr int COUNTER_TO_ALL = 15014;
    constexpr std::pair<Attribute, int> COUNTERS[] = {
        {Attribute::FIRE, 15000}, {Attribute::ICE, 15001}, {Attribute::WIND, 15002}, {Attribute::SPARK, 15003}};
    // An empty attribute equals none of the pairs, so such magic is thrown back only by the
    // ability that counters all.
    for (const auto& [countered, abilityId] : COUNTERS)
        if (attribute == countered && target.hasAbility(abilityId)) return true;
    return target.hasAbility(COUNTER_TO_ALL);
}

bool isAboutToGuard(const EnemyPtr& enemy) {
    // The pointer is null for a target that is no enemy.
    if (!enemy) return false;
    const SkillUse* superSkill = enemy->info()->superSkill;
    return enemy->isGuarding() ||
           (superSkill && superSkill->behaviorType == BehaviorType::GUARD && enemy->needUseSuperSKill());
}

/// Scores one candidate from its dry run.
class CandidateScore {
public:
    // Initialisation follows the order of the member declarations: _role reads _member, so _member
    // must stay declared before it. The object keeps references into the action, which must
    // outlive it, and tactics must not be null.
    CandidateScore(const ActionPtr& candidate, const Tactics* tactics)
        : _action(*candidate),
          _member(*candidate->subject),
          _tactics(tactics),
          _role(_member.role()->priority),
          _orders(tactics->priority),
          _result(ActionProcessor::process(candidate, true)) {}

    double total() {
        // Must come before byType, because damageTerm asks whether the cost is above 0. The HP
        // part is an integer division: 40 HP and 5 SP add 4 + 5 = 9. The sum is added to what the
        // action already holds, so a second evaluation would count it twice.
        _action.cost += _result->consumedHp / 9 + _result->consumedSp;
        double score = byType() * prudence() * thrift();
        if (_action.isWaza()) score = score * _orders.waza * _role.waza;
        // Relies on byType having run, since damageTerm stores the predicted defeats. Two defeats
        // at a kill factor of 1.5 multiply the score by 2.25.
        for (int kills = _action.predeictionDefeatNum; kills > 0; --kills) score *= _role.kill;
        score *= selfStateTerm();
        return _member.isSupporter() && _action.behavior->getTargetDefinition().range == Range::SELF ? 0 : score;
    }

private:
    double byType() {
        using enum BehaviorType;
        const double magic = _action.isMagic() ? _orders.magic : 1;
        switch (_action.behavior->getBehaviorType().value_or(NONE)) {
            case ATTACK: return damageTerm(*_result) * hitTerm() * _role.attack * _orders.attack;
            case DAMAGE: return _action.isMagic() ? magicDamage() : wazaDamage();
            case HEAL: return healTerm() * _role.heal * _orders.heal * magic;
            case REVIVE: return 2 * _role.heal * _orders.heal * magic;
            case DEATH: return stateAttackTerm() * _role.stateAttack * _orders.stateAttack * magic;
            case CURSE:
                return stateAttackTerm() * damageTerm(*_result) * _role.stateAttack * _orders.stateAttack * magic;
            case PRONOUNCE: return pronouncedDamage() * magic;
            // Every other type scores 0, so it can win only when nothing offered before it scores
            // higher.
            default: return 0;
        }
    }

    double wazaDamage() {
        // Computed before the check below even if 0 is returned, because damageTerm also notes the
        // predicted defeats that cheapestLike compares.
        const double score = damageTerm(*_result) * _role.attack * _orders.attack * hitTerm();
        // A waza that costs 40% or more of the present HP is worth nothing: with 100 HP, a cost of
        // 40 gives 0 and 39 passes.
        return _action.wazaConsumeHp() * 2.5 >= _member.hp ? 0 : score;
    }

    double magicDamage() {
        const double score = damageTerm(*_result) * _role.magic * _orders.magic;
        // One countering target is enough to void the whole candidate, however many others it
        // would hit.
        for (const TargetResult& entry : _result->targetResults)
            if (countersMagic(*entry.targetBattler, _action.behavior->getAttribute())) return 0;
        return score;
    }

    /// Thunder is worth its wait only in a long fight.
    double pronouncedDamage() {
        const auto* skill =
            dynamic_cast<const Behavior*>($master().getSkillByRefName(_action.behaviorAsSkillUse()->pronounceRefName));
        if (!skill || skill->getAttribute() != Attribute::SPARK) return 0;
        // The pronouncement itself does no damage to judge, so the skill it leads to is dry-run
        // against the same target. Its predicted defeats are then noted in the pronouncing action.
        const auto strike = std::make_shared<Action>(_action.subject, skill, _action.choicedTargetBattler);
        const double patience = $battle().enemyParty->containsBoss() ? 1.6 : 0.4;
        return damageTerm(*ActionProcessor::process(strike, true)) * patience * _role.attack * _orders.attack;
    }

    /// The shares of their present HP that the targets would lose.
    double damageTerm(const ActionResult& result) {
        double sum = 0;
        for (const TargetResult& entry : result.targetResults) {
            // Not capped at 1: 100 damage against 50 HP gives 2, so overkill still raises the
            // score.
            const double share = static_cast<double>(entry.hpDamage) / entry.targetBattler->hp;
            // Blows against a guard are almost worthless, and costly ones a thousand times more
            // so. If all targets guard, a free attack thus comes out ahead.
            const double againstGuard = _action.cost > 0 ? 0.00001 : 0.01;
            sum += isAboutToGuard(entry.targetBattler->asEnemy()) ? share * againstGuard : share;
        }
        // Reads the candidate's own consumption, not that of the result passed in, which differs
        // for a pronouncement. With 200 maximum SP, 21 SP is costly and 20 is not.
        const bool isCostly = _result->consumedSp > 10 && _result->consumedSp > _member.parameter().maxSp / 10.0;
        _action.predeictionDefeatNum = result.defeatNum();
        return _tactics == Tactics::COSPA && isCostly ? sum * 0.01 : sum;
    }

    double hitTerm() const {
        double product = 1;
        // The chance that all entries hit: rates of 80 and 50 give 0.4. Rates above 100 count as
        // 100, so a sure hit earns no extra.
        for (const TargetResult& entry : _result->targetResults) product *= std::min(entry.hitRate, 100.0) / 100;
        return product;
    }

    /// Highest for a heal that a badly hurt target needs all of.
    static double healValue(const TargetResult& entry) {
        const double maxHp = entry.targetBattler->parameter().maxHp;
        const double hp = entry.targetBattler->hp;
        // The lower limit of 1, here and for the missing HP, keeps a full-health target from
        // dividing by zero. Such a target gets a tiny value instead: a heal of 50 at 100 of 100 HP
        // gives 1/50 = 0.02.
        const double useful = std::max(std::min<double>(entry.hpHeal, maxHp - hp), 1.0);
        const double missing = std::max(maxHp - hp, 1.0);
        // Share of the need met, times share of the heal not wasted, times urgency squared. At 25
        // of 100 HP a heal of 50 gives 50/75 * 1 * 16, about 10.7; it brings the target to 75%, so
        // the value is doubled below to about 21.3.
        const double value = useful / missing * (useful / entry.hpHeal) * (maxHp / hp) * (maxHp / hp);
        if (hp >= maxHp / 2) return value;
        if (hp + useful >= 0.8 * maxHp) return value * 3;
        return hp + useful >= 0.7 * maxHp ? value * 2 : value;
    }

    double healTerm() const {
        double sum = 0;
        int illServed = 0;
        for (const TargetResult& entry : _result->targetResults) {
            const double value = healValue(entry);
            sum += value;
            if (!(value > 0.6)) ++illServed;
        }
        // One poorly served target is tolerated; two or more void the heal, which keeps group
        // heals for when most of the group needs them.
        return illServed > 1 ? 0 : sum;
    }

    double stateAttackTerm() const {
        const StateInfo* state = _action.state();
        double sum = 0;
        for (const TargetResult& entry : _result->targetResults) {
            const BattlerRole* role = entry.targetBattler->role();
            const bool isCaster = role == BattlerRole::SHOOTER || role == BattlerRole::HEALER;
            const bool cripples = (state == StateInfoHolder::BLIND && role == BattlerRole::ATTACKER) ||
                                  (state == StateInfoHolder::SILENCE && isCaster);
            // A target already in the state counts against the action and can make the whole score
            // negative. Without a state, the hit rate alone counts.
            sum += state && entry.targetBattler->hasState(state) ? -0.5 : entry.hitRate / 100 * (cripples ? 1.5 : 1);
        }
        // Without a boss the worth fades with time: full on turn 1, a quarter on turn 4.
        return $battle().enemyParty->containsBoss() ? sum * 1.1 : sum / $battle().turn;
    }

    double selfStateTerm() const {
        const double chance = std::min(1.0, _result->addSelfStateRate / 100);
        // Only chances above 70% are penalised: 100% gives 0.7, 80% gives 0.875.
        return _action.selfState() && _action.selfState()->isBad() && chance > 0 ? std::min(1.0, 0.7 / chance) : 1;
    }

    double prudence() const {
        if (_tactics != Tactics::ANZEN || !_action.isWaza() || _result->consumedHp <= 0) return 1;
        if (!_member.isMember() || !MemberUtil::isPartyMember(*_member.asMember())) return 1;
        // Full worth from 65% of maximum HP upwards; at 30% the factor is 0.65.
        return std::min(1.0, static_cast<double>(_member.hp) / _member.parameter().maxHp + 0.35);
    }

    double thrift() const {
        if (_tactics != Tactics::SETSUYAKU || !_action.isMagic()) return 1;
        using enum BehaviorType;
        switch (_action.behavior->getBehaviorType().value_or(NONE)) {
            case DAMAGE:
            case DEATH:
            case CURSE:
            case PRONOUNCE: return 0;
            case ADD_STATE:
            case HEAL: return 0.5;
            default: return 1;
        }
    }

    Action& _action;
    Battler& _member;
    const Tactics* _tactics;
    const EvaluatePriority& _role;
    const EvaluatePriority& _orders;
    ActionResultPtr _result;
};

std::vector<ActionPtr> candidatesOf(const MemberPtr& member) {
    std::vector<ActionPtr> candidates;
    const auto offer = [&](const SkillUse* skill) {
        if (skill->checkEnableUsable(*member) != CheckSkillUsableResult::SUCCESS) return;
        const bool isAimed = skill->target.range == Range::SINGLE;
        // A list of one null pointer makes the loop run once, giving a single candidate without a
        // chosen target. An aimed skill gives one candidate per target, and none if there are no
        // targets.
        for (const BattlerPtr& target : isAimed ? $battle().getTargetCandidates(*member, *skill) : BattlerList(1))
            candidates.push_back(std::make_shared<Action>(member, skill, target));
    };
    // Offered first, so the plain attack wins when scores are equal.
    offer(SkillHolder::ATTACK());
    for (const LearnedSkillUse& learned : member->skillUses) offer(learned.skillUse());
    return candidates;
}

/// The cheapest blow that fells as many as the best one.
ActionPtr cheapestLike(const ActionPtr& best, const std::vector<ActionPtr>& candidates) {
    ActionPtr pick = best;
    for (const ActionPtr& other : candidates) {
        if (!other->isGaveDamage() || other->predeictionDefeatNum != best->predeictionDefeatNum) continue;
        // Score matters only between equal costs. If the best action costs 12 and fells nobody, a
        // free attack that also fells nobody replaces it.
        if (other->cost < pick->cost || (other->cost == pick->cost && other->evaluationValue > pick->evaluationValue))
            pick = other;
    }
    return pick;
}

}  // namespace

ActionPtr BattleAi::choiceAction(const MemberPtr& member, const Tactics* tactics) {
    const std::vector<ActionPtr> candidates = candidatesOf(member);
    ActionPtr best;
    for (const ActionPtr& candidate : candidates) {
        const double score = evaluate(candidate, tactics);
        // The factor runs from 0.85 to 1.15, so a candidate can overtake another only if that one
        // scores at most about 35% more.
        candidate->evaluationValue = score * RandomUtil::generateInt(85, 115) / 100;
        if (!best || candidate->evaluationValue > best->evaluationValue) best = candidate;
    }
    return best && tactics == Tactics::COSPA && best->isGaveDamage() ? cheapestLike(best, candidates) : best;
}

double BattleAi::evaluate(const ActionPtr& candidate, const Tactics* tactics) {
    return CandidateScore(candidate, tactics).total();
}

}  // namespace game
