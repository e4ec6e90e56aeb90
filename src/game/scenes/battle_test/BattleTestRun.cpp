/*
 * Takes a queue of enemy parties through the battle screen and records each fight from the signals
 * of `BattleReports`. `start` fills the queue and a new log, and `transitNext` opens one battle
 * per call until no party is left, when `finish` writes the report. The signal handlers write to
 * the last battle in the log, so a battle must be logged before its screen opens.
 */
#include "game/scenes/battle_test/BattleTestRun.h"

#include "game/model/action/ActionResult.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/StageState.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/battle/BattleReports.h"
#include "game/service/MasterService.h"
#include "game/ui/NameImageHolder.h"
#include "game/ui/Ui.h"

namespace game {

BattleTestRun::BattleTestRun() {
    BattleReports& battle = BattleReports::current();
    battle.sigActionResult.add(this,
                               [this](const ActionResultPtr& result) { currentBattle().turnLogs.back().add(*result); });
    battle.sigNextTurn.add(this, [this] { currentBattle().turnLogs.emplace_back(); });
    battle.sigEndBattle.add(this, [this](bool isWon) { currentBattle().end(isWon, _reporter.log.members); });
    battle.sigTransitNext.add(this, &BattleTestRun::transitNext);
    battle.sigStopRun.add(this, [this](bool isCancelled) {
        // Set before `finish`, which writes the page that shows it.
        _reporter.log.canceled = isCancelled;
        finish();
    });
}

void BattleTestRun::start(MemberList members, const std::vector<EnemyPartyInfo>& enemyParties) {
    UserData& record = UserData::current();
    record.currentStageState = std::make_shared<StageState>($master().getStageById(1));
    NameImageHolder::create(members, record.supporterMembers());
    _enemyPartys.assign(enemyParties.begin(), enemyParties.end());
    // Summed before the list is moved into the log. Assigning a new log also drops the battles and
    // the cancel mark of an earlier run.
    const int sumMp = BattleTestLog::sumOfMp(members);
    _reporter.log = {std::move(members), sumMp, static_cast<int>(enemyParties.size())};
    transitNext();
}

void BattleTestRun::transitNext() {
    if (_enemyPartys.empty() || _reporter.log.members.empty()) {
        finish();
        $o()->container()->replaceScene(Scenes::battleTestReady());
        return;
    }
    const auto data = std::make_shared<BattleSceneData>(BattleSceneData{_enemyPartys.front(), _reporter.log.members});
    _enemyPartys.pop_front();
    _reporter.log.battleLogs.push_back({.enemyNames = data->enemyPartyInfo->displayText()});
    $o()->container()->replaceScene(Scenes::battle(data));
}

void BattleTestRun::finish() {
    try {
        _reporter.outputToFile();
    } catch (const IoError& error) {
        VelquinUi::showAlert(fmt::format("レポートを書き出せませんでした。\n{}", error.what()));
    }
    // Healing comes after the report, which prints the members' HP and MP as they stand. It also
    // happens when the write fails with an IoError, as that is caught above.
    for (const MemberPtr& member : _reporter.log.members) member->healAll();
}

}  // namespace game
