#pragma once

#include <optional>

#include "game/model/Prelude.h"
#include "game/model/ability/LearnedSkill.h"
#include "game/model/job/Candidate.h"
#include "orvel/util/WeightedRandomChoicer.h"

namespace game {

/// The individualities that a crystal ball offers; none for a number that is no ball.
class IndividualChoicer : public WeightedRandomChoicer<Candidate> {
public:
    explicit IndividualChoicer(int ballId);
};

/// The rare abilities that a crystal ball offers.
class RareSkillChoicer : public WeightedRandomChoicer<Candidate> {
public:
    explicit RareSkillChoicer(int ballId);
};

/// Seeds are 0 to 65535. Both give none for an ability that the master data lack.
std::optional<LearnedAbility> choiceIndividual(int seed, int ballId);
/// Only one seed in 11 to 45, by the ball, gives one.
std::optional<LearnedAbility> choiceRareSkill(int seed, int ballId);

}  // namespace game
