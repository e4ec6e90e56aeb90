#pragma once

#include <string_view>

#include "game/model/Prelude.h"
#include "game/model/battler/BattlerFwd.h"
#include "platform/core/JsonFwd.h"

namespace game {

struct Job;

/// A master.json made of the few rows in TestMaster.json. `moreRows` has that file's form, an object a row:
///     {"EnemyInfo": [{"id": 7, "name": "オオカミ", "bp:maxHp": 50}]}
/// Its rows are appended, but one with the id of an earlier row replaces that.
Json testMasterJson(std::string_view moreRows = "{}");

/// Gives the run the real jobs, the test master data and a new game. Nothing needs to be baked.
void useTestMaster(std::string_view moreRows = "{}");

/// Puts a member without skills on the roster, but not into the party.
MemberPtr addTestMember(const Job* job, int level = 1);

}  // namespace game
