#pragma once

#include "game/model/battler/BattlerFwd.h"
#include "game/model/enemy/EnemyPartyInfo.h"
#include "game/scenes/battle_test/CsvLoader.h"

namespace game {

// What the runner's three tables mean; docs/balance.md has their columns. A name that matches nothing is passed over.

MemberList readTestMembers(const std::vector<CsvLoader::Row>& rows);
std::vector<EnemyPartyInfo> readTestEnemyParties(const std::vector<CsvLoader::Row>& rows);
/// Changes the master's enemies, for the rest of the run.
void overrideEnemies(const std::vector<CsvLoader::Row>& rows);

}  // namespace game
