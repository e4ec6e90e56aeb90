/*
 * Makes each enemy in the master data perform the plain attack, its candidates of positive weight
 * and its super skill if it has one, checking after each that everybody stands in place. It then
 * kills the enemy and expects its sprite to be hidden.
 */
#include "game/model/behavior/SkillHolder.h"
#include "support/screens/BattleScreenTest.h"

namespace game {
namespace {

using EveryEnemyTest = BattleScreenTest;

TEST_F(EveryEnemyTest, DoesAllThatItCanAndFalls) {
    for (const EnemyInfo* info : $master().getAllEnemy()) {
        SCOPED_TRACE(info->name);
        const int id = std::stoi(info->id);
        std::vector<const Behavior*> repertoire{SkillHolder::ATTACK()};
        for (const BehaviorCandidate& candidate : info->behaviorCandidates)
            if (candidate.weight > 0) repertoire.push_back(candidate.behavior);
        if (info->superSkill) repertoire.push_back(info->superSkill);

        // The slime keeps the battle going when the other has fallen.
        for (const Behavior* behavior : repertoire) {
            // A battle is reused until a behavior has changed who stands first or has felled a
            // member. `abandonBattle` leaves `scene` null, which makes the next line open a new
            // one.
            if (scene && (enemy(0)->info() != info || !$battle().memberParty->deadBattlers().empty())) abandonBattle();
            if (!scene) openToughBattle({id, 2});
            perform(enemy(0), behavior);
            expectEverybodyInPlace();
        }
        const EnemyPtr last = enemy(0);
        // The last behavior may itself have removed or replaced the enemy, and then there is
        // nothing left to kill.
        if (last->info() == info) {
            last->abilities.clear();
            last->kill();
            perform(party[0], SkillHolder::NONE());
            EXPECT_FALSE(scene->space->getEnemySprite(last)->visible());
        }
        abandonBattle();
    }
}

}  // namespace
}  // namespace game
