/*
 * Plays battles in bulk to catch what a single case would miss. The first test runs through the
 * skill ids with several kinds of user, the second lets a back row enemy heal itself, and the
 * third counts live objects over many battles. Battles run on the shared battle state and record,
 * so what one action leaves behind reaches the next unless it is reset.
 */
#include "support/screens/BattleScreenTest.h"

#include "game/model/DebugConfig.h"
#include "game/model/behavior/SkillHolder.h"
#include "game/model/behavior/SkillUse.h"

namespace game {

namespace {

/// Any uncaught error, missing asset or cut-off text fails these tests.
class BattleCatalogueTest : public BattleScreenTest {
protected:
    /// Whether the next action would meet the same battlers, all able to act.
    static bool isAsItBegan(std::size_t frontRow) {
        // A battler with any state counts as changed, since a state could stop or alter the next
        // action.
        const auto isWell = [](const BattlerPtr& battler) { return battler->isAlive() && battler->states.empty(); };
        const BattlerList& foes = $battle().enemyParty->battlers;
        return foes.size() == frontRow && std::ranges::all_of(foes, isWell) &&
               std::ranges::all_of($battle().memberParty->battlers, isWell);
    }
};

TEST_F(BattleCatalogueTest, EverySkillPlaysForAMemberASupporterAndAnEnemy) {
    const MemberPtr supporter = Member::create("すけ", JobHolder::SENSHI, 10);
    record().addMember(supporter, true, true);
    record().setSupporter(supporter, 0);
    int played = 0;
    for (int id = 10000; id < 12000; ++id) {
        const SkillUse* used = skill(id);
        if (!used) continue;
        SCOPED_TRACE(used->name);
        // For these two behaviours the loop starts at 2, the enemy, and skips the member and the
        // supporter.
        const bool isForEnemiesOnly =
            used->behaviorType == BehaviorType::CALL_FRIEND || used->behaviorType == BehaviorType::MYORUNE;
        for (int user = isForEnemiesOnly ? 2 : 0; user < 3; ++user, ++played) {
            // A battle is used again while it is as it began. If a skill has called a friend, say,
            // there are four foes instead of three and a new battle is opened.
            if (scene && !isAsItBegan(3)) abandonBattle();
            if (!scene) openToughBattle({2, 1, 3});
            supporter->removeAllState();
            const BattlerPtr subject = BattlerList{party[0], supporter, enemy(0)}[user];
            makeTough(*subject);
            // Such a skill needs somebody dead on the user's own side. The empty action that
            // follows gives the scene a turn to take in the death.
            if (used->target.forDeadBattler) {
                (user == 2 ? BattlerPtr(enemy(1)) : party[1])->kill();
                perform(party[2], SkillHolder::NONE());
            }
            perform(subject, used);
            // The list is emptied before it is run, so actions delayed meanwhile do not change it
            // during the loop.
            for (const auto& delayed : std::exchange($battle().delayActions, {}))
                finish(scene->controller->processAction(delayed->subject));
            expectEverybodyInPlace();
        }
    }
    supporter->clearAction();
    // Keeps the test from passing with hardly any skill found.
    EXPECT_GT(played, 500);
}

TEST_F(BattleCatalogueTest, AnEnemyOfTheBackRowHealsItselfWithoutAGauge) {
    constexpr int BLOODSUCK = 11108;
    openToughBattle({2}, {3});
    const EnemyPtr bat = $battle().enemyParty->backEnemies.front();
    bat->nakedParameters.physicalAttack = bat->nakedParameters.hit = 999;
    makeTough(*bat);
    const int before = bat->hp;
    for (int tries = 0; tries < 5; ++tries) perform(bat, skill(BLOODSUCK));
    EXPECT_GT(bat->hp, before);
    EXPECT_EQ(scene->space->enemySpritesContainer->alpha(), 1);
}

TEST_F(BattleCatalogueTest, TwoHundredBattlesLeaveNoObjectBehind) {
    constexpr int SLIME = 2;
    constexpr int RAID_CAPTAIN = 6;
    DebugConfig::current().highSpeed = true;
    record().gflags.set(FlagId::EXIST_PIRUKE);
    record().gflags.set(FlagId::DONE_FIRST_PIRUKE_HELP);
    std::optional<int> afterTheFirst;
    for (int battle = 0; battle < 200; ++battle) {
        // Even battles are won and odd ones lost, the latter with members at 1 HP.
        const bool isWinnable = battle % 2 == 0;
        for (const MemberPtr& member : party) {
            member->healAll();
            if (!isWinnable) member->setHp(1);
        }
        openBattle({isWinnable ? SLIME : RAID_CAPTAIN}, {SLIME});
        if (!isWinnable) makeTough(*enemy(0));
        tap(scene->ui->view->BattleActionButtons_->BattleStatusButton_);
        for (int taps = 0; scene && taps < 1000; ++taps) {
            $o()->juggler()->speed = 20;
            phone().shows("OK") ? phone().back() : phone().tap(Point{160, 100});
        }
        waitForReturn();
        phone().wait(8);  // A jingle may still ring.
        ASSERT_EQ(data->result, isWinnable);
        // The first round compares the count with itself. From then on each must equal the one
        // before, so a single object left behind fails the test.
        ASSERT_EQ(Object::liveCount(), afterTheFirst.value_or(Object::liveCount())) << "after battle " << battle;
        afterTheFirst = Object::liveCount();
    }
}

}  // namespace

}  // namespace game
