/*
 * Checks how a battler's numbers are built from master rows, poses, abilities and states, and how
 * its states start, end, heal and are saved. The parameter cases share one path: fill the ability
 * or state lists, call refreshParameters, then read parameter() or tolerance(), because the
 * expected values are the refreshed ones. Expected results are whole numbers with the fraction
 * dropped, so the inputs are picked to leave one. Other cases follow damage into the stage total
 * and a battler through clone, write and read.
 */
#include "game/model/action/Action.h"
#include "game/model/behavior/SkillHolder.h"
#include "game/model/behavior/SkillPose.h"
#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"
#include "game/model/stage/StageState.h"
#include "platform/core/Log.h"
#include "support/rules/FighterTest.h"

namespace game {
namespace {

using BattlerTest = FighterTest;
using States = StateInfoHolder;
using testing::ElementsAre;

// Reduces states to their ids in list order, so ElementsAre checks the order of removal as well as
// the set.
std::vector<int> idsOf(const std::vector<State>& states) {
    std::vector<int> ids;
    for (const State& state : states) ids.push_back(state.info->id);
    return ids;
}

TEST_F(BattlerTest, AnAbsentColumnKeepsItsDefaultButAnEmptyCellIsZero) {
    // 12.9 is cut to 12. "bp:hp" names no parameter and "hit" lacks the prefix, so neither may
    // leave a trace in the result.
    const MasterRow row{{"bp:speed", 12.9}, {"bp:hp", 40},   {"hit", 3},
                        {"t:fire", 150},    {"t:death", ""}, {"t:disablePose", 5}};
    EXPECT_EQ(BattlerParameters::parse(row, "bp:"), BattlerParameters{.speed = 12});

    Tolerance expected;
    expected.fire() = 150;
    // The row has an empty "t:death" cell, which reads as 0. Columns missing from the row keep
    // what a fresh Tolerance holds.
    expected.death = 0;
    expected.disablePose() = 5;
    EXPECT_EQ(Tolerance::parse(row, "t:"), expected);
}

TEST_F(BattlerTest, AStanceScalesFightingValuesAddsReductionsAndLeavesTheMaxima) {
    SkillPose pose;
    // Fighting values are percentages and reductions are plain amounts: 45 * 110 / 100 = 49.5
    // gives 49, -7 * 150 / 100 = -10.5 gives -10 (cut towards zero), and 1 + 5 gives 6. The pose
    // sets no maxima, yet 30 and 9 must survive.
    pose.parameters = {.physicalAttack = 110, .avoid = 150, .reduceFire = 5, .reduceLight = 2};
    BattlerParameters values{.maxHp = 30, .maxSp = 9, .physicalAttack = 45, .avoid = -7, .reduceFire = 1};
    values.applyPose(pose);
    EXPECT_EQ(values,
              (BattlerParameters{
                  .maxHp = 30, .maxSp = 9, .physicalAttack = 49, .avoid = -10, .reduceFire = 6, .reduceLight = 2}));
    EXPECT_EQ(values.getAttributeReduce(AttributeId::LIGHT), 2);
    EXPECT_EQ(values.getAttributeReduce(6), 0);
}

TEST_F(BattlerTest, AbilitiesApplyInListOrder) {
    // The flat bonus counts per level, 5 * 2 = 10. Flat before percent gives (100 + 10) * 1.5 =
    // 165.
    const LearnedAbility flat(define<SkillAbilityParameterChange>({{"bp:physicalAttack", 5}, {"isAdd", true}}), 2);
    const LearnedAbility percent(define<SkillAbilityParameterChange>({{"bp:physicalAttack", 50}}));
    const MemberPtr member = makeMember();

    member->abilities = {flat, percent};
    member->refreshParameters();
    EXPECT_EQ(member->parameter().physicalAttack, 165);

    // Individualities come after abilities, so the same two bonuses now give 100 * 1.5 + 10 = 160.
    member->abilities = {percent};
    member->individualities = {flat};
    member->refreshParameters();
    EXPECT_EQ(member->parameter().physicalAttack, 160);
    EXPECT_EQ(member->parameter().speed, 100);
}

TEST_F(BattlerTest, ARequirementSeesTheMaximaMadeByEarlierAbilities) {
    const LearnedAbility doubleHp(define<SkillAbilityParameterChange>({{"bp:maxHp", 100}}));
    const LearnedAbility whenHurt(
        define<SkillAbilityParameterChange>({{"bp:speed", 100}, {"br:hpLessThan", 50}, {"br:spLessThan", 1000}}));
    const MemberPtr member = makeMember();

    // With the condition first, hp is still measured against a maximum of 100 and the speed bonus
    // stays off. Once doubleHp runs before it, the same hp is half as large a share of 200, and
    // speed doubles.
    member->abilities = {whenHurt, doubleHp};
    member->refreshParameters();
    EXPECT_EQ(member->parameter().speed, 100);
    member->abilities = {doubleHp, whenHurt};
    member->refreshParameters();
    EXPECT_EQ(member->parameter().speed, 200);

    // healAll fills hp to the doubled maximum. Dropping the abilities and refreshing must then
    // pull hp back down to 100.
    member->healAll();
    member->abilities = {};
    member->refreshParameters();
    EXPECT_EQ(member->hp, 100);
}

TEST_F(BattlerTest, ToleranceAbilitiesMultiply) {
    const auto* ward = define<SkillAbilityTolerance>({{"t:fire", -15}, {"t:ice", 0}});
    const MemberPtr member = makeMember();
    // Level 3 takes 15 * 3 = 45 percent off and level 1 takes 15: 100 * 0.55 * 0.85 = 46.75, cut
    // to 46. Adding the cuts up would give 40.
    member->abilities = {LearnedAbility(ward, 3), LearnedAbility(ward)};
    member->refreshParameters();
    EXPECT_EQ(member->tolerance().attribute[AttributeId::FIRE], 46);
    EXPECT_EQ(member->tolerance().attribute[AttributeId::ICE], 100);
}

TEST_F(BattlerTest, StatesScaleParametersAndDropTheFraction) {
    Battler battler;
    // Odd bases expose the cut: 101 * 1.5 = 151.5 gives 151, and 11 * 1.5 = 16.5 gives 16. Speed
    // ends at 62 because 45 * 1.4 in double arithmetic falls just below 63.
    battler.nakedParameters = {
        .maxHp = 101, .physicalAttack = 100, .physicalDefense = 11, .magicalDefense = 33, .speed = 45};
    for (const StateInfo* boost : {States::SHIELD, States::WEAPON, States::SPEED, States::MAGIC_SHIELD, States::MAXHP})
        battler.addState(boost, 3);
    battler.refreshParameters();
    EXPECT_EQ(battler.parameter(),
              (BattlerParameters{
                  .maxHp = 151, .physicalAttack = 130, .physicalDefense = 16, .magicalDefense = 46, .speed = 62}));

    // A second SPEED raises that state's level, and 45 * 1.8 gives 81. The other two bring attack
    // and both defences down to 1, not 0, and leave maxHp alone.
    for (const StateInfo* added : {States::SPEED, States::UPSET, States::NEAR_DEATH}) battler.addState(added, 3);
    battler.refreshParameters();
    EXPECT_EQ(
        battler.parameter(),
        (BattlerParameters{.maxHp = 151, .physicalAttack = 1, .physicalDefense = 1, .magicalDefense = 1, .speed = 81}));
}

TEST_F(BattlerTest, AStateAddedAgainRisesToItsHighestLevel) {
    Battler battler;
    EXPECT_EQ(battler.stateDisplayText(), "-");
    battler.addState(States::CHARGE, 1);
    EXPECT_TRUE(battler.isNormalCharge());
    battler.addState(States::CHARGE, 5);
    // The turns are replaced by the latest call, 3 after 5, while the level stays at its top of 2.
    EXPECT_EQ(battler.addState(States::CHARGE, 3), (State{States::CHARGE, 3, 2}));

    // A burn of zero turns does not count as burning, yet the display text names the burn twice
    // after the next one is added.
    battler.addState(States::BURN, 0);
    EXPECT_FALSE(battler.isBurn());
    battler.addState(States::BURN, 2);
    EXPECT_EQ(battler.stateDisplayText(), "バイチャージ、やけど、やけど");
}

TEST_F(BattlerTest, StatesRunOutOrAreCuredByPower) {
    Battler battler;
    std::vector<std::vector<int>> announced;
    battler.sigRemoveState.add([&](const std::vector<State>& removed) { announced.push_back(idsOf(removed)); });
    // Relies on the ids from BURN to TIRED being consecutive. These states get two turns and
    // SHIELD one, so they run out on different checks.
    for (int id = StateId::BURN; id <= StateId::TIRED; ++id) battler.addState(States::getById(id), 2);
    battler.addState(States::SHIELD, 1);

    // A cure takes every bad state whose need is within its power, so each later call returns just
    // what the weaker ones left. DISABLE_POSE, TIRED and SHIELD outlast even power 9.
    EXPECT_THAT(idsOf(battler.removeBadState(0)), ElementsAre(StateId::BLIND, StateId::SLEEP));
    EXPECT_THAT(idsOf(battler.removeBadState(1)), ElementsAre(StateId::BURN, StateId::FROSTBITE));
    EXPECT_THAT(idsOf(battler.removeBadState(9)), ElementsAre(StateId::CONFUSE, StateId::SILENCE));
    EXPECT_THAT(idsOf(battler.checkLostState()), ElementsAre(StateId::SHIELD));
    EXPECT_FALSE(battler.isActive());
    battler.checkLostState();
    battler.checkLostState();
    // Cures do not fire the signal. Each checkLostState does, even when nothing ran out, hence the
    // empty last entry.
    EXPECT_THAT(announced, ElementsAre(ElementsAre(StateId::SHIELD), ElementsAre(StateId::DISABLE_POSE, StateId::TIRED),
                                       ElementsAre()));
}

TEST_F(BattlerTest, StateMessagesDependOnKindAndSide) {
    // The messages open with a particle, so the battler's name has to be put in front. A member
    // suffers the burn, while the other side is described as being burnt.
    EXPECT_EQ(States::BURN->getMessageWhenAdd(*makeMember()), "はやけどを負った。");
    EXPECT_EQ(States::BURN->getMessageWhenAdd(Battler()), "をやけどさせた。");
    EXPECT_FALSE(States::ATTENTION->needShowMessageWhenAdd());
    EXPECT_EQ(States::BURN->createLostMessage("A"), "Aのやけどが治った。");
    EXPECT_EQ(States::SHIELD->createLostMessage("A"), "Aの防御アップの効果がきれた。");
    EXPECT_EQ(States::SLEEP->createLostMessage("A"), "Aは目がさめた。");
    // getById must agree with the id stored in each entry, from 0 up to NEAR_DEATH.
    for (int id = 0; id <= StateId::NEAR_DEATH; ++id) EXPECT_EQ(States::getById(id)->id, id);
    EXPECT_EQ(States::getByName(""), nullptr);
}

TEST_F(BattlerTest, OnlyAMembersDamageCountsForTheStageAndItCountsInFull) {
    playStage();
    const MemberPtr member = makeMember();
    // 150 points against 100 hp stop at 0 but enter the total whole, and the enemy's 7 are not
    // added. Having no hp left does not by itself make isAlive false.
    member->damage(150);
    Enemy::createFromEnemyInfo(&defineEnemy(), 1)->damage(7);
    EXPECT_EQ(member->hp, 0);
    EXPECT_TRUE(member->isAlive());
    EXPECT_EQ(UserData::current().currentStageState->totalDamage, 150);

    // Both changes overshoot on purpose: hp stops at its maximum and sp at 0.
    member->heal(INT32_LARGEST);
    member->addSp(-120);
    EXPECT_EQ(member->hp, 100);
    EXPECT_EQ(member->sp, 0);
}

TEST_F(BattlerTest, TheEarliestAbilityWinsATie) {
    Battler battler;
    // Equal values sit at both ends and in the middle, so a search that let a later tie win would
    // return index 2 or 3. The results point into the abilities list, and null means no ability of
    // that type.
    for (const double value : {1.2, 1.4, 1.4, 1.2}) battler.abilities.push_back(otherAbility("EXP_UP", value));
    EXPECT_EQ(battler.getAbilityOtherMaxValue(AbilityOtherType::EXP_UP), &battler.abilities[1]);
    EXPECT_EQ(battler.getAbilityOtherMinValue(AbilityOtherType::EXP_UP), &battler.abilities[0]);
    EXPECT_EQ(battler.getAbilityOtherMaxValue(AbilityOtherType::DAMAGE_UP), nullptr);
}

TEST_F(BattlerTest, ATurnStartsAfreshAndConfusionAlwaysSwapsTheSides) {
    const MemberPtr member = makeMember();
    const EnemyPtr enemy = Enemy::createFromEnemyInfo(&defineEnemy(), 1);
    startBattle({member}, {enemy});
    EXPECT_THAT(member->getOpponentBattlers(), ElementsAre(enemy));

    // The swap covers both lists: the confused member becomes its own opponent, and the enemy its
    // friend. Preparing the turn also ends the guard and sets a plain attack.
    member->addState(States::CONFUSE, 99);
    member->guardHardness = 2;
    member->randomValue = 9000;
    member->prepareForSelectAction();
    EXPECT_THAT(member->getOpponentBattlers(), ElementsAre(member));
    EXPECT_THAT(member->getFriendlyBattlers(), ElementsAre(enemy));
    EXPECT_FALSE(member->isGuarding());
    EXPECT_EQ(member->currentAction->behavior, SkillHolder::ATTACK());
}

TEST_F(BattlerTest, AFrozenCopyIsAPlainBattlerThatKeepsOnlyTheCharge) {
    const MemberPtr member = makeMember();
    member->addState(States::SLEEP, 3);
    // Four turns at level 2. Both numbers must reach the copy, while SLEEP is dropped.
    member->addState(States::CHARGE, 4, 2);
    const BattlerPtr copy = member->clone();
    EXPECT_FALSE(copy->isMember() || copy->isMemberSide);
    EXPECT_THAT(copy->states, ElementsAre(State{States::CHARGE, 4, 2}));
    EXPECT_EQ(copy->parameter(), member->parameter());
}

TEST_F(BattlerTest, ASavedStateOrSkillThatNoLongerExistsIsLeftOut) {
    loadMaster({{"SkillAbilityOther", {{{"id", 16000}, {"maxLevel", 5}}}}});
    // This state exists just here, not in the table that read looks ids up in. Ability 16999 is
    // likewise absent from the rows loaded above.
    const StateInfo retiredState{.id = 21};
    Battler saved;
    saved.states = {{&retiredState, 2}, {States::SPEED, 3, 2, true}};
    saved.abilities = {LearnedAbility(define<SkillAbilityOther>({{"id", 16999}})),
                       LearnedAbility(define<SkillAbilityOther>({{"id", 16000}}), 3)};
    saved.addStateRateWithAttack = 40;
    DataWriter writer;
    saved.write(writer);

    const LogCapture log;
    DataReader reader(writer.getByteArray());
    Battler loaded;
    loaded.read(reader);
    // Turns and level come back, but the fourth field, saved as true, returns as false. The two
    // unknown entries are skipped and their ids logged, and the rate of 40 still reads correctly.
    EXPECT_THAT(loaded.states, ElementsAre(State{States::SPEED, 3, 2, false}));
    EXPECT_EQ(loaded.abilities.size(), 1u);
    EXPECT_TRUE(loaded.hasAbility(16000, 3));
    EXPECT_EQ(loaded.addStateRateWithAttack, 40);
    EXPECT_TRUE(log.contains("21") && log.contains("16999"));
}

}  // namespace
}  // namespace game
