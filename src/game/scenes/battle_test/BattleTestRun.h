#pragma once

#include <deque>

#include "game/model/enemy/EnemyPartyInfo.h"
#include "game/scenes/battle_test/BattleTestReporter.h"
#include "platform/core/Runtime.h"

namespace game {

/// Fights enemy parties one after the other on the real battle screen, with members who are not healed in between.
class BattleTestRun : public Owner {
public:
    static BattleTestRun& current() { return single<BattleTestRun>(); }

    BattleTestRun();

    /// It ends with the report, on the runner's own screen.
    void start(MemberList members, const std::vector<EnemyPartyInfo>& enemyParties);

private:
    void transitNext();
    void finish();
    BattleLog& currentBattle() { return _reporter.log.battleLogs.back(); }

    std::deque<EnemyPartyInfo> _enemyPartys;
    BattleTestReporter _reporter;
};

}  // namespace game
