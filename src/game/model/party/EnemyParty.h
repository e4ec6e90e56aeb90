#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/party/Party.h"

namespace game {

struct EnemyInfo;
struct EnemyPartyInfo;

/// The enemy side. `battlers` and every query of Party but activeBattlers() see the front row only.
class EnemyParty : public Party {
public:
    /// The HP factor of every enemy of this battle, the stage's own included.
    double hpCorrection = 1;
    EnemyList backEnemies;

    /// Without a group, a small built-in one stands in.
    EnemyParty(const EnemyPartyInfo* group, double correction);

    /// The front row.
    EnemyList enemys() const;
    EnemyPtr getEnemy(std::string_view enemyId) const;
    bool contains(int enemyId) const;
    bool containsBoss() const;

    /// Every kind of enemy that may appear, by id, as things stand at the first call.
    const std::map<std::string, const EnemyInfo*>& allEnemyAndFriendInfo();
    std::vector<std::string> getAllTextureNames() const;

    void prepareForSelectAction() override;
    BattlerList activeBattlers() const override;

    void addEnemy(EnemyPtr enemy);
    void removeEnemey(EnemyPtr enemy);
    void toBack(EnemyPtr enemy);
    /// The whole back row steps forward, and triggers nothing until its next turn.
    void backToFront();

private:
    std::vector<const EnemyInfo*> possibleEnemyInfos() const;

    std::optional<std::map<std::string, const EnemyInfo*>> _allEnemyAndFriendInfo;
};

}  // namespace game
