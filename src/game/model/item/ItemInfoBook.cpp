/*
 * Builds a book's record from its skill, and finds the skill again by taking the offset off the
 * book id. The skill is kept by pointer, so it must outlive the record.
 */
#include "game/model/item/ItemInfoBook.h"

#include "game/model/ability/SkillAbility.h"
#include "game/service/MasterService.h"

namespace game {

ItemInfoBook::ItemInfoBook(int bookRawId, const Skill& skill) : _skill(&skill) {
    // Must come first, as level() reads rawId: 2020005 is level 3 and its title ends in ＋2.
    setId(bookRawId);
    const std::string title = level() > 1 ? fmt::format("{}＋{}", skill.name, level() - 1) : skill.name;
    name = title + "の書";
    explain = title + "を覚えることができる";
    price = skill.price;
}

const Skill* ItemInfoBook::findSkill(int bookId) {
    return isSkillBookId(bookId) ? $master().getSkillById(bookId - SKILL_ID_OFFSET) : nullptr;
}

int ItemInfoBook::getPrice(int bookId) {
    const Skill* skill = findSkill(bookId);
    return skill ? skill->price : 0;
}

bool ItemInfoBook::isIndividuality() const {
    const auto* ability = dynamic_cast<const SkillAbility*>(_skill);
    return ability && ability->isIndividuality;
}

}  // namespace game
