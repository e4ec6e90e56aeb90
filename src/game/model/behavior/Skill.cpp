/*
 * Reads the columns common to skills and stances, whose parse methods run this before reading
 * their own.
 */
#include "game/model/behavior/Skill.h"

#include "game/model/master/MasterRow.h"

namespace game {

void Skill::readSkillColumns(const MasterRow& row) {
    row.read("id", id);
    row.read("refName", refName);
    row.read("name", name);
    row.read("explain", explain);
    row.read("price", price);
}

}  // namespace game
