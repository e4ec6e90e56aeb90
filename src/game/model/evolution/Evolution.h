#pragma once

#include <vector>

namespace game {

struct Job;
class SkillAbility;
class SkillUse;

/// One recipe by which a creature at its level cap becomes a creature of a higher job.
struct Evolution {
    int id = 0;
    /// The job that it gives.
    const Job* job = nullptr;
    /// The jobs that can use it.
    std::vector<const Job*> baseJobs;
    int needMoney = 0;
    /// Parallel lists: how many other creatures of which job are used up.
    std::vector<const Job*> materialJobs;
    std::vector<int> materialNums;
    /// The global flag that offers it; flag 0 is always on.
    int needFlag = 0;

    /// What the evolved creature gains; knowledge is a list of job ids.
    std::vector<const SkillUse*> skills;
    std::vector<const SkillAbility*> abilities;
    std::vector<int> knowledge;

    /// Throws unless the id names an active skill or an ability.
    void addSkill(int skillId);
    bool hasBaseJob(const Job* candidate) const;
};

}  // namespace game
