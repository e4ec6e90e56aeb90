/*
 * Checks which cheer skills the companion has at a given level and how many points a blow earns.
 * Skills are compared by their mainValue in the order the holder returns them, so both a wrong
 * strength and a wrong order fail.
 */
#include "game/model/companion/Pekeron.h"
#include "game/model/companion/PirukeSkillHolder.h"
#include "game/model/companion/PirukeSkillPointUtil.h"
#include "support/rules/FighterTest.h"

namespace game {
namespace {

using CheerTest = FighterTest;

std::vector<int> strengthsAt(int level) {
    std::vector<int> strengths;
    for (const PirukeSkill* skill : PirukeSkillHolder::getByPirukeLevel(level)) strengths.push_back(skill->mainValue);
    return strengths;
}

TEST_F(CheerTest, TheCheerGrowsWithTheCompanion) {
    const std::vector<int> BY_LEVEL[] = {{30},
                                         {45},
                                         {60},
                                         {60, 10000},
                                         {75, 10000},
                                         {75, 10000, 0},
                                         {75, 10000, 1},
                                         {100, 10000, 1},
                                         {100, 3, 1},
                                         {100, 3, 2},
                                         {100, 20, 3, 2},
                                         {100, 20, 1, 2}};
    // Rows start at level 1, hence the index of level - 1. The level is printed on failure to show
    // which row broke.
    for (int level = 1; level <= 12; ++level) EXPECT_EQ(strengthsAt(level), BY_LEVEL[level - 1]) << level;
    // One line per skill, in the order of row 11: its 100 and 20 appear as the HP and MP
    // percentages.
    EXPECT_EQ(PirukeSkillHolder::getPirukeSkillExplain(11),
              "・HPを100%回復する\n・MPが20%回復する\n・気絶から復帰させる(HP30%)"
              "\n・めつぶし、眠り、やけど、こごえ、沈黙、混乱が回復\n");

    // The battle flag overrides the level: level 3 would otherwise give a single 60.
    $battle().specialPirukeSkill = true;
    EXPECT_THAT(strengthsAt(3), testing::ElementsAre(100, 100, 1, 2));
}

TEST_F(CheerTest, OnlyAMembersPainEarnsPoints) {
    // The points fit a quarter of the damage to a member with 100 hp, cut to a whole number: 50
    // gives 12. They never go below 1 here, and 200 stops at 30 instead of 50.
    for (const auto [damage, points] : {std::pair{0, 1}, {50, 12}, {100, 25}, {200, 30}}) {
        EXPECT_EQ(PirukeSkillPointUtil::getPointByDamage(damage, *makeMember()), points);
    }
    EXPECT_EQ(PirukeSkillPointUtil::getPointByDamage(100, Pekeron()), 0);
}

}  // namespace
}  // namespace game
