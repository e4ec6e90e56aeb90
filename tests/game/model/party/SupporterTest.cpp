/*
 * Follows the supporters of the player's record through successive turns of a battle: slots are
 * visited in order, an empty one gives a turn without help, and a stage can forbid the help.
 */
#include "game/model/action/Action.h"
#include "game/model/flag/FlagId.h"
#include "support/rules/FighterTest.h"

namespace game {
namespace {

using SupporterTest = FighterTest;

TEST_F(SupporterTest, SupportersTakeTurnsUnlessTheStageForbidsThem) {
    Stage& stage = playStage();
    const MemberPtr first = addToRoster(), third = addToRoster();
    UserData::current().gflags.set(FlagId::UNLOCK_SUPPORTER);
    UserData::current().setSupporter(first, 0);
    UserData::current().setSupporter(third, 2);
    startBattle({makeMember()}, {Enemy::createFromEnemyInfo(&defineEnemy(), 1)});
    MemberParty& party = *$battle().memberParty;
    const auto nextTurnsSupporter = [&party] {
        party.prepareForSelectAction();
        // Taking the supporter out leaves the place free, so that the next call fills it from the
        // following slot.
        return std::exchange(party.supporter, nullptr);
    };

    party.selectActionWithAuto();
    EXPECT_EQ(first->currentAction->subject, first);
    EXPECT_EQ(nextTurnsSupporter(), first);
    EXPECT_EQ(nextTurnsSupporter(), nullptr);
    stage.disableSupporter = true;
    // The forbidden turn does not use up slot 2; its supporter comes as soon as the ban is lifted.
    EXPECT_EQ(nextTurnsSupporter(), nullptr);
    stage.disableSupporter = false;
    EXPECT_EQ(nextTurnsSupporter(), third);
}

}  // namespace
}  // namespace game
