#pragma once

#include <string>
#include <vector>

#include "game/model/battler/BattlerFwd.h"
#include "game/model/progress/InputNames.h"

namespace game {

struct Job;

/// Turns names into creatures.
class DiagnoseService {
public:
    static DiagnoseService& current();

    /// The creature that a name gives with a crystal ball. With `consume` it needs and spends the ball, and gives null
    /// without one. `forReward` admits the special names that are kept for rewards.
    MemberPtr diagnose(int ballId, const std::string& name, bool consume = true, bool forReward = false);

    /// A creature of a given job, at most at the job's level limit. It is not added to the roster.
    MemberPtr debugCreate(const std::string& name, const Job* job, int level, bool noSkills = false);
    /// The level that a byte stands for, between the ball's lowest and the soul rank's highest.
    int computeLevel(int levelByte, int ballId) const;
    int computeLevelByName(const std::string& name, const Job* job) const;
    /// Up to `count` different names that the player has entered, in random order.
    std::vector<InputName> getRandomInputNames(int count);
};

}  // namespace game
