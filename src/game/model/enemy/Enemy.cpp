/*
 * Builds a fighting enemy from its master record and picks what it does each turn. Construction
 * goes through `setInfo`, which copies the record's values and then bends them to the stage in
 * play. On its turn `prepareAction` takes either the super skill or a weighted draw from
 * `choiceBehavior`, which filters the candidates through `considers` and `canPayFor`. The record
 * itself stays shared and is read throughout the battle.
 */
#include "game/model/enemy/Enemy.h"

#include "game/model/ability/FixedSkills.h"
#include "game/model/action/Action.h"
#include "game/model/action/BattleLogic.h"
#include "game/model/behavior/SkillHolder.h"
#include "game/model/behavior/SkillMagic.h"
#include "game/model/behavior/SkillWaza.h"
#include "game/model/flag/Progress.h"
#include "game/model/party/EnemyParty.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "game/service/BattleService.h"
#include "game/service/MasterService.h"
#include "orvel/util/WeightedRandomChoicer.h"
#include "platform/core/Numbers.h"

namespace game {

namespace {

constexpr int BOSS_ABILITY_ID = 14024;
constexpr FixedSkill PHYSICAL_BARRIER{.id = 16013, .level = 10};

/// How readily an enemy in the back row joins in with a skill, in percent. It only ever helps its own side.
int backRowRate(const SkillUse& skill) {
    // A skill without a behaviour type counts as NONE and gets 0. ADD_STATE depends on its target:
    // 15 when it is aimed at friends, 0 when it is aimed at foes.
    switch (skill.behaviorType.value_or(BehaviorType::NONE)) {
        case BehaviorType::ADD_STATE: return skill.target.forFriend() ? 15 : 0;
        case BehaviorType::MYORUNE: return 12;
        case BehaviorType::RAIN_CLOUD: return 20;
        case BehaviorType::REMOVE_STATE:
        case BehaviorType::REMOVE_ALL_BAD_STATE: return 25;
        default: return 0;
    }
}

}  // namespace

Enemy::Enemy(const EnemyInfo* info, double correction, std::string suffix)
    : hpCorrection(correction), nameSuffix(std::move(suffix)) {
    isEnemySide = true;
    // Relies on `hpCorrection` and `nameSuffix`, which the initializer list has already set.
    setInfo(info);
    // Set only here: a later `setInfo` leaves the planned turn as it was, even if the new record
    // has another super skill.
    if (info->superSkill) nextSuperSkillTurn = info->superSkillUseTurn;
}

EnemyPtr Enemy::createFromEnemyInfo(const EnemyInfo* info, double correction, std::string suffix) {
    return std::make_shared<Enemy>(info, correction, std::move(suffix));
}

EnemyList Enemy::createFromEnemyInfoVector(const std::vector<const EnemyInfo*>& infos, double correction) {
    EnemyList enemies;
    for (const EnemyInfo* info : infos) enemies.push_back(createFromEnemyInfo(info, correction));
    return enemies;
}

// Only a correction above 1 counts: 1.5 turns 40 maximum HP into 60 and adds the plus sign to the
// name, while 1 or less changes neither.
void Enemy::setInfo(const EnemyInfo* info) {
    _info = info;
    const bool isToughened = hpCorrection > 1;
    displayName = info->name + (isToughened ? "＋" : "") + nameSuffix;
    nakedParameters = info->parameters;
    if (isToughened) nakedParameters.maxHp = toInt32(nakedParameters.maxHp * hpCorrection);
    hp = nakedParameters.maxHp;
    sp = nakedParameters.maxSp;
    nakedTolerance = info->tolerance;
    abilities = info->abilities;
    addStateInfoWithAttack = info->addStateInfoWithAttack;
    addStateTurnWithAttack = info->addStateTurnWithAttack;
    addStateRateWithAttack = info->addStateRateWithAttack;
    // Must come after the copies above, which would otherwise overwrite the added barrier and the
    // zeroed tolerances.
    applyStageRules();
    isBoss = hasAbility(BOSS_ABILITY_ID);
}

void Enemy::applyStageRules() {
    const Stage* stage = Progress::stageInPlay();
    if (!stage) return;
    if (Progress::stageState()->restrictPhysic()) appendFixedSkills(abilities, {PHYSICAL_BARRIER});
    if (stage->tag == "monster_hunt") nakedTolerance.death = nakedTolerance.curse = 0;
}

// The base class refreshes first, so that it cannot overwrite the raised values. Under the
// restriction a hit of 50 becomes 90 and a speed of 10 becomes 16.
void Enemy::refreshParameters() {
    Battler::refreshParameters();
    if (const StageState* stage = Progress::stageState(); stage && stage->restrictDefense()) {
        parameterWithEffects.hit = toInt32(parameter().hit * 1.8);
        parameterWithEffects.speed = toInt32(parameter().speed * 1.6);
    }
}

// --- Choosing an action ---

void Enemy::prepareAction() {
    const bool usesSuperSkill = !isBack && needUseSuperSKill();
    currentAction = std::make_shared<Action>(shared_from_this(), usesSuperSkill ? _info->superSkill : choiceBehavior());
    currentAction->isSuperSkill = usesSuperSkill;
}

// An enemy with the lonely ability qualifies on every turn on which one battler of its party is
// left alive. Otherwise the turn has to equal `nextSuperSkillTurn` exactly; neither this test nor
// `prepareAction` moves that number on.
bool Enemy::needUseSuperSKill() const {
    if (!_info->superSkill) return false;
    const bool isLonely =
        getAbilityOther(AbilityOtherType::THINK_LONELY) && friendlyParty().aliveBattlers().size() == 1;
    return isLonely || $battle().turn == nextSuperSkillTurn;
}

const Behavior* Enemy::choiceBehavior(const Behavior* excluded) const {
    WeightedRandomChoicer<const Behavior*> choices;
    for (const auto& [weight, behavior] : _info->behaviorCandidates) {
        // With the default null for `excluded`, no real candidate is ruled out.
        if (behavior == excluded || !considers(behavior) || !canPayFor(behavior)) continue;
        // The correction scales the record's weight: candidates of 30 and 10 are drawn 3 to 1, but
        // a factor of 0.5 on the first makes it 15 to 10.
        choices.add(behavior, toInt32(weight * BattleLogic::calculateCandidateWeightHosei(*behavior)));
    }
    // The sum is 0 when every candidate was filtered out or weighs nothing, and then there is
    // nothing to draw from.
    return choices.sumWeight() > 0 ? choices.choice() : SkillHolder::NONE();
}

// For the back row this rolls dice, separately for each candidate, so two calls may disagree.
// Behaviours that are not skills, such as a plain attack, are left to the front row.
bool Enemy::considers(const Behavior* behavior) const {
    const auto* skill = dynamic_cast<const SkillUse*>(behavior);
    if (!skill) return !isBack;
    if (skill->checkEnableUsable(*this) != CheckSkillUsableResult::SUCCESS) return false;
    return !isBack || RandomUtil::generateInt(0, 100) < backRowRate(*skill);
}

// A magic counts at its full cost here, whatever an ability takes off it.
bool Enemy::canPayFor(const Behavior* behavior) const {
    // A cost equal to what is left can still be paid. Magic is charged to SP and waza to HP;
    // anything else counts as free.
    if (const auto* magic = dynamic_cast<const SkillMagic*>(behavior)) return magic->consumeSp <= sp;
    if (const auto* waza = dynamic_cast<const SkillWaza*>(behavior))
        return BattleLogic::getConsumeHp(*waza, *this) <= hp;
    return true;
}

// --- Reinforcements ---

EnemyPtr Enemy::getCallableFriend(const Action&) const {
    const std::vector<int> friendIds = _info->getCallableFriendsCandidates();
    // The empty list is tested first, so `pick` always has something to choose from.
    const EnemyInfo* called = friendIds.empty() ? nullptr : $master().getEnemyById(RandomUtil::pick(friendIds));
    // Reinforcements get the HP correction of the party they join, so they are as toughened as its
    // rule demands.
    return called ? createFromEnemyInfo(called, $battle().enemyParty->hpCorrection) : nullptr;
}

std::vector<int> Enemy::getCreatableEnemyIds() const {
    if (!_info->hasId(ID_EVENT_MAOU) && !_info->hasId(ID_REAL_MAOU)) return {};
    std::vector<int> ids{142, 143, 144};
    // Three rounds make each of these 13 ids three times as likely as 142, 143 or 144. In an even
    // pick from the 42 entries, 140 comes up 3 times in 42 and 142 once.
    for (int copies = 0; copies < 3; ++copies) {
        ids.insert(ids.end(), {140, 141, 139, 138, 137, 136, 134, 131, 130, 129, 133, 122, 121});
    }
    return ids;
}

}  // namespace game
