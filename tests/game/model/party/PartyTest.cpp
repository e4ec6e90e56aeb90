/*
 * Puts members and enemies into the global battle and checks how a party counts, prepares and
 * releases its battlers, and how an enemy picks its next behavior. Enemies come from infos defined
 * in the test or from master rows, are placed with startBattle or an EnemyParty, and are then
 * moved between front and back row, weakened or marked dead. Random choices are checked by drawing
 * many times and comparing the count with the expected share. Many answers depend on state in
 * $battle(), so a test sets its turn, parties and flags before it asks.
 */
#include "game/model/action/Action.h"
#include "game/model/behavior/SkillHolder.h"
#include "game/model/enemy/EnemyPartyInfo.h"
#include "game/model/flag/FlagId.h"
#include "game/service/MasterService.h"
#include "support/rules/FighterTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class PartyTest : public FighterTest {
protected:
    EnemyPtr spawn(const EnemyInfo& info) { return Enemy::createFromEnemyInfo(&info, 1); }

    // Counts how often the enemy's draw gives exactly this behavior object, compared by address.
    // The draws are random, so callers compare large counts with a tolerance.
    static int timesChosen(const Enemy& enemy, const Behavior* behavior, int draws) {
        int count = 0;
        for (int draw = 0; draw < draws; ++draw) count += enemy.choiceBehavior() == behavior;
        return count;
    }
};

TEST_F(PartyTest, PinchAndNeedOfHealingHaveStrictBoundsAndIgnoreTheFallen) {
    const MemberPtr member = makeMember();
    member->nakedParameters.maxHp = 99;
    const MemberParty party({member});
    // With a maximum of 99, 66 hit points are about 66.7 percent and 65 about 65.7, while 30 are
    // 30.3 and 29 are 29.3. Each pair sits one point to either side of a bound, and the two middle
    // rows are neither fine nor in a pinch.
    for (const auto [hp, isFine, isPinched] :
         {std::tuple{66, true, false}, {65, false, false}, {30, false, false}, {29, false, true}}) {
        member->setHp(hp);
        EXPECT_EQ(party.notNeedHeal(), isFine) << hp;
        EXPECT_EQ(party.hasPinchiBattler(30), isPinched) << hp;
    }
    // The member still has the 29 hit points of the last row, so the flag alone takes it out of
    // both answers.
    member->isCertainlyDead = true;
    EXPECT_TRUE(party.notNeedHeal());
    EXPECT_FALSE(party.hasPinchiBattler(30));
}

TEST_F(PartyTest, OnlyTheLeaderCanActAgainstTheDemonKingAndTheEndClearsIt) {
    const MemberPtr leader = makeMember(), second = makeMember();
    leader->abilities = {otherAbility("FIRST_CHARGE", 1)};
    startBattle({leader, second}, {});
    MemberParty& party = *$battle().memberParty;
    // The flag has to be up before the party is asked: activeBattlers then leaves out the second
    // member, though it is alive. The leader still gets the charge of its ability from
    // initializeBeforeBattle.
    $battle().maouEventBattle = true;
    party.initializeBeforeBattle();
    EXPECT_THAT(party.activeBattlers(), ElementsAre(leader));
    EXPECT_TRUE(leader->isNormalCharge());

    second->kill();
    second->isCertainlyDead = true;
    // Ending the battle clears the states of a fallen member but leaves it dead; once
    // OPENING_HERO_IS_DEAD is set, the same call brings it back with 1 hit point. The leader's 100
    // stay as they are.
    party.end();
    EXPECT_TRUE(second->states.empty());
    EXPECT_TRUE(second->isDead());
    UserData::current().gflags.set(FlagId::OPENING_HERO_IS_DEAD);
    party.end();
    EXPECT_TRUE(second->isAlive());
    EXPECT_EQ(second->hp, 1);
    EXPECT_EQ(leader->hp, 100);
}

TEST_F(PartyTest, NobodyOutlivesTheBattleThroughTheirOwnAction) {
    startBattle({makeMember()}, {spawn(defineEnemy()), spawn(defineEnemy())});
    EnemyParty& enemies = *$battle().enemyParty;
    // Weak pointers do not keep a battler alive. If an action prepared below held its own subject
    // in a circle of shared pointers, the battler would outlast its party and its entry here would
    // not expire.
    const std::weak_ptr<Battler> watched[] = {$battle().memberParty->battlers[0], enemies.battlers[0],
                                              enemies.battlers[1]};
    $battle().memberParty->prepareForSelectAction();
    enemies.prepareForSelectAction();
    // The removed enemy is watched too, since it has a prepared action but no longer stands in the
    // party that is dropped.
    enemies.removeEnemey(enemies.enemys()[0]);

    $battle().memberParty = nullptr;
    // The reference taken above dangles from here on, because this releases the party it refers
    // to.
    $battle().enemyParty = nullptr;
    for (const auto& battler : watched) EXPECT_TRUE(battler.expired());
}

TEST_F(PartyTest, TheBackRowActsButDoesNotCountUntilItStepsForward) {
    const EnemyPtr summoner = spawn(defineEnemy(16)), guard = spawn(defineEnemy());
    summoner->isBoss = true;
    startBattle({}, {summoner, guard});
    EnemyParty& party = *$battle().enemyParty;
    party.toBack(summoner);
    // The second call must not enter the summoner twice; the list of active battlers below holds
    // it once, behind the guard.
    party.toBack(summoner);
    EXPECT_THAT(party.activeBattlers(), ElementsAre(guard, summoner));
    EXPECT_THAT(party.aliveBattlers(), ElementsAre(guard));
    EXPECT_FALSE(party.containsBoss() || party.contains(16));

    party.backToFront();
    // The summoner rejoins at the end of the front row, not at its former first place, and comes
    // back with preventTrigger set.
    EXPECT_THAT(party.enemys(), ElementsAre(guard, summoner));
    EXPECT_TRUE(party.backEnemies.empty() && !summoner->isBack && summoner->preventTrigger);
    EXPECT_TRUE(party.containsBoss() && party.contains(16));
}

TEST_F(PartyTest, EnemiesAreBuiltFromTheirRowsUnderTheStagesRules) {
    loadMaster({
        {"SkillAbilityTolerance", {{{"id", 14024}, {"maxLevel", 1}}}},
        {"SkillAbilityOther", {{{"id", 16013}, {"maxLevel", 10}}}},
        {"EnemyInfo",
         {{{"id", 5},
           {"name", "オーク"},
           {"bp:maxHp", 15},
           {"bp:hit", 11},
           {"bp:speed", 11},
           {"t:death", 50},
           {"la:0", 999},
           {"la:2", 14024},
           {"bc:b1", 90000},
           {"bc:w1", 7},
           {"role", "HEALER"}}}},
    });
    // The first list fills the front row and the second the back row, so one row of master data
    // appears in both.
    const EnemyPartyInfo group{{5}, {5}};
    const EnemyPtr plain = EnemyParty(&group, 0.5).enemys().at(0);
    // The factor 0.5 does not push the hit points below the 15 of the row, and the name stays
    // without a plus sign.
    EXPECT_EQ(std::pair(plain->displayName, plain->hp), std::pair(std::string("オーク"), 15));
    EXPECT_TRUE(plain->isBoss);
    EXPECT_EQ(plain->role(), BattlerRole::HEALER);
    // The row fills only the columns numbered 1, yet the candidate sits at index 0: the gap before
    // it is closed up.
    EXPECT_EQ(plain->info()->behaviorCandidates.at(0).weight, 7);

    Stage& stage = playStage();
    stage.correctMonsterHp = 1.25;
    stage.tag = "monster_hunt";
    stage.restrictPhysic = stage.restrictDefense = true;
    const EnemyParty party(&group, 2);
    const EnemyPtr tough = party.enemys().at(0);
    EXPECT_EQ(tough->displayName, "オーク＋");
    // The hit points are 15 * 2 * 1.25 = 37.5, cut to 37: the factor of the party and that of the
    // stage are multiplied.
    EXPECT_EQ(tough->parameter(), (BattlerParameters{.maxHp = 37, .speed = 17, .hit = 19}));
    EXPECT_EQ(tough->tolerance().death, 0);
    EXPECT_TRUE(tough->hasAbility(16013, 10));
    EXPECT_TRUE(party.backEnemies.at(0)->isBack);
    // Ability 999 has no row here and is dropped, leaving 14024. Ability 16013, which the enemy
    // itself has, must not turn up in the info, since that is shared by the enemies built from it.
    EXPECT_EQ(tough->info()->abilities.size(), 1u);
}

TEST_F(PartyTest, TheWalkOverFriendsEndsAlsoWhenTheyCallEachOther) {
    const auto caller = [](int id, int friendId) {
        return MasterRow{{"id", id}, {"textureName", id}, {"bestFriend", friendId}, {"bc:b0", 11052}};
    };
    loadMaster({{"SkillWaza", {{{"id", 11052}}}}, {"EnemyInfo", {caller(1, 2), caller(2, 3), caller(3, 2)}}});
    // Enemy 1 names 2, 2 names 3, and 3 names 2 again. The walk stops at the friend it has already
    // met, and the caller itself is not in the list.
    EXPECT_THAT($master().getEnemyById(1)->getAllCallabelFriendsCandidates(), ElementsAre(2, 3));

    const EnemyPartyInfo group{{1, 1}};
    $battle().enemyParty = std::make_shared<EnemyParty>(&group, 2);
    // Two copies of enemy 1 stand in the party, but its texture is named once, together with those
    // of the friends that may still be called.
    EXPECT_THAT($battle().enemyParty->getAllTextureNames(), ElementsAre("1", "2", "3"));
    const EnemyPtr called = $battle().enemyParty->enemys()[0]->getCallableFriend(Action());
    EXPECT_EQ(called->info()->id, "2");
    // The called friend takes over the hit point factor 2 that the party was made with.
    EXPECT_EQ(called->hpCorrection, 2);
}

TEST_F(PartyTest, AnEnemyChoosesByWeightAmongWhatItCanAfford) {
    const auto* costly = define<SkillMagic>({{"consumeSp", 101}});
    const auto* heal = define<SkillMagic>({{"behaviorType", "HEAL"}});
    EnemyInfo& info = defineEnemy();
    info.behaviorCandidates = {{1000, costly}, {30, SkillHolder::ATTACK()}, {10, heal}};
    const EnemyPtr enemy = spawn(info);
    startBattle({}, {enemy});
    // The costly spell drops out despite its weight of 1000, so the heal has 10 of the remaining
    // 40: 2000 * 10 / 40 = 500. The tolerance of 80 is about four standard deviations.
    EXPECT_NEAR(timesChosen(*enemy, heal, 2000), 500, 80);
    enemy->setHp(29);
    // With 29 hit points left, heal and attack are drawn equally often, although their weights are
    // still 10 and 30.
    EXPECT_NEAR(timesChosen(*enemy, heal, 2000), 1000, 80);
    // The argument is a behavior to leave out. Without the attack the heal remains, and once
    // silence bars the spells as well, the answer is NONE rather than a null pointer.
    EXPECT_EQ(enemy->choiceBehavior(SkillHolder::ATTACK()), heal);
    enemy->addState(StateInfoHolder::SILENCE, 1);
    EXPECT_EQ(enemy->choiceBehavior(SkillHolder::ATTACK()), SkillHolder::NONE());
}

TEST_F(PartyTest, TheBackRowOnlyLendsAHandNowAndThen) {
    const auto* rain = define<SkillMagic>({{"behaviorType", "RAIN_CLOUD"}});
    EnemyInfo& info = defineEnemy();
    info.behaviorCandidates = {{100, SkillHolder::ATTACK()}, {1, rain}};
    const EnemyPtr enemy = spawn(info);
    startBattle({}, {enemy});
    $battle().enemyParty->toBack(enemy);
    EXPECT_EQ(timesChosen(*enemy, SkillHolder::ATTACK(), 200), 0);
    // Of the 2020 draws about a fifth give the rain, and the attack is not drawn from the back row
    // at all, so most turns there pass without either.
    EXPECT_NEAR(timesChosen(*enemy, rain, 2020), 400, 70);
}

TEST_F(PartyTest, TheSuperSkillComesOnScheduleOrWhenLeftAlone) {
    EnemyInfo& info = defineEnemy();
    info.superSkill = define<SkillMagic>({});
    info.superSkillUseTurn = 2;
    info.abilities = {otherAbility("THINK_LONELY", 1)};
    const EnemyPtr boss = spawn(info), minion = spawn(defineEnemy());
    startBattle({}, {boss, minion});
    const auto usesItOnTurn = [&](int turn) {
        // The turn must be set first, as prepareAction decides by it whether the super skill is
        // due.
        $battle().turn = turn;
        boss->prepareAction();
        return boss->currentAction->isSuperSkill && boss->currentAction->behavior == info.superSkill;
    };
    EXPECT_FALSE(usesItOnTurn(1));
    EXPECT_TRUE(usesItOnTurn(2));
    // Turn 3 is not the scheduled one; the skill comes because the boss now stands alone.
    minion->isCertainlyDead = true;
    EXPECT_TRUE(usesItOnTurn(3));
    $battle().enemyParty->toBack(boss);
    // Turn 2 is on schedule and the minion is still dead, so it is the place in the back row that
    // holds the skill back.
    EXPECT_FALSE(usesItOnTurn(2));
}

}  // namespace
}  // namespace game
