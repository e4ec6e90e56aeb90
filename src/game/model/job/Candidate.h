#pragma once

namespace game {

/// A skill or ability that a job can teach, or that a diagnosis can grant.
struct Candidate {
    int data = 0;   // the skill's id
    int rare = 1;   // for a job: the divisor of the skill-learn value; in the diagnosis tables: a weight
    int level = 1;  // for a job: the level that teaches it; for an individuality: the level granted

    bool qualifiesFor(int skillLearnValue) const { return rare != 0 && skillLearnValue % rare == 0; }

    bool operator==(const Candidate&) const = default;
};

}  // namespace game
