/*
 * Exercises Member over its whole life: levels and seeds, learning and forgetting, prices, damage,
 * tactics and the saved record. A member's figures come from its own lists of skills, abilities
 * and individualities, but also from the current UserData and from the static switch behind
 * applyRestrict(), so several tests prepare those first. The last part writes a member as each
 * supported schema version would have stored it, and reads it back. Anyone who adds a saved field
 * has to extend both memberRecordOfVersion and the expectations after it.
 */
#include "game/model/member/LevelupExp.h"
#include "game/model/member/LevelupSeedNum.h"
#include "game/model/member/MemberUtil.h"
#include "game/model/member/UniqueName.h"
#include "game/model/party/Tactics.h"
#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"
#include "game/model/stage/StageState.h"
#include "game/service/MasterService.h"
#include "platform/core/Json.h"
#include "support/rules/FighterTest.h"

namespace game {
namespace {

using MemberTest = FighterTest;
using testing::ElementsAre;

TEST_F(MemberTest, ExperienceCurvesReachTheirKnownTotals) {
    // Indexed by curve. The totals pass the 32-bit range but stay far below 2^53, so a double
    // holds them exactly and they can be compared for equality.
    constexpr double LEVEL_130[] = {87932474382871,  115244089630732, 157432337358141, 221509037499389,
                                    283186752310680, 349214200473369, 416515760692685, 544189427077407};
    for (int curve = 0; curve < 8; ++curve) {
        EXPECT_EQ(LevelupExp::getCurrentExp(1, curve), 0);
        // The next total seen from 129 is that of level 130, the last one in the tables. Higher
        // levels such as 140 are held at it, and asking for a step beyond 130 gives -1, which
        // callers must not treat as an amount.
        EXPECT_EQ(LevelupExp::getNextExp(129, curve), LEVEL_130[curve]);
        EXPECT_EQ(LevelupExp::getCurrentExp(140, curve), LEVEL_130[curve]);
        EXPECT_EQ(LevelupExp::getNextExp(130, curve), -1);
    }
    // Curve 8 is not part of the loop above and is checked at a single level.
    EXPECT_EQ(LevelupExp::getNextExp(6, 8), 20710000);
}

TEST_F(MemberTest, SeedPricesRiseWithTheLevel) {
    // Each triple is level, curve and seeds. The price steps up at certain levels, for instance
    // from 1 to 2 between 59 and 60, and depends on the curve too.
    for (const auto [level, curve, seeds] :
         {std::array{59, 0, 1}, {60, 0, 2}, {93, 4, 4}, {98, 6, 4}, {99, 6, 6}, {129, 7, 9}}) {
        EXPECT_EQ(LevelupSeedNum::getNextNumByLevel(level, curve)->num, seeds);
    }
    // No price exists at level 130 or for a town. The result is then empty, so it has to be tested
    // before num is read.
    EXPECT_FALSE(LevelupSeedNum::getNextNumByLevel(130, 0));
    EXPECT_FALSE(LevelupSeedNum::getNextNum(*makeMember(JobHolder::TOWN)));
}

TEST_F(MemberTest, LevelRaisesAddUpToTheEndOfTheTablesButOnlyTheLargestSlotRaiseCounts) {
    const MemberPtr member = makeMember();
    member->setMaxLevel(50);
    member->abilities = {otherAbility("LEVEL_LIMIT_UP", 5.9), otherAbility("SKILL_SLOT_PLUS", 1)};
    member->individualities = {otherAbility("LEVEL_LIMIT_UP", 10.9), otherAbility("SKILL_SLOT_PLUS", 2)};
    // Each raise loses its fraction before it is added: 50 + 5 + 10 = 65. Adding first would give
    // 50 + 16.8 and thus 66.
    EXPECT_EQ(member->maxLevel(), 65);
    EXPECT_EQ(member->maxSkillNum(), 8);
    member->addMaxLevel(70);
    // 50 + 70 + 15 would be 135, but the level stops at 130, where the experience tables end.
    EXPECT_EQ(member->maxLevel(), 130);
}

TEST_F(MemberTest, APreciousCreatureSellsForMoreAsTheStoryGoesOn) {
    const MemberPtr member = Member::create("A", JobHolder::PALADIN, 10);
    EXPECT_EQ(member->computeSellPrice(), 2000);
    member->abilities = {otherAbility("SELL_PRICE_UP", 1)};
    EXPECT_EQ(member->computeSellPrice(), 20000);
    // Cleared stages add up over the loop, so every price is computed with the earlier stages
    // cleared as well. Each of the three raises the price by 10000.
    for (const auto [stage, price] : {std::pair{51, 30000}, {113, 40000}, {135, 50000}}) {
        UserData::current().addClearStageCount(stage);
        EXPECT_EQ(member->computeSellPrice(), price);
    }
}

TEST_F(MemberTest, LearningRaisesAbilitiesButNeitherSkillsNorIndividualities) {
    const auto* ability = define<SkillAbilityParameterChange>({{"bp:hit", 1}, {"isAdd", true}, {"maxLevel", 3}});
    const auto* individuality = define<SkillAbilityOther>({{"isIndividuality", true}});
    const auto* magic = define<SkillMagic>({{"lb1:type", "HIT_RATE_ADD"}});
    const MemberPtr member = makeMember();
    member->individualities = {LearnedAbility(individuality, 2)};
    // The order 1, 3, 2 shows that a later, lower level does not pull an ability down from 3, and
    // that a magic stays at the level it was first learned with.
    for (const int level : {1, 3, 2}) {
        // The element type is spelled out because the three pointers have different types, and a
        // bare brace list of them could not be deduced.
        for (const Skill* skill : std::array<const Skill*, 3>{ability, individuality, magic})
            member->learnSkill(skill, level);
    }
    EXPECT_THAT(member->abilities, ElementsAre(LearnedAbility(ability, 3)));
    EXPECT_THAT(member->skillUses, ElementsAre(LearnedSkillUse(magic, 1)));
    // The ability adds 1 hit per level, so level 3 turns 100 into 103.
    EXPECT_EQ(member->parameter().hit, 103);

    // A book is refused when it would change nothing: the ability is at its maximum of 3 and the
    // magic is already known. The individuality is held at level 2, so only a book of level 3
    // helps.
    EXPECT_FALSE(member->enableUseSkillBook(ability));
    EXPECT_FALSE(member->enableUseSkillBook(magic));
    EXPECT_FALSE(member->enableUseSkillBook(individuality, 2));
    EXPECT_TRUE(member->enableUseSkillBook(individuality, 3));
    // An individuality is not in the list of abilities, so nothing is forgotten. A successful
    // forget returns the removed skill, after which its book is usable again.
    EXPECT_EQ(member->forgetAbility(individuality), nullptr);
    EXPECT_EQ(member->forgetSkillUse(magic), magic);
    EXPECT_TRUE(member->enableUseSkillBook(magic));
}

TEST_F(MemberTest, EachRemovedIndividualityRaisesThePrice) {
    const MemberPtr member = makeMember();
    std::vector<int> prices;
    member->sigRemoveIndividuality.add(
        [&](const LearnedAbility&) { prices.push_back(member->removeIndividualityPrice()); });
    // The member has no individuality yet, so this call announces nothing and adds no price. The
    // six entries below all come from the loop.
    member->removeIndividuality(otherAbility("EXP_UP", 1));
    for (int count = 0; count < 6; ++count) member->individualities.push_back(otherAbility("EXP_UP", 1));
    while (!member->individualities.empty()) member->removeIndividuality(member->individualities.front());
    // The price climbs with each removal and then stays at 120.
    EXPECT_THAT(prices, ElementsAre(20, 40, 60, 90, 120, 120));
}

TEST_F(MemberTest, SkillLevelsAddTheirBonuses) {
    const auto* drain = define<SkillMagic>({{"mainValue", 30},
                                            {"absorbHp", 0.5},
                                            {"lb1:type", "DAMAGE_OR_HEAL_VALUE_ADD"},
                                            {"lb1:value", 7.5},
                                            {"lb2:type", "ABSORB_VALUE_ADD"},
                                            {"lb2:value", 0.25}});
    const MemberPtr member = makeMember();
    // At level 3 both bonuses count: 30 + 7.5 is cut to 37, and 0.5 + 0.25 gives 0.75 uncut. Asked
    // explicitly for level 1, the skill gives its bare 30.
    member->learnSkill(drain, 3);
    EXPECT_EQ(member->getMainValue(drain), 37);
    EXPECT_EQ(member->getMainValue(drain, 1), 30);
    EXPECT_EQ(member->getAbsorbHp(drain), 0.75);
    EXPECT_EQ(member->getAbsorbMp(drain), 0);
    // The clone answers with the bare 30 even for level 3, so the bonus does not reach it.
    EXPECT_EQ(member->clone()->getMainValue(drain, 3), 30);
}

TEST_F(MemberTest, AFloorNeitherKillsNorHeals) {
    // The damage is also summed in the current stage state, so a stage has to be in play first.
    playStage();
    const MemberPtr member = makeMember();
    member->abilities = {otherAbility("DEC_FLOOR_DAMAGE", 5)};
    member->setHp(10);
    // 3 - 5 would be negative and would heal; it is held at 0 and the HP stay at 10.
    EXPECT_EQ(member->floorDamage(3), 0);
    EXPECT_EQ(member->hp, 10);
    // 30 - 5 = 25 is returned and added to the stage's total, although the member loses only 9 HP
    // because it is kept alive at 1.
    EXPECT_EQ(member->floorDamage(30), 25);
    EXPECT_EQ(member->hp, 1);
    EXPECT_EQ(UserData::current().currentStageState->totalDamage, 25);
}

TEST_F(MemberTest, AStageWeakensMembersOnlyWhileRestrictionsApply) {
    const MemberPtr member = makeMember();
    playStage().weak = true;
    // applyRestrict() hands out a reference to one switch shared by all members. The parameters
    // are recomputed after every change of it.
    Member::applyRestrict() = false;
    member->refreshParameters();
    EXPECT_EQ(member->parameter(), member->nakedParameters);

    Member::applyRestrict() = true;
    member->refreshParameters();
    EXPECT_EQ(member->parameter().countValidParams(1), 10);
    // Weakening brings speed down to 1 but leaves hit at 100, so not every parameter is reduced
    // alike.
    EXPECT_EQ(member->parameter().speed, 1);
    EXPECT_EQ(member->parameter().hit, 100);
}

TEST_F(MemberTest, TacticsAndThePickersOrderFollowTheMembersPlace) {
    UserData& record = UserData::current();
    const MemberPtr fighter = addToRoster(), supporter = addToRoster(), worker = addToRoster(), idler = addToRoster();
    record.setPartyMemberId(fighter->memberId, 0);
    record.tacticsId = Tactics::ANZEN->id;
    record.setSupporter(supporter, 2);
    // A supporter's tactics are stored by slot, so the index has to match the slot given to
    // setSupporter just above.
    record.supporterTacticsIds[2] = Tactics::RESTRICT_MAGIC->id;
    record.memberWorkingTreasureBoxes.push_back(std::make_shared<TreasureBox>());
    // 99 stands for an id that no roster member has; it is passed over, and the worker alone is
    // reported.
    record.memberWorkingTreasureBoxes[0]->memberIds = {99, worker->memberId};

    EXPECT_EQ(fighter->myTactics(), Tactics::ANZEN);
    EXPECT_EQ(supporter->myTactics(), Tactics::RESTRICT_MAGIC);
    // A member with no place in the party or among the supporters falls back to COSPA.
    EXPECT_EQ(idler->myTactics(), Tactics::COSPA);
    EXPECT_FALSE(makeMember()->isSupporter());
    EXPECT_THAT(MemberUtil::getWorkingMembers(), ElementsAre(worker));
    // The argument lists members to leave out. The idle one comes first, then the fighter, and the
    // one at work last.
    EXPECT_THAT(MemberUtil::getChoiceMembers({supporter}), ElementsAre(idler, fighter, worker));
}

TEST_F(MemberTest, AUsedSkillMovesToTheFront) {
    const MemberPtr member = makeMember();
    for (int count = 0; count < 3; ++count) member->learnSkill(define<SkillWaza>({}));
    // A copy of the order, since the calls below rearrange the member's own list.
    const auto before = member->skillUses;
    // This skill was never learned, so the list keeps its order. Only the second call has an
    // effect, moving the third skill to the front and the others back by one.
    MemberUtil::moveHeadOfSkillUses(*member, define<SkillWaza>({}));
    MemberUtil::moveHeadOfSkillUses(*member, before[2].skillUse());
    EXPECT_THAT(member->skillUses, ElementsAre(before[2], before[0], before[1]));
}

TEST_F(MemberTest, ASpecialNameSortsItsSkillsByKind) {
    loadMaster({{"SkillMagic", {{{"id", 10019}}}},
                {"SkillPose", {{{"id", 12000}}}},
                {"SkillAbilityOther", {{{"id", 16005}}}}});
    const auto name = UniqueName::parse(Json::parse(
        R"({"level": 12.7, "ballIds": [2, 4], "jobTypeId": 15, "skills": [10019, 12000, 16005, 1], "unknown": {}})"));
    // The fraction of 12.7 is dropped, a missing job id becomes -1, and the unknown key is
    // ignored.
    EXPECT_EQ(name.level, 12);
    EXPECT_EQ(name.jobId, -1);
    EXPECT_THAT(name.ballIds, ElementsAre(2, 4));
    // Each list takes only its own kind from the four ids. The pose 12000 and the id 1, which is
    // not loaded here, turn up in neither.
    EXPECT_THAT(name.skillUses(), ElementsAre($master().getSkillById(10019)));
    EXPECT_THAT(name.abilities(), ElementsAre($master().getSkillById(16005)));
    EXPECT_EQ(name.individuality(), nullptr);
    EXPECT_THAT(*getCandidateJob(*name.jobType(), 5), ElementsAre(JobHolder::get(JobHolder::HERO.id)));
    // When no job fits the type and rank, the result is empty, so it has to be checked before it
    // is dereferenced.
    EXPECT_FALSE(getCandidateJob(JobType::BANAL_MAN, 4));
}

/// A member's record as the game of that version wrote it.
Bytes memberRecordOfVersion(int version, int jobId = JobHolder::SENSHI.id) {
    DataWriter out;
    const auto ints = [&out](std::initializer_list<int> values) {
        for (const int value : values) out.writeInt(value);
    };
    // The fields follow in exactly the order in which Member reads them. A version test marks each
    // field that joined later, so a new one needs its own test at the place where it is written.
    ints({version});
    out.writeUTF("たろう");
    // Counting upwards makes each value reveal its position: HP is 1, SP 2, the parameters 3 to 17
    // and the tolerances 18 to 34. A speed of 9 is thus the seventh parameter, and a death
    // tolerance of 31 the fourteenth tolerance.
    for (int value = 1; value <= 2 + 15 + 17; ++value) out.writeInt(value);  // HP, SP, parameters, tolerances
    ints({1, StateId::BURN, 3, 1});
    out.writeBoolean(false);
    ints({1, 16000, 6});  // abilities
    out.writeBoolean(true);
    ints({StateId::SLEEP, 2, 30});
    if (version >= 46) ints({1, 15004, 2});
    ints({7, jobId, 50, 12});
    out.writeUTF("やあ");
    // The same amount is stored in a different width from version 28 on. Reading the wrong one
    // would shift every field behind it.
    version >= 28 ? out.writeDouble(1234) : out.writeInt(1234);
    ints({1, 10000, 0});  // active skills
    out.writeUTF("のんき");
    if (version >= 10) ints({5});
    if (version >= 11) ints({24});
    if (version >= 13) out.writeVectorInt(Equipment().itemIds);
    if (version >= 33) ints({2, 3, 4});
    if (version >= 34) ints({1, 16000, 1});
    if (version >= 47) ints({2});
    if (version >= 49) {
        ints({4});
        out.writeBoolean(true);
        out.writeBoolean(false);
    }
    if (version >= 51) out.writeBoolean(true);
    // A fresh DataWriter starts with four bytes of its own. They are cut off so that the record
    // begins with the version chosen here.
    return Bytes(out.getByteArray().begin() + 4, out.getByteArray().end());
}

TEST_F(MemberTest, RecordsOfEveryVersionLoadAndTheNewestIsWrittenBackUnchanged) {
    // Only the skills named in the record are loaded. The row allows 16000 a maximum of 5 while
    // the record holds 6 for it, and the comparison of bytes further down shows that the 6
    // survives.
    loadMaster({{"SkillMagic", {{{"id", 10000}}}}, {"SkillAbilityOther", {{{"id", 16000}, {"maxLevel", 5}}}}});
    for (int version = 9; version <= DataWriter::SCHEMA_VERSION; ++version) {
        SCOPED_TRACE(version);
        const Bytes record = memberRecordOfVersion(version);
        DataReader reader(record);
        Member member;
        member.read(reader);
        // Nothing may be left over; a remainder would mean that a field of this version was
        // skipped.
        EXPECT_EQ(reader.bytesAvailable(), 0u);
        EXPECT_EQ(member.nakedParameters.speed, 9);
        EXPECT_EQ(member.nakedTolerance.death, 31);
        EXPECT_EQ(member.sumExp, 1234);
        EXPECT_EQ(member.jobName(), version >= 10 ? "戦士+" : "戦士");
        // Fields that an old record lacks fall back to defaults: a count of 0, ball id -1 and
        // false for the two marks.
        EXPECT_EQ(member.getTriggerredCount(15004), version >= 46 ? 2 : 0);
        EXPECT_EQ(member.ballId, version >= 49 ? 4 : -1);
        EXPECT_EQ(member.isEvolution, version >= 49);
        EXPECT_EQ(member.getFavo(), version >= 51);
        // Writing produces the newest layout only, so older records cannot match byte for byte.
        if (version < DataWriter::SCHEMA_VERSION) continue;

        DataWriter writer;
        member.write(writer);
        EXPECT_EQ(writer.getByteArray(), record);
    }

    // No job has the id 999, and the member is refused as a whole instead of being loaded without
    // a job.
    const Bytes withoutJob = memberRecordOfVersion(DataWriter::SCHEMA_VERSION, 999);
    DataReader reader(withoutJob);
    EXPECT_THROW(Member().read(reader), FormatError);
}

}  // namespace
}  // namespace game
