/*
 * Runs whole battles on the real game data. One case fights random parties twice per seed and
 * compares the stories, another carries out each active skill in a battle of its own, and the last
 * checks what a win pays. The random battles also collect weak pointers to their fighters, which
 * must have expired once the battles are over.
 */
#include "game/service/battle/BattleSimulation.h"

#include "game/model/behavior/SkillUse.h"
#include "game/model/party/EnemyParty.h"
#include "game/model/party/MemberParty.h"
#include "game/service/BattleService.h"
#include "support/RunTest.h"
#include "support/rules/RandomBattles.h"

namespace game {
namespace {

class BattleSimulationTest : public RunTest {
protected:
    BattleSimulationTest() { enterRealGame(); }

    /// Any three creatures with any skills and states, against any enemies. Gives all that happened.
    std::string fightAtRandom(int seed) {
        // Seeding comes before the first draw, since party, skills, states and enemies all come
        // from the same generator; a draw made earlier would break the repeat.
        runtime().random().seed(seed);
        const auto skills = $master().getLearnableSkills();
        MemberList party;
        for (int i = 0; i < 3; ++i) {
            party.push_back(randomFighter(RandomUtil::generateInt(1, 99)));
            for (int k = 0; k < 3; ++k)
                party.back()->learnSkill(RandomUtil::pick(skills), RandomUtil::generateInt(1, 10));
            party.back()->addState(StateInfoHolder::getById(RandomUtil::generateInt(0, 20)), 3);
            watched.push_back(party.back());
        }
        std::string story;
        const auto onAction = [&](const ActionResult& result) {
            story += result.action->name() + std::to_string(result.realTotalDamage());
            // The acting battler is watched too, which brings in enemies as well as the party.
            watched.push_back(result.action->subject);
            for (const BattlerPtr& battler : result.targets()) {
                EXPECT_TRUE(battler->hp >= 0 && battler->hp <= battler->parameter().maxHp) << seed;
                EXPECT_TRUE(battler->sp >= 0 && battler->sp <= battler->parameter().maxSp) << seed;
            }
        };
        const EnemyPartyInfo enemies{{randomEnemyId(), randomEnemyId()}, {randomEnemyId()}};
        // The factor on hp runs from 1 to 20 with the seed, so short and long fights both occur,
        // and the turn limit ends those that nobody wins.
        simulateBattle(party, enemies, {.hpCorrection = 1.0 + seed % 20, .turnLimit = 15, .onAction = onAction});
        return story;
    }

    // Weak pointers do not keep a battler alive, so one that has not expired is still owned
    // somewhere, for instance by a cycle of shared pointers.
    std::vector<std::weak_ptr<Battler>> watched;
};

TEST_F(BattleSimulationTest, RandomBattlesKeepTheirBoundsRepeatFromASeedAndLeakNobody) {
    for (int seed = 0; seed < 60; ++seed) EXPECT_EQ(fightAtRandom(seed), fightAtRandom(seed));
    EXPECT_TRUE(std::ranges::all_of(watched, &std::weak_ptr<Battler>::expired));
}

TEST_F(BattleSimulationTest, EveryActiveSkillCanBeCarriedOut) {
    for (int id = 0; id < 100'000; ++id) {
        // The cast gives null both for an id without a skill and for a skill that is no SkillUse;
        // both are passed over.
        const auto* skill = dynamic_cast<const SkillUse*>($master().getSkillById(id));
        if (!skill) continue;
        const MemberList party{randomFighter(99), randomFighter(99)};
        const EnemyPartyInfo enemies{{randomEnemyId()}};
        $battle().initializeBattle(std::make_shared<MemberParty>(party), std::make_shared<EnemyParty>(&enemies, 1),
                                   false);
        // One ally is dead and one alive, so skills that need a fallen comrade find a target as
        // well. The death check lets the battle take note of it before the skill is used.
        party[1]->kill();
        $battle().checkMemberDead();
        // The maximum is raised along with the current value, so that sp stays within its bound
        // and the cost does not get in the way.
        party[0]->nakedParameters.maxSp = party[0]->sp = 9999;
        const auto result = $battle().processAction(std::make_shared<Action>(party[0], skill));
        EXPECT_NE(result->useResult, UseResult::NO_TARGET) << skill->name;
        // The loop walks a copy because processing an action must take it out of delayActions, as
        // the check below demands.
        for (const auto pending = $battle().delayActions; const auto& delayed : pending)
            $battle().processAction(delayed);
        EXPECT_TRUE($battle().delayActions.empty()) << skill->name;
        $battle().endBattle();
    }
}

TEST_F(BattleSimulationTest, AWinPaysTheSurvivorsAndTheStageForBothRows) {
    const EnemyInfo* weakling = $master().getEnemyById(1);
    const MemberPtr hero = DiagnoseService::current().debugCreate("たろう", JobHolder::SENSHI, 20, true);
    // Without individualities no trait can alter the rewards, so plain multiples of the enemy's
    // own values can be expected.
    hero->individualities.clear();
    const double expBefore = hero->sumExp;

    // Each of the two rows holds one enemy of id 1, hence the factor 2 for experience and gold.
    const SimulatedBattle battle = simulateBattle({hero}, {{1}, {1}}, {.givesRewards = true});

    EXPECT_EQ(battle.outcome, SimulatedBattle::Outcome::WON);
    EXPECT_EQ(hero->sumExp - expBefore, 2 * weakling->exp);
    EXPECT_EQ(UserData::current().currentStageState->gold, 2 * weakling->money);
    EXPECT_EQ(UserData::current().currentStageState->totalTurn, battle.turns);
}

}  // namespace
}  // namespace game
