#pragma once

#include <string>
#include <vector>

#include "game/model/enemy/EnemyPartyInfo.h"
#include "game/model/stage/Stage.h"

namespace balance {

struct Fight {
    game::EnemyPartyInfo enemies;
    double hpCorrection = 1;
    bool healsFirst = false;

    bool hasBoss() const;
};

/// A stage as a simulated player meets it: battles in a row, and loot for the first clear.
struct Course {
    struct Loot {
        int itemId = 0;
        int count = 1;
    };

    game::Stage stage{{}};
    /// Taken from the baked maps, not from the plan.
    bool isMapped = false;
    int partySize = 3;
    std::vector<Fight> fights;
    int gold = 0;
    std::vector<Loot> loot;

    bool hasBoss() const;
};

/// Every stage by rising `aimLevel`: from its maps, or without them from its row in the tables of docs/balance.md.
std::vector<Course> loadCourses(const std::string& plan);

}  // namespace balance
