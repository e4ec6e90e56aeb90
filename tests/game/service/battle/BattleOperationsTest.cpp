/*
 * Checks what a member's death costs in sp: a fallen and a standing member enter a battle with
 * equal sp, and the death check must charge the fallen one a single time.
 */
#include <vector>

#include "support/rules/FighterTest.h"

namespace game {
namespace {

using BattleOperationsTest = FighterTest;

TEST_F(BattleOperationsTest, AFallenMemberLosesHalfItsMpOnceAndTheThriftiestAbilitySparesSome) {
    struct Case {
        int mp;
        std::vector<double> thrifts;  // values of abilities that lessen the loss
        int left;
    };
    // The loss is half the sp, times the smallest ability value, rounded down: 7 loses 3, and with
    // 0.5 only 1. For 9 with 0.8 and 0.5 the loss is 2; multiplying both values would give 1.
    for (const auto& [mp, thrifts, left] : {Case{7, {}, 4}, Case{8, {}, 4}, Case{1, {}, 1}, Case{7, {0.5}, 6},
                                            Case{9, {0.8, 0.5}, 7}, Case{7, {0.2}, 7}}) {
        const MemberPtr fallen = makeMember();
        const MemberPtr standing = makeMember();
        for (const double thrift : thrifts)
            fallen->individualities.push_back(otherAbility("DEC_LOST_SP_WHEN_DEAD", thrift));
        startBattle({fallen, standing}, {});
        fallen->sp = standing->sp = mp;
        fallen->damage(fallen->hp);

        EXPECT_EQ($battle().checkMemberDead(), BattlerList{fallen}) << mp;
        EXPECT_EQ(fallen->sp, left) << mp << " with " << thrifts.size() << " abilities";
        // The first check has already reported this death, so the second must find nobody.
        EXPECT_TRUE($battle().checkMemberDead().empty());
        EXPECT_EQ(fallen->sp, left) << "a later check takes nothing more";
        EXPECT_EQ(standing->sp, mp);
    }
}

}  // namespace
}  // namespace game
