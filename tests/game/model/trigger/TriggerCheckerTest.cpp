/*
 * Checks which battlers' triggers fire at the end of a turn, and in what order. The fixture starts
 * a battle of three members against one enemy, endOfTurn builds a triggered ability, and whoFires
 * runs a fresh TriggerChecker to its end. Firing counts outlast a checker, so later calls in a
 * test see what earlier ones used up.
 */
#include "game/model/action/Action.h"
#include "game/model/trigger/TriggerChecker.h"
#include "support/rules/FighterTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class TriggerCheckerTest : public FighterTest {
protected:
    // Member initialisers run before this body, so the battlers already exist when the battle
    // starts.
    TriggerCheckerTest() {
        playStage();
        startBattle({first, second, third}, {slime});
    }

    /// A plain attack at the end of every turn.
    LearnedAbility endOfTurn(MasterRow row = {}) {
        // These three settings overwrite whatever the passed row holds.
        row.set("timingRequirement", "BEFORE_END_TURN");
        row.set("rate", 100);
        row.set("limit", 2);
        return LearnedAbility(define<SkillAbilityTriggered>(row));
    }

    static BattlerList whoFires() {
        BattlerList holders;
        // A used-up checker returns an empty optional, so hasUnchekedItems must be asked before
        // each result is dereferenced.
        for (TriggerChecker checker({}, Timing::BEFORE_END_TURN); checker.hasUnchekedItems();) {
            if (const auto result = checker.check(); result->success) holders.push_back(result->subject);
        }
        return holders;
    }

    MemberPtr first = makeMember();
    MemberPtr second = makeMember();
    MemberPtr third = makeMember();
    EnemyPtr slime = Enemy::createFromEnemyInfo(&defineEnemy(), 1);
};

TEST_F(TriggerCheckerTest, AbilitiesFireFromTheBackUpToTheirLimitAndStatesAfterThem) {
    loadMaster({{"SkillMagic", {{{"id", 11051}, {"behaviorType", "HEAL"}, {"target:range", "SELF"}}}}});
    first->abilities = second->abilities = slime->abilities = third->individualities = {endOfTurn()};
    third->addState(StateInfoHolder::AUTO_HEAL, 9);
    third->addState(StateInfoHolder::SLEEP, 9);
    // Third comes after first, not before second, so it is its healing state that fires.
    EXPECT_THAT(whoFires(), ElementsAre(slime, second, first, third));
    slime->preventTrigger = true;
    EXPECT_THAT(whoFires(), ElementsAre(second, first, third));
    // The abilities of first and second have used both their firings, but the state is not bound
    // by that limit.
    EXPECT_THAT(whoFires(), ElementsAre(third));
}

TEST_F(TriggerCheckerTest, SleepConfusionAndTheDemonKingHoldTriggersBack) {
    first->abilities = {endOfTurn({{"isNeedSubjectActive", true}})};
    first->addState(StateInfoHolder::SLEEP, 9);
    second->abilities = {endOfTurn()};
    // Confusion stops even an ability that does not ask for an active holder.
    second->addState(StateInfoHolder::CONFUSE, 9);
    third->abilities = {endOfTurn({{"id", 15004}})};
    EXPECT_THAT(whoFires(), ElementsAre(third));
    $battle().maouEventBattle = true;
    // Third has fired once out of two, so it is the event battle and not the limit that holds it
    // back.
    EXPECT_THAT(whoFires(), ElementsAre());
}

TEST_F(TriggerCheckerTest, OfSeveralWoundedFriendsTheWeakestIsMatched) {
    first->abilities = {endOfTurn(
        {{"battlerRequirementTarget", "FRIEND_WITHOUT_SELF"}, {"br:hpLessThan", 55}, {"br:spLessThan", 1000}})};
    third->nakedParameters.maxHp = 200;
    third->refreshParameters();
    first->setHp(1);
    second->setHp(30);
    third->setHp(40);
    // First is lowest but excluded as the holder. Third has more points than second, 40 against
    // 30, but with a maximum of 200 that is only 20%, so the share of HP decides.
    EXPECT_EQ(TriggerChecker({}, Timing::BEFORE_END_TURN).check()->matchBattler, third);
}

}  // namespace
}  // namespace game
