/*
 * Checks the rules for a player's creatures and items: levelling, feeding creatures to one
 * another, evolution, reincarnation, skill books, dismantling, selling, crafting and equipping. A
 * test fills record(), calls the service and then reads both the returned result and the record,
 * since a refusal shows as a Japanese status text while an effect lands in the record. Steps
 * inside a test build on the state that earlier steps left, so their order matters. Service
 * methods with a test prefix forecast an outcome, and DryRunTest runs them against their real
 * twins on random rosters.
 */
#include "game/model/behavior/SkillUse.h"
#include "game/model/equipment/ItemInfoEquip.h"
#include "game/model/evolution/Evolution.h"
#include "game/model/flag/FlagId.h"
#include "game/model/flag/TutorialStatus.h"
#include "game/model/job/JobHelper.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/LevelupExp.h"
#include "game/model/member/Member.h"
#include "game/service/history/HistoryService.h"
#include "platform/core/Json.h"
#include "support/rules/RulesTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class RosterTest : public RulesTest {
protected:
    static constexpr int HEAL = 10001, BURNING = 10014, SMASH = 11005, ATTACK_UP = 13001, HASTY = 13501;
    static constexpr int THRIFTY = 16900, LIMITLESS = 16901, HUNGRY = 16902, AXE = 1001;

    // The three rows give THRIFTY, LIMITLESS and HUNGRY effects that the tests can count on, such
    // as 200 more levels for LIMITLESS. The round million makes a price readable from what is
    // left: 999'990 means that 10 was paid.
    RosterTest()
        : RulesTest(R"({"SkillAbilityOther": [
            {"id": 16900, "maxLevel": 1, "AbilityOtherType": "STRENGTHEN_PRICE_DOWN"},
            {"id": 16901, "maxLevel": 1, "AbilityOtherType": "LEVEL_LIMIT_UP", "1": 200},
            {"id": 16902, "maxLevel": 1, "AbilityOtherType": "EVOLUTION_SKILL_LEARN"}]})") {
        record().setMoney(1'000'000);
        recipe.addSkill(HEAL);
    }

    static const Skill* skill(int id) { return $master().getSkillById(id); }

    // The creature joins the record's roster as it is made. One built inside an argument list
    // therefore stays there after the call, and counts in later checks such as the ban on selling
    // everybody.
    static MemberPtr soldier(int level = 1, const std::map<int, int>& levelsBySkill = {}) {
        const MemberPtr member = addTestMember(JobHolder::SENSHI, level);
        for (const auto& [id, skillLevel] : levelsBySkill) member->learnSkill(skill(id), skillLevel);
        return member;
    }

    static MemberList several(int count, const Job* job) {
        MemberList members;
        while (std::ssize(members) < count) members.push_back(addTestMember(job));
        return members;
    }

    // Total experience at which a level begins on the soldier's curve. The span of a level is the
    // difference of two starts, so going from 48 to 49 takes startOfLevel(49) - startOfLevel(48).
    static double startOfLevel(int level) { return LevelupExp::getCurrentExp(level, JobHolder::SENSHI->expType); }

    void giveAxeTo(Member& member) { service.equip(member, record().addItem(AXE, 1), EquipmentSlot::WEAPON); }

    UserDataService& service = $userData();
    // Two priests and 500 gold turn a soldier into a paladin. Knowledge 18 is also given to a base
    // in one test, which shows that merging two lists adds no duplicate.
    Evolution recipe{.job = JobHolder::PALADIN,
                     .baseJobs = {JobHolder::SENSHI},
                     .needMoney = 500,
                     .materialJobs = {JobHolder::SOURYO},
                     .materialNums = {2},
                     .knowledge = {2, 18}};
};

TEST_F(RosterTest, ExperienceStopsAtTheCapAndAtTheEndOfTheCurve) {
    const MemberPtr member = soldier(48);
    // Far more than two levels need, yet a soldier stops at 50, so 48 yields just the steps to 49
    // and 50.
    const auto levelups = service.addExp(member, 1e12);
    ASSERT_THAT(levelups, SizeIs(2));
    EXPECT_EQ(levelups[0].reachExp, startOfLevel(49) - startOfLevel(48));
    EXPECT_EQ(levelups[1].currentParameters, member->job->computeParameters(50));
    // At the cap a further grant is dropped whole. The sum still holds all of the first 1e12,
    // because the surplus of the grant that reached the cap is kept, and the later 5 is missing
    // from it.
    EXPECT_THAT(service.addExp(member, 5), IsEmpty());
    EXPECT_EQ(member->sumExp, startOfLevel(48) + 1e12);

    // The cap would now be 50 + 200 = 250, but the curve ends at 130, so the level stops there.
    // The dry call comes first and must leave the member untouched for the real one.
    member->learnSkill(skill(LIMITLESS));
    EXPECT_EQ(service.testAddExp(member, 1e30).back().level, 130);
    service.addExp(member, 1e30);
    EXPECT_EQ(member->level, 130);
}

TEST_F(RosterTest, SeedsBuyExactlyOneLevel) {
    const MemberPtr member = soldier(49);
    // Seven points into level 49. The seeds have to make up just the rest, which the later
    // comparison with the exact start of level 50 proves.
    member->sumExp += 7;
    EXPECT_EQ(service.levelupByItem(member).status, "しあわせの種が足りません");
    record().addItem(ItemId::LEVELUP_SEED, service.testLevelupByItem(member).consumeItemNum);
    EXPECT_TRUE(service.levelupByItem(member).isSuccess());
    EXPECT_EQ(member->sumExp, startOfLevel(50));
    EXPECT_EQ(record().getItemNum(ItemId::LEVELUP_SEED), 0);

    const StrengthenResult capped = service.testLevelupByItem(member);
    EXPECT_EQ(capped.status, "これ以上レベルアップできません");
    // A refused forecast still carries the level that would have come next, 50 + 1, so a caller
    // has to look at the status and not at the level.
    EXPECT_EQ(capped.level(), 51);
    // The raise is added to the present cap of 50: 50 more would make 100 and is refused as a
    // whole, while 49 more lands exactly on 99.
    EXPECT_EQ(service.addMaxLevel(member, 50).status, "レベルは99までしかあげられません");
    EXPECT_TRUE(service.addMaxLevel(member, 49).isSuccess());
    EXPECT_EQ(member->maxLevel(), 99);
}

TEST_F(RosterTest, StrengtheningIsCheapForBeginners) {
    const MemberPtr base = soldier(10);
    const MemberList materials = several(3, JobHolder::ARCHER);
    // Works out the price anew at each call, so the same base and materials show how the progress
    // and the traits set in between change it.
    const auto price = [&] { return service.testStrengthen(base, materials).consumeMoney; };
    EXPECT_EQ(price(), 10);
    // The first strengthening ends the flat price of 10. The same three archers then cost 30, and
    // 900 once stage 5 is cleared.
    service.strengthen(soldier(), {soldier()});
    EXPECT_EQ(record().money(), 999'990);
    EXPECT_EQ(price(), 30);
    clearStages({5});
    EXPECT_EQ(price(), 900);
    // A base at its highest level pays half, 900 to 450, and THRIFTY halves that again to 225. The
    // two discounts multiply.
    base->setMaxLevel(10);
    EXPECT_EQ(price(), 450);
    base->learnSkill(skill(THRIFTY));
    EXPECT_EQ(price(), 225);

    // One coin short of 225. The purse stays this low for the next two calls, so their other
    // messages show that those checks come before the one for money.
    record().setMoney(224);
    EXPECT_EQ(service.strengthen(base, materials).status, "お金がたりません");
    record().removeMember(materials[0]);
    EXPECT_EQ(service.strengthen(base, materials).status, "存在しないはずのキャラが選ばれています");
    EXPECT_EQ(service.strengthen(base, {}).status, "誰も素材に選ばれていません");
}

TEST_F(RosterTest, AMaterialGivesAtLeastAShareOfTheLevelHoweverLargeThatIs) {
    const MemberPtr base = soldier(95);
    base->setMaxLevel(99);
    // Six percent of the span from level 95 to 96 is the least that one material gives. The
    // assertion below makes sure that the amount is beyond a 32-bit integer, without which the
    // test would not notice an overflow.
    const double floor = (startOfLevel(96) - startOfLevel(95)) * 0.06;
    ASSERT_GT(floor, INT32_LARGEST);
    // A soldier fed to a soldier counts one and a half times. Six archers get no such factor but a
    // bonus of three percent for their number, with a tolerance of 1 for rounding.
    EXPECT_EQ(service.testStrengthen(base, {soldier()}).addExp, roundHalfUp(floor * 1.5));
    EXPECT_NEAR(service.testStrengthen(base, several(6, JobHolder::ARCHER)).addExp, floor * 6 * 1.03, 1);

    const MemberPtr veteran = addTestMember(JobHolder::ARCHER, 20);
    // Switched on after the checks above, which would otherwise include it. The archer is of
    // another job, so the 1.5 here comes from the lucky effect, on top of 30 percent of the
    // veteran's own experience.
    record().luckyEffects.setInfinityExpire(LuckyEffects::LUCKY_GATTAI_EXP);
    EXPECT_EQ(service.testStrengthen(soldier(), {veteran}).addExp, roundHalfUp(veteran->sumExp * 0.3 * 1.5));
}

TEST_F(RosterTest, SkillsPassFromRelatedJobsAndGrowWithEachCopy) {
    const MemberPtr base = soldier();
    const MemberPtr stranger = addTestMember(JobHolder::ARCHER);
    stranger->learnSkill(skill(HEAL));
    const MemberList materials{soldier(1, {{ATTACK_UP, 3}}), soldier(1, {{ATTACK_UP, 2}}), stranger};
    // The archer's HEAL is not passed on while the base knows nothing of that job. Entering the
    // job's id in the knowledge is what opens the way below.
    EXPECT_THAT(service.testStrengthen(base, materials).skills, IsEmpty());

    base->knowledge = {JobHolder::ARCHER.id};
    giveAxeTo(*stranger);
    stranger->individualities.emplace_back(LearnedSkill(skill(HASTY), 2));
    // Passing on an individuality depends on a draw, so the draw is pinned. 3.5 / 101 is the
    // middle of the fourth of 101 equal slots, where rounding cannot tip it into a neighbour.
    runtime().random().fix({3.5 / 101});
    const StrengthenResult result = service.strengthen(base, materials);
    EXPECT_EQ(base->getLearnedSkill(skill(ATTACK_UP))->exp, 4);
    EXPECT_TRUE(base->hasSkill(skill(HEAL)) && base->hasAbility(HASTY, 2) && result.learnedIndividuality);
    // All three materials are gone and the base alone remains. The axe that the stranger wore goes
    // back to the bag and is not lost with its wearer.
    EXPECT_EQ(record().memberNum(), 1);
    EXPECT_EQ(record().getItemNum(AXE), 1);
}

TEST_F(RosterTest, ASkillFromBothAMaterialAndALevelIsHeldOnce) {
    // A copy, so that the shared soldier job keeps its own candidates for other tests. The members
    // are made with the address of this local, which therefore has to outlive their use.
    Job job = *JobHolder::SENSHI;
    job.abilityCandidates = {{.data = ATTACK_UP, .level = 2}};
    const MemberPtr base = addTestMember(&job);
    const MemberPtr material = addTestMember(&job, 10);
    material->learnSkill(skill(ATTACK_UP), 4);
    // The fed creature stands at level 10 to lift the base to level 2, where the job grants
    // ATTACK_UP, the skill that the material hands over in the same call.
    ASSERT_NE(service.strengthen(base, {material}).levelupResults.at(0).addAbility, nullptr);
    // ElementsAre with one matcher also demands a length of one, so a second entry for the same
    // skill would fail here.
    EXPECT_THAT(base->abilities, ElementsAre(testing::Field(&LearnedSkill::exp, 3)));
}

TEST_F(RosterTest, TheTownTakesItsMaterialsInForFree) {
    const MemberPtr settler = soldier(7, {{HEAL, 1}});
    const StrengthenResult result = service.strengthen(record().townRude, {settler});
    EXPECT_TRUE(result.isSuccess());
    EXPECT_EQ(record().money(), 1'000'000);
    // The town learns nothing from a settler who knows HEAL and pays nothing, but the settler's
    // display name is kept in the history.
    EXPECT_THAT(record().townRude->skillUses, IsEmpty());
    ASSERT_THAT(record().hitogataSelectHistories, SizeIs(1));
    EXPECT_EQ(record().hitogataSelectHistories.begin()->second.name, settler->displayName);
}

TEST_F(RosterTest, EvolutionPicksOnlyIdleMaterials) {
    const MemberPtr base = soldier(50);
    const MemberList priests = several(4, JobHolder::SOURYO);
    // A favourite is passed over by the automatic choice. Three of four priests are left for two
    // places, so the call refuses and offers those three in the one list for the recipe's one
    // material job.
    priests[0]->setFavo(true);
    const EvolutionResult tooMany = service.testEvolve(&recipe, base);
    EXPECT_EQ(tooMany.status, "必要以上の素材が選択されています");
    EXPECT_THAT(tooMany.overMaterialsCandidate, ElementsAre(SizeIs(3)));

    // A party member is passed over as well, which leaves exactly the two that are needed. The
    // null status stands for a dry run without objections.
    record().setPartyMemberId(priests[1]->memberId, 0);
    EXPECT_EQ(service.testEvolve(&recipe, base).status, std::nullopt);
    EXPECT_EQ(service.testEvolve(&recipe, soldier()).status, "レベルが最大ではありません");
    EXPECT_EQ(service.testEvolve(&recipe, base, MemberList{soldier()}).status, "不要な素材が含まれています");

    // With a supporter taken out one priest remains. The purse is empty too, so the message shows
    // that missing materials are reported ahead of missing money.
    record().setSupporter(priests[2], 0);
    record().setMoney(0);
    EXPECT_EQ(service.testEvolve(&recipe, base).status, "素材が不足しています");
}

TEST_F(RosterTest, AnEvolvedCreatureTakesTheBasesPlaceInFullHealth) {
    const MemberPtr base = soldier(50, {{SMASH, 1}, {HUNGRY, 1}});
    base->knowledge = {18, 3};
    base->serifu = "わたしだけの台詞";
    const MemberList priests = several(2, JobHolder::SOURYO);
    priests[0]->learnSkill(skill(BURNING));
    // While this flag is set the evolution is free, which is why the million is still whole
    // afterwards. The second evolution pays the recipe's 500.
    record().gflags.set(FlagId::START_TUTORIAL_EVOLUTION);
    // Marks each high class as already reached except the paladin, so that this very evolution
    // completes the set and unlocks the two further jobs.
    for (const Job* job : JobHelper::HIGH_CLASS_JOBS()) record().getZukanItem(job).doneEvolution = job != recipe.job;

    const EvolutionResult result = service.evolve(&recipe, base, priests);
    // The new creature is stored under the id of the old one. `base` still points to the old
    // object, so its line can be compared with the one taken over.
    const MemberPtr paladin = record().getMember(base->memberId);
    ASSERT_EQ(paladin->job, recipe.job);
    EXPECT_EQ(std::tuple(paladin->level, paladin->hp, paladin->serifu),
              std::tuple(1, paladin->parameter().maxHp, base->serifu));
    EXPECT_THAT(paladin->skillUses, SizeIs(3));
    // The base's own knowledge comes first in its old order, then what the recipe adds: {18, 3}
    // and {2, 18} give 18, 3, 2.
    EXPECT_THAT(paladin->knowledge, ElementsAre(18, 3, 2));
    EXPECT_EQ(record().memberNum(), 1);
    EXPECT_TRUE(result.unlockHeroAndKenja && TutorialStatus::current().needAfterEvolutionExplain);
    EXPECT_EQ(record().money(), 1'000'000);
    const std::pair reached(record().rank(), record().exp());
    // The 1300 points gained use up four rank steps, 240 + 255 + 270 + 290 = 1055, so rank 5 is
    // reached with 245 left over.
    EXPECT_EQ(reached, std::pair(5, 1300 - 240 - 255 - 270 - 290));

    several(2, JobHolder::SOURYO);
    EXPECT_FALSE(service.evolve(&recipe, soldier(50)).unlockHeroAndKenja);
    EXPECT_EQ(record().money(), 999'500);
    // A second paladin unlocks nothing and brings no rank experience, so the pair saved above
    // still holds.
    EXPECT_EQ(std::pair(record().rank(), record().exp()), reached);
}

TEST_F(RosterTest, ReincarnationCostsABallOfTheNewJob) {
    const MemberPtr member = soldier(30, {{SMASH, 1}});
    EXPECT_EQ(service.reincarnate(member).status, "転生することができないヒトガタです");
    member->reincarnationJobId = JobHolder::KNIGHT.id;
    EXPECT_EQ(service.reincarnate(member).status, "水晶玉を持っていません");
    // Item 6 is the ball that this target job asks for. It is used up, while the skill survives
    // the fall from level 30 to level 1.
    record().addItem(6, 1);
    const MemberPtr knight = service.reincarnate(member).newMember;
    EXPECT_EQ(record().getMember(member->memberId), knight);
    EXPECT_TRUE(knight->level == 1 && knight->hasSkill(skill(SMASH)) && record().getItemNum(6) == 0);
}

TEST_F(RosterTest, BooksTeachAndSeedsTrain) {
    // A book's id is the skill's id plus 10000, a seed's is the skill's id plus 20000, and each
    // book level above the first adds a million. HASTY 13501 at level 3 gives 2'023'501.
    constexpr int HASTY_BOOK = HASTY + 10000, HASTY_BOOK_3 = HASTY_BOOK + 2'000'000, ATTACK_SEED = ATTACK_UP + 20000;
    const MemberPtr member = soldier(1, {{ATTACK_UP, 3}});
    EXPECT_EQ(service.learnSkill(HASTY_BOOK, member).status, "アイテムを所持していません");
    for (const int item : {HASTY_BOOK, HASTY_BOOK_3, ATTACK_SEED, ATTACK_UP + 10000}) record().addItem(item, 3);

    EXPECT_TRUE(service.learnSkill(HASTY_BOOK, member).isSuccess());
    EXPECT_TRUE(service.learnSkill(HASTY_BOOK_3, member).levelup);
    EXPECT_EQ(member->individualities.at(0).level(), 3);
    EXPECT_EQ(service.learnSkill(HASTY_BOOK_3, member).status, "既にこのスキルを覚えています");
    EXPECT_EQ(service.learnSkill(ATTACK_UP + 10000, member).status, "既にこのスキルを覚えています");
    // Three were given and one was read. The refused second reading took none.
    EXPECT_EQ(record().getItemNum(HASTY_BOOK_3), 2);

    const MemberPtr full = soldier();
    // Three individualities fill the list. The same one three times will do, as the limit goes by
    // the number of entries.
    full->individualities.assign(3, LearnedAbility(LearnedSkill(skill(THRIFTY))));
    EXPECT_EQ(service.learnSkill(HASTY_BOOK, full).status, "覚えられるスキルが上限をこえています");
    EXPECT_EQ(service.addSkillExp(ATTACK_SEED, full).status, "このスキルはまだ覚えていません");

    // Four seeds are asked for and three are held. The refusal takes none of them, or the next
    // call could not spend all three.
    EXPECT_EQ(service.addSkillExp(ATTACK_SEED, member, 4).status, "アイテムを所持していません");
    EXPECT_TRUE(service.addSkillExp(ATTACK_SEED, member, 3).isLevelup());
    EXPECT_TRUE(member->hasAbility(ATTACK_UP, 4));
}

TEST_F(RosterTest, DismantlingGivesAQuarterOfTheBooksOrHalfForCrystals) {
    const MemberPtr member = soldier(50, {{HEAL, 1}, {BURNING, 1}, {SMASH, 1}, {ATTACK_UP, 5}, {THRIFTY, 1}});
    member->individualities.emplace_back(LearnedSkill(skill(HASTY), 2));
    EXPECT_EQ(service.testDisassembleByCrystal(member).status, "すべてのヒトガタを分解することはできません");
    // The soldier made for this check stays in the roster. That is why the next line is refused
    // for want of crystals and no longer for dismantling the last creature.
    EXPECT_EQ(service.testDisassembleByGold(soldier(50)).status, "スキルを覚えていません");
    EXPECT_EQ(service.testDisassembleByCrystal(member).status, "クリスタルがたりません");

    const DisassembleResult forGold = service.testDisassembleByGold(member);
    // HASTY at level 2 as a book: 13501 + 10000 + 1'000'000.
    EXPECT_EQ(forGold.candidateItems.at(0)->getRawItemInfoId(), 1'023'501);
    // The sum is 480. Times 8 / 5 that makes 768, with no remainder lost, and doubled 1536.
    EXPECT_EQ(forGold.consumeMoney, (80 + 20 + 300 + 30 + 50) * 8 / 5 * 2);

    record().addFreeCrystal(100);
    EXPECT_TRUE(service.disassembleByCrystal(member).isSuccess());
    EXPECT_THAT(record().getAllItems(), SizeIs(4));
    EXPECT_EQ(record().crystal(), 0);
    EXPECT_EQ($history().historyQueue().at(0)["data"]["job"], "戦士");
}

TEST_F(RosterTest, SellingKeepsAFighterAndNeverOverflowsThePurse) {
    const MemberList members{soldier(20), soldier()};
    EXPECT_EQ(service.sellMember(members).status, "すべてのヒトガタを売ることはできません");
    EXPECT_EQ(service.sellMember({}).status, "売却するヒトガタを選んでください");
    // A creature without hit points does not count as one that is left, so selling both others is
    // still refused although the roster has a third.
    const MemberPtr lump = soldier();
    lump->parameterWithEffects.maxHp = 0;
    EXPECT_EQ(service.sellMember(members).status, "すべてのヒトガタを売ることはできません");

    record().luckyEffects.setInfinityExpire(LuckyEffects::LUCKY_HITOGATA_SELL);
    // One below the largest amount. The result names the full doubled price, but the purse stops
    // at the limit and does not wrap around.
    record().setMoney(INT32_LARGEST - 1);
    EXPECT_EQ(service.sellMember({members[0]}).gold, 2 * members[0]->computeSellPrice());
    EXPECT_EQ(record().money(), INT32_LARGEST);
}

TEST_F(RosterTest, CraftingAndEquippingMoveItemsOnlyWhenTheySucceed) {
    const auto* axe = $master().getItemInfoById<ItemInfoEquip>(AXE);
    record().addItem(18, 2);
    // The price is beyond the purse as well, so the message shows that missing items are reported
    // before missing money.
    EXPECT_EQ(service.make({{18, 3}}, INT32_LARGEST, 0, axe).status, "アイテムがたりません");
    EXPECT_TRUE(service.make({{18, 2}}, 100, 7, axe).isSuccess());
    EXPECT_TRUE(record().gflags.get(7) && record().money() == 999'900 && record().getItemNum(18) == 0);
    EXPECT_EQ(service.lastMakeItem->itemInfo(), axe);

    const MemberPtr member = soldier();
    // The figures are worked out as if the axe were worn. The member is not changed by it, as the
    // empty hand in the next check shows.
    EXPECT_EQ(service.getParametersWithEquipItem(*member, EquipmentSlot::WEAPON, *axe).physicalAttack,
              member->nakedParameters.physicalAttack + 12);
    EXPECT_EQ(service.removeEquipment(*member, EquipmentSlot::WEAPON), nullptr);
    EXPECT_THROW(service.equip(*member, record().getItem(18), EquipmentSlot::WEAPON), ArgumentError);
    service.discardItems(record().getAllItems());
    EXPECT_THAT(record().getAllItems(), IsEmpty());
}

// Each operation is tried on random creatures, first dry and then for real. drawRoster sets the
// scene for a round, and expectForetold compares the two runs and counts how they ended.
class DryRunTest : public RosterTest {
protected:
    static MemberPtr anyMember() { return RandomUtil::pick(record().getAllMembersAsVector()); }

    void drawRoster() {
        // Starts each round with new creatures and a new purse. Crystals and items are not reset,
        // so crystals pile up by 20 a round and dismantling for 100 becomes payable after several
        // rounds.
        record().allMembers.clear();
        record().setMoney(RandomUtil::pick(std::array{0, 600, 100'000}));
        record().addFreeCrystal(20);
        for (const int item : {ItemId::LEVELUP_SEED, HEAL + 10000, ATTACK_UP + 20000}) {
            record().addItem(item, RandomUtil::generateInt(0, 1));
        }
        for (int left = 8; left > 0; --left) {
            const Job* job = RandomUtil::pick(std::array{JobHolder::SENSHI, JobHolder::SOURYO, JobHolder::SLIME});
            // Clamping puts many creatures exactly on their limit, as a soldier drawn from 50
            // upwards lands on 50. Evolution needs such a base to get past its level check.
            const MemberPtr member = addTestMember(job, std::min(job->levelLimit, RandomUtil::generateInt(1, 90)));
            for (const int id : {HEAL, BURNING, SMASH, ATTACK_UP, HUNGRY}) {
                if (RandomUtil::conditionTrue(50)) member->learnSkill(skill(id), RandomUtil::generateInt(1, 5));
            }
            member->individualities.emplace_back(LearnedSkill(skill(HASTY)));
            giveAxeTo(*member);
        }
    }

    /// `describe` gives the numbers that a screen shows of a result.
    template <class Dry, class Real, class... Arguments>
    void expectForetold(Dry dryRun, Real realRun, auto describe, const Arguments&... arguments) {
        const Bytes before = record().toByteArray();
        const auto dry = (service.*dryRun)(arguments...);
        // The assertion leaves this function on failure, so the real run never starts from a
        // record that the dry run has already changed.
        ASSERT_TRUE(record().toByteArray() == before) << typeid(dry).name();
        // Read before the real run, since a result can point to live members that the run changes.
        const auto foretold = describe(dry);

        const auto real = (service.*realRun)(arguments...);
        // A dry run has no status when it finds no objection, where the real one says 成功しました. A
        // refusal must give the same words in both.
        EXPECT_EQ(real.status, dry.status.value_or("成功しました"));
        EXPECT_EQ(describe(real), foretold);
        // The saved bytes must differ after a success and be identical after a refusal, which also
        // catches a refused call that took part of its price.
        EXPECT_EQ(record().toByteArray() != before, real.isSuccess());
        ++(real.isSuccess() ? successes : refusals);
    }

    int successes = 0;
    int refusals = 0;
};

TEST_F(DryRunTest, ChangesNothingAndForetellsTheRealRun) {
    using Service = UserDataService;
    const auto growth = [](const StrengthenResult& result) {
        return std::tuple(result.addExp, result.level(), result.consumeMoney, result.skills.size());
    };
    const auto evolution = [](const EvolutionResult& result) {
        return std::tuple(result.materials, result.evolutionMember->skillUses, result.consumeMoney);
    };
    const auto books = [](const DisassembleResult& result) {
        return std::tuple(result.getNum, result.consumeMoney, result.consumeCrystal);
    };
    const Service::Kept all;
    record().gflags.get(999);  // Even reading a flag lengthens the saved set.
    // Ends the beginners' price for strengthening, so that the smaller purses can fall short and
    // give refusals.
    clearStages({5});
    for (int round = 0; round < 40; ++round) {
        drawRoster();
        const MemberList roster = record().getAllMembersAsVector();
        expectForetold(&Service::testStrengthen, &Service::strengthen, growth, roster[0],
                       MemberList{roster[1], roster[2]}, all, all);
        // anyMember() is drawn once, as the argument is built, so both runs get the same creature.
        // Eight are enough for a round: two go into strengthening, at most two into evolution and
        // at most one into each dismantling, which leaves one to draw for the sale.
        expectForetold(&Service::testEvolve, &Service::evolve, evolution, &recipe, anyMember(), std::nullopt, all, all);
        expectForetold(&Service::testLevelupByItem, &Service::levelupByItem, std::mem_fn(&StrengthenResult::addExp),
                       anyMember());
        expectForetold(&Service::testLearnSkill, &Service::learnSkill, std::mem_fn(&SkillLearnResult::addSkill),
                       HEAL + 10000, anyMember());
        expectForetold(&Service::testAddSkillExp, &Service::addSkillExp,
                       std::mem_fn(&AddSkillExpResult::afterLearnedSkill), ATTACK_UP + 20000, anyMember(), 1);
        expectForetold(&Service::testDisassembleByGold, &Service::disassembleByGold, books, anyMember());
        expectForetold(&Service::testDisassembleByCrystal, &Service::disassembleByCrystal, books, anyMember());
        expectForetold(&Service::testSellMember, &Service::sellMember, std::mem_fn(&SellMemberResult::gold),
                       MemberList{anyMember()});
    }
    // Eight operations over 40 rounds make 320 trials. Asking for more than 50 of each outcome
    // keeps the test from passing on refusals alone.
    EXPECT_GT(std::min(successes, refusals), 50);
}

}  // namespace
}  // namespace game
