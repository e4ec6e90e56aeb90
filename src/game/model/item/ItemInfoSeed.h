#pragma once

#include "game/model/item/ItemInfo.h"

namespace game {

class Skill;

/// A seed that gives a skill experience.
class ItemInfoSeed : public ItemInfo {
public:
    explicit ItemInfoSeed(const Skill& skill);

    static int getSeedItemId(int skillId) { return skillId + SKILL_ID_OFFSET; }
    /// Null or 0 when the seed has no skill.
    static const Skill* findSkill(int seedId);
    static int getPrice(int seedId);

    const Skill* skill() const { return _skill; }

private:
    static constexpr int SKILL_ID_OFFSET = 20000;

    const Skill* _skill;
};

}  // namespace game
