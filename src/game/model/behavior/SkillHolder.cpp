/*
 * Builds each fixed behaviour once, in a function-local static, on the first call of its accessor.
 * Every later call returns the same address, so a pointer can be kept and compared, as
 * SkillPose::isNoPose does with NO_POSE.
 */
#include "game/model/behavior/SkillHolder.h"

namespace game {
namespace {

SkillUse builtInSkill(int id, std::string name, BehaviorType type) {
    SkillUse skill;
    skill.id = id;
    skill.name = std::move(name);
    skill.behaviorType = type;
    skill.target = {Range::NONE};
    return skill;
}

SkillUse plainAttack() {
    SkillUse attack = builtInSkill(90000, "通常攻撃", BehaviorType::ATTACK);
    // Replaces the Range::NONE that the builder gives to every skill.
    attack.target = {.range = Range::SINGLE, .forOpponent = true};
    attack.explain = "SPやHPを消費せず行う通常の攻撃。";
    attack.effectId = "attack_normal";
    return attack;
}

SkillPose naturalStance() {
    constexpr int UNCHANGED = 100;
    SkillPose pose;
    pose.name = "かまえを戻す";
    pose.explain = "かまえをといて、自然体に戻る";
    BattlerParameters& rates = pose.parameters;
    // These rates are percentages, so a stance that changes nothing needs 100 here, not 0; the
    // element reductions are added and keep their defaults.
    rates.physicalAttack = rates.physicalDefense = rates.magicalAttack = rates.magicalDefense = UNCHANGED;
    rates.speed = rates.hit = rates.avoid = UNCHANGED;
    return pose;
}

}  // namespace

const SkillUse* SkillHolder::ATTACK() {
    static const SkillUse skill = plainAttack();
    return &skill;
}

const SkillUse* SkillHolder::ESCAPE() {
    static const SkillUse skill = builtInSkill(90001, "逃げる", BehaviorType::ESCAPE);
    return &skill;
}

const SkillUse* SkillHolder::NONE() {
    static const SkillUse skill = builtInSkill(90002, "何もしない", BehaviorType::NONE);
    return &skill;
}

const SkillUse* SkillHolder::WAIT() {
    static const SkillUse skill = builtInSkill(90003, "待つ", BehaviorType::WAIT);
    return &skill;
}

const SkillPose* SkillHolder::NO_POSE() {
    static const SkillPose pose = naturalStance();
    return &pose;
}

}  // namespace game
