#pragma once

#include "game/service/battle/TurnLoop.h"
#include "orvel/async/FutureTask.h"

namespace game {

class BattleEventController;
class BattleScene;
class BattleUi;
class TaskCreator;
struct BattleResult;

/// Runs a battle on screen from its opening to the way out. The TurnLoop decides; this asks the player and shows it.
class BattleController : public Object, private TurnPresenter {
public:
    explicit BattleController(BattleScene* scene);

    Future<> start();
    /// An action outside the order of the turn, with the checks that follow it.
    Future<> processAction(const BattlerPtr& battler);
    /// The companion's cheer, which takes no turn.
    Future<> processPirukeSkill();
    /// Leaves the battle for whoever called it.
    void transitMapEventScene();
    /// Leaves it for the screen of the developers' battle runner.
    void stopTestRun(bool isCancelled);

    /// The root clock runs at the player's speed while a turn plays.
    void changeBattleSpeed();
    void changeNormalSpeed() { changeSpeed(1); }
    /// It takes effect when the turn is over.
    void setAutoSelect(bool isOn) { _loop.autoSelect = isOn; }
    bool isEnd() const { return _loop.isEnd; }

    Signal<> sigStartAuto;
    Signal<> sigEndAuto;
    Signal<double> sigChangeBattleSpeed;

private:
    // BattleController.cpp: the turns.
    Future<> playTurns();
    Future<> playCommandedTurn();
    Future<> startPirukeSkill();
    Future<> endTurn();
    void changeSpeed(double factor);
    Future<> run(TaskList steps);

    void showTurnStart() override;
    void resetMessage(const std::string& firstLine) override;
    Future<> showAction(ActionResultPtr result) override;
    Future<> showBurn(BattlerPtr battler, int damage) override;
    Future<> showEnemyDeaths(BattlerList fallen) override;
    Future<> showMemberDeaths(BattlerList fallen) override;
    Future<> showLostStates(std::vector<LostStates> lost) override;
    Future<> showBackToFront() override;
    Future<> playScriptedLoss() override;
    void onWin() override { win(); }
    void onLose() override { lose(); }

    // BattleControllerEndings.cpp: the ways in which it ends.
    Future<> escape();
    Future<> win();
    Future<> showEarnMessage(BattleResult result);
    Future<> showDropItemResult(BattleResult result);
    Future<> showBattleResult(BattleResult result);
    Future<> lose();
    Future<> continueBattle();
    void endLostBattle();
    void closeBattleState();

    WeakRef<BattleScene> _scene;
    Ref<BattleUi> _ui;
    Ref<TaskCreator> _taskCreator;
    Ref<FutureTaskExecutor> _taskExecutor = make<FutureTaskExecutor>();
    Ref<BattleEventController> _eventController;
    TurnLoop _loop{*this};
};

}  // namespace game
