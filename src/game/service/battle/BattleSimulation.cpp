/*
 * Plays a battle without a screen: the presenter that the turn loop reports to merely notes the
 * outcome and passes actions on. simulateBattle() fills the shared battle service, lets the fight
 * run and ends the battle, so it would replace the parties of a battle already in progress.
 */
#include "game/service/battle/BattleSimulation.h"

#include "game/model/flag/Progress.h"
#include "game/model/party/EnemyParty.h"
#include "game/model/party/MemberParty.h"
#include "game/model/stage/StageState.h"
#include "game/service/BattleService.h"
#include "game/service/battle/TurnLoop.h"

namespace game {
namespace {

/// About as many as fit side by side on the screen.
constexpr std::size_t SIMULATED_ROW_LENGTH = 4;

class Simulation : public TurnPresenter {
public:
    explicit Simulation(const SimulationOptions& options) : _options(options) {}

    /// Nothing here takes time, so each future has settled when its call returns; value() passes an error on.
    SimulatedBattle fight() {
        BattleService& battle = $battle();
        _loop.autoSelect = true;
        _loop.beginBattle().value();
        // Members are prepared once, enemies before each turn; playAutoTurn() picks the members'
        // actions.
        if (!_loop.isEnd) battle.memberParty->prepareForSelectAction();
        // At the limit the loop stops with the outcome still UNDECIDED. A battle decided before
        // its first turn reports 0 turns.
        while (!_loop.isEnd && _report.turns < _options.turnLimit) {
            battle.enemyParty->prepareForSelectAction();
            _loop.playAutoTurn().value();
            _report.turns = battle.turn;
            if (!_loop.isEnd) _loop.advanceTurn();
        }
        if (_report.outcome == SimulatedBattle::Outcome::WON) {
            // WIN_BATTLE is the one timing whose triggers still fire after isEnd is set.
            _loop.checkTriggerAndProccessAction(Timing::WIN_BATTLE).value();
            if (_options.givesRewards) _report.rewards = battle.winBattle(_report.turns);
        }
        return _report;
    }

private:
    Future<> showAction(ActionResultPtr result) override {
        if (_options.onAction) _options.onAction(*result);
        return {};
    }
    void onWin() override { _report.outcome = SimulatedBattle::Outcome::WON; }
    void onLose() override { _report.outcome = SimulatedBattle::Outcome::LOST; }
    Future<> playScriptedLoss() override {
        // checkWinOrLose() leaves isEnd alone on this path, so without this line the fight would
        // go on.
        _loop.isEnd = true;
        onLose();
        return {};
    }

    // Held by reference: the options must outlive the simulation.
    const SimulationOptions& _options;
    TurnLoop _loop{*this};
    SimulatedBattle _report;
};

}  // namespace

SimulatedBattle simulateBattle(const MemberList& members, const EnemyPartyInfo& enemies,
                               const SimulationOptions& options) {
    BattleService& battle = $battle();
    const StageState* run = Progress::stageState();
    battle.initializeBattle(std::make_shared<MemberParty>(members),
                            std::make_shared<EnemyParty>(&enemies, options.hpCorrection), run && run->naturalThunder());
    // An enemy that takes another's place is let in at once; otherwise a fourth fits beside three
    // living ones, but a fifth does not.
    battle.hasRoomFor = [](const EnemyPtr&, const EnemyPtr& leaving) {
        return leaving || $battle().enemyParty->aliveBattlers().size() < SIMULATED_ROW_LENGTH;
    };
    SimulatedBattle report = Simulation(options).fight();
    battle.endBattle();
    return report;
}

}  // namespace game
