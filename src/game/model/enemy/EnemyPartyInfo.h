#pragma once

#include <string>
#include <vector>

namespace game {

struct EnemyInfo;

/// The enemy group of one battle.
struct EnemyPartyInfo {
    std::vector<int> enemyInfoIds;
    std::vector<int> backEnemyInfoIds;

    /// An id that names no enemy is reported as a defect and left out.
    std::vector<const EnemyInfo*> getFrontEnemyInfos() const;
    std::vector<const EnemyInfo*> getBackEnemyInfos() const;
    bool existBackEnemies() const { return !backEnemyInfoIds.empty(); }
    /// The names of the front row.
    std::string displayText() const;
};

}  // namespace game
