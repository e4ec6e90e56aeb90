/*
 * Chooses the parts of the companion's cheer and their strengths by level. One shared CheerSkills
 * holds the four parts; getByPirukeLevel writes a strength into mainValue of each part it opens
 * and returns pointers to them. A call with another level therefore changes what an earlier list
 * shows, and building the explanation makes such a call too.
 */
#include "game/model/companion/PirukeSkillHolder.h"

#include "game/service/BattleService.h"
#include "platform/core/Runtime.h"

namespace game {

namespace {

constexpr int SPECIAL_CHEER_LEVEL = 12;
constexpr int FULL_REVIVAL = 1;
constexpr int THIRD_REVIVAL = 3;
constexpr int BARE_REVIVAL = 10000;  // leaves 1 HP

PirukeSkill cheerSkill(int id, BehaviorType type, const char* name, const char* explain, const char* message) {
    const bool revives = type == BehaviorType::REVIVE;
    PirukeSkill skill;
    skill.pirukeSkillId = id;
    skill.behaviorType = type;
    skill.displayName = name;
    skill.explain = explain;
    skill.displayMessage = message;
    // A revival has to aim at dead battlers, the other parts at living ones; forOpponent stays
    // false, so all of them reach the companion's own side.
    skill.target = {.range = Range::ALL, .forDeadBattler = revives};
    skill.effectId = revives ? "" : "kaifuku";
    skill.consumeSkillPoint = type == BehaviorType::HEAL ? 100 : 0;
    return skill;
}

struct CheerSkills {
    PirukeSkill heal = cheerSkill(0, BehaviorType::HEAL, "応援", "味方全員のHPを30%回復する", "");
    PirukeSkill cure = cheerSkill(1, BehaviorType::REMOVE_ALL_BAD_STATE, "状態異常回復", "味方全員の状態異常を治す",
                                  "状態異常回復の舞をおどる");
    PirukeSkill revive = cheerSkill(2, BehaviorType::REVIVE, "復活", "気絶している味方を復活させる", "復活");
    PirukeSkill restoreMp =
        cheerSkill(3, BehaviorType::ADD_SP, "MP回復", "味方全員のMPを20%回復する", "MP回復の舞をおどる");
};

int healPercentAt(int level) {
    // Tested from the highest threshold down, so the first match is the best one: level 6 fails 8,
    // passes 5 and heals 75 percent.
    if (level >= 8) return 100;
    if (level >= 5) return 75;
    if (level >= 3) return 60;
    return level >= 2 ? 45 : 30;
}

int reviveDivisorAt(int level) {
    if (level >= 12) return FULL_REVIVAL;
    return level >= 9 ? THIRD_REVIVAL : BARE_REVIVAL;
}

int curePowerAt(int level) {
    if (level >= 10) return 2;
    return level >= 7 ? 1 : 0;
}

std::string revivedHpText(int divisor) {
    if (divisor == FULL_REVIVAL) return "(HP全回復)";
    return divisor == THIRD_REVIVAL ? "(HP30%)" : "(HP 1)";
}

std::string curedStatesText(int power) {
    std::string states = "・めつぶし、眠り";
    if (power >= 1) states += "、やけど、こごえ";
    if (power >= 2) states += "、沈黙、混乱";
    return states + "が回復";
}

std::string cheerLine(const PirukeSkill& skill) {
    switch (skill.behaviorType) {
        case BehaviorType::HEAL: return "・HPを" + std::to_string(skill.mainValue) + "%回復する";
        case BehaviorType::ADD_SP: return "・MPが" + std::to_string(skill.mainValue) + "%回復する";
        case BehaviorType::REVIVE: return "・気絶から復帰させる" + revivedHpText(skill.mainValue);
        default: return curedStatesText(skill.mainValue);
    }
}

}  // namespace

std::vector<PirukeSkill*> PirukeSkillHolder::getByPirukeLevel(int level) {
    const bool special = $battle().specialPirukeSkill;
    // The special cheer replaces the given level, which opens all four parts: healing 100, SP 100
    // instead of 20, revival divisor 1 and cure power 2.
    if (special) level = SPECIAL_CHEER_LEVEL;

    std::vector<PirukeSkill*> skills;
    const auto open = [&skills](PirukeSkill& skill, int strength) {
        skill.mainValue = strength;
        skills.push_back(&skill);
    };
    auto& cheer = single<CheerSkills>();
    // The order of these calls is the order of the lines in the explanation. Level 5 gives healing
    // at 75 and revival with divisor 10000.
    open(cheer.heal, healPercentAt(level));
    if (level >= 11) open(cheer.restoreMp, special ? 100 : 20);
    if (level >= 4) open(cheer.revive, reviveDivisorAt(level));
    if (level >= 6) open(cheer.cure, curePowerAt(level));
    return skills;
}

std::string PirukeSkillHolder::getPirukeSkillExplain(int level) {
    std::string text;
    for (const PirukeSkill* skill : getByPirukeLevel(level)) text += cheerLine(*skill) + "\n";
    return text;
}

std::string PirukeSkillHolder::getAnimeName(int level) {
    // Goes by the level passed in; the special cheer is not consulted here.
    if (level >= 11) return "ouen3";
    return level >= 6 ? "ouen2" : "ouen1";
}

}  // namespace game
