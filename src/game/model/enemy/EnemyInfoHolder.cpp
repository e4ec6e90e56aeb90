/*
 * Builds three enemy records in code and hands out pointers to them. All three live in one shared
 * object, whose construction looks up skills in the master data, so that data must be there before
 * the first accessor is called. Every caller gets the same record, and each `Enemy` made from it
 * keeps the pointer.
 */
#include "game/model/enemy/EnemyInfoHolder.h"

#include "game/model/ability/FixedSkills.h"
#include "game/model/behavior/SkillHolder.h"
#include "game/service/MasterService.h"
#include "platform/core/Runtime.h"

namespace game {

namespace {

// The ids are words, so `hasId` is false for every number, and `bestFriend` stays 0. These enemies
// therefore have no friends to call.
struct BuiltInEnemies {
    // Must be declared before the three records: members are initialized in the order of
    // declaration, and each record copies this one.
    const BehaviorCandidate plainAttack{100, SkillHolder::ATTACK()};

    // The use turn is not given and stays 0, which is what `Enemy` takes as its first planned turn
    // if the super skill is found.
    EnemyInfo wolf{
        .id = "ookami",
        .name = "おおかみ",
        .textureName = "ookami",
        .exp = 3500,
        .money = 4,
        .masterPoint = 0.4,
        .shadowWidth = 46,
        .shadowHeight = 12,
        .shadowOffsetY = -2,
        .offsetX = 1,
        .superSkill = dynamic_cast<const SkillUse*>($master().getSkillById(10026)),
        .superSkillInterval = -1,
        .parameters = {.maxHp = 16,
                       .maxSp = 8000,
                       .physicalAttack = 36,
                       .physicalDefense = 6,
                       .magicalAttack = 10,
                       .magicalDefense = 3,
                       .speed = 3,
                       .hit = 8,
                       .avoid = 18},
        .behaviorCandidates = {plainAttack},
    };
    // Animation type 1 makes it jump when it attacks.
    EnemyInfo boar{
        .id = "inoshishi",
        .name = "いのしし",
        .textureName = "ino",
        .exp = 2200,
        .money = 6,
        .masterPoint = 0.7,
        .shadowWidth = 39,
        .shadowHeight = 10,
        .attackAnimeTypeId = 1,
        .parameters = {.maxHp = 18,
                       .maxSp = 8000,
                       .physicalAttack = 56,
                       .physicalDefense = 18,
                       .magicalAttack = 7,
                       .magicalDefense = 1,
                       .speed = 12,
                       .hit = 600,
                       .avoid = 1,
                       .reduceIce = 5},
        .behaviorCandidates = {plainAttack},
    };
    // Animation type 2 makes it fly when it attacks, and the negative `floatingY` lifts it 40
    // above the ground.
    EnemyInfo bat{
        .id = "koumori",
        .name = "コウモリ",
        .textureName = "koumori",
        .exp = 1100,
        .money = 5,
        .masterPoint = 0.4,
        .shadowWidth = 40,
        .shadowHeight = 8,
        .floatingY = -40,
        .attackAnimeTypeId = 2,
        .parameters = {.maxHp = 1,
                       .maxSp = 5000,
                       .physicalAttack = 31,
                       .physicalDefense = 7,
                       .magicalAttack = 9000000,
                       .magicalDefense = 9,
                       .speed = 4,
                       .hit = 29,
                       .avoid = 2,
                       .reduceWind = 5},
        .behaviorCandidates = {plainAttack},
    };

    // Runs once the records exist and adds what their initializers leave out.
    BuiltInEnemies() {
        appendFixedSkills(wolf.abilities, {{15001, 1}});
        if (const auto* kicks = dynamic_cast<const SkillUse*>($master().getSkillByRefName("FOUR_REN_KICK"))) {
            // Against the plain attack's 100, a weight of 100000 wins about 999 draws in 1000 if
            // both have the same correction. If the skill is not found, the boar has only the
            // plain attack.
            boar.behaviorCandidates.push_back({100000, kicks});
        }
    }
};

}  // namespace

const EnemyInfo* EnemyInfoHolder::OOKAMI() {
    return &single<BuiltInEnemies>().wolf;
}

const EnemyInfo* EnemyInfoHolder::INOSHISHI() {
    return &single<BuiltInEnemies>().boar;
}

const EnemyInfo* EnemyInfoHolder::KOUMORI() {
    return &single<BuiltInEnemies>().bat;
}

}  // namespace game
