#pragma once

#include "game/model/item/ItemInfo.h"

namespace game {

class Skill;

/// A book that teaches a skill.
class ItemInfoBook : public ItemInfo {
public:
    ItemInfoBook(int bookRawId, const Skill& skill);

    static int getBookItemId(int skillId) { return skillId + SKILL_ID_OFFSET; }
    /// Both take a book id without its level, and give null or 0 when the book has no skill.
    static const Skill* findSkill(int bookId);
    static int getPrice(int bookId);

    const Skill* skill() const { return _skill; }
    int level() const { return rawId / LEVEL_STEP + 1; }
    bool isIndividuality() const;

private:
    static constexpr int SKILL_ID_OFFSET = 10000;

    const Skill* _skill;
};

}  // namespace game
