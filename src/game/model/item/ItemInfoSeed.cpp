/*
 * Builds a seed's record from its skill, and finds the skill of a seed by the reverse id step.
 */
#include "game/model/item/ItemInfoSeed.h"

#include "game/model/behavior/Skill.h"
#include "game/service/MasterService.h"

namespace game {

ItemInfoSeed::ItemInfoSeed(const Skill& skill) : _skill(&skill) {
    setId(getSeedItemId(skill.id));
    name = skill.name + "の種";
    explain = skill.name + "の経験値が10増える";
    price = skill.price;
}

// Seed 30012 leads to skill 10012; an id outside the seed range gives null without a lookup.
const Skill* ItemInfoSeed::findSkill(int seedId) {
    return isSkillSeedId(seedId) ? $master().getSkillById(seedId - SKILL_ID_OFFSET) : nullptr;
}

int ItemInfoSeed::getPrice(int seedId) {
    const Skill* skill = findSkill(seedId);
    return skill ? skill->price : 0;
}

}  // namespace game
