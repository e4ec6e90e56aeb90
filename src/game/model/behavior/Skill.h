#pragma once

#include <string>

namespace game {

class MasterRow;

/// The master record of anything that can be learned: an active skill, a stance or a passive ability.
class Skill {
public:
    int id = 0;  // unique over all skill tables
    std::string refName;
    std::string name;
    std::string explain;
    int price = 0;  // of the skill's book

    virtual ~Skill() = default;

    virtual int getId() const { return id; }
    virtual int getMaxLevel() const { return 1; }
    bool isEnableBook() const { return price > 0; }

protected:
    /// Fills the fields above from the columns of the same names.
    void readSkillColumns(const MasterRow& row);
};

}  // namespace game
