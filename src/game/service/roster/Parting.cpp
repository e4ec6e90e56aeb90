/*
 * Takes members out of the roster in exchange for something: disassembling yields skill books and
 * costs gold or crystals, while selling yields gold. Each routine works out the price and the
 * status first, and changes the record only once goesAhead agrees. A later status check overwrites
 * an earlier one, so the order of the checks decides which reason is reported. Both kinds of
 * disassembly end in turnIntoBooks, which also saves.
 */
#include "game/model/behavior/Skill.h"
#include "game/model/item/ItemInfoBook.h"
#include "game/model/job/Job.h"
#include "game/model/job/JobRankHolder.h"
#include "game/model/member/Member.h"
#include "game/service/history/HistoryService.h"
#include "game/service/roster/Run.h"

namespace game {

namespace {

constexpr int CANDIDATES_PER_BOOK = 4;
constexpr int CRYSTALS_PER_BOOK = 50;

/// The roster has to keep somebody who can fight.
bool leavesNoFighter(const MemberList& leaving) {
    // The test runs over those who stay. If nobody stays, all_of is true for the empty list, so
    // giving up the last member is caught too.
    return std::ranges::all_of(UserData::current().getAllMembersAsVector(leaving), &Member::isMaterialJob);
}

// Individualities give a book of their own level whether or not isEnableBook holds. Skills and
// abilities need isEnableBook and give a level 1 book, whatever level they had reached.
ItemList booksWithin(const Member& member) {
    ItemList books;
    const auto addBook = [&](const LearnedSkill& learned, int level) {
        // Level 1 is the plain book id, and each further level adds one LEVEL_STEP, so level 3
        // adds two.
        const int rawId = ItemInfoBook::getBookItemId(learned.skillId()) + ItemInfo::LEVEL_STEP * (level - 1);
        books.push_back(Item::create(rawId, 1));
    };
    for (const LearnedSkill& individuality : member.individualities) addBook(individuality, individuality.level());
    for (const LearnedSkill& skill : member.skillUses) {
        if (skill.skill->isEnableBook()) addBook(skill, 1);
    }
    for (const LearnedSkill& ability : member.abilities) {
        if (ability.skill->isEnableBook()) addBook(ability, 1);
    }
    return books;
}

DisassembleResult beginDisassembling(const MemberPtr& member) {
    DisassembleResult result;
    result.member = member;
    result.candidateItems = booksWithin(*member);
    // Rounds up: one to four candidates give one book, five give two, and none give zero.
    result.getNum = (static_cast<int>(result.candidateItems.size()) + CANDIDATES_PER_BOOK - 1) / CANDIDATES_PER_BOOK;
    // The weakest of the refusals, since the callers' own checks come later and overwrite it.
    if (!member->isMaxLevel()) result.status = DisassembleResultStatus::NOT_MAX_LEVEL;
    return result;
}

// Charges the average candidate price, times eight, for each book to be drawn. Five candidates
// priced 100 with two draws cost 800 * 2 = 1600, or 2400 for the two high classes. The early
// return keeps the average from dividing by zero.
int disassemblingPrice(const DisassembleResult& result) {
    if (result.candidateItems.empty()) return 0;
    double total = 0;
    for (const ItemPtr& book : result.candidateItems) total += ItemInfoBook::getPrice(book->itemInfoId()) * 8.0;
    const int price = toInt32(total / result.candidateItems.size() * result.getNum);

    const int jobRank = result.member->job->jobRank;
    const bool isHighClass = jobRank == JobRankHolder::HIGH_CLASS || jobRank == JobRankHolder::SUPER_HIGH_CLASS;
    return isHighClass ? toInt32(price * 1.5) : price;
}

// Each drawn book leaves the choicer, so no candidate is handed out twice. That needs getNum to be
// no larger than the candidate list, which both callers keep to. The raw id is stored so that the
// book's level is kept.
void turnIntoBooks(DisassembleResult& result) {
    UserData& record = UserData::current();
    record.removeMember(result.member);
    WeightedRandomChoicer<ItemPtr> candidates = result.createChoicer();
    for (int drawn = 0; drawn < result.getNum; ++drawn) {
        const ItemPtr book = candidates.choice(/*remove=*/true);
        record.addItem(book->getRawItemInfoId(), 1);
        result.addItem(book);
    }
    succeedAndSave(result);
}

DisassembleResult runDisassembleByGold(Run run, const MemberPtr& member) {
    UserData& record = UserData::current();
    DisassembleResult result = beginDisassembling(member);
    result.consumeMoney = disassemblingPrice(result);
    if (leavesNoFighter({member})) result.status = DisassembleResultStatus::CANNOT_DISASSEMBLE_ALL_MEMBER;
    if (record.money() < result.consumeMoney) result.status = DisassembleResultStatus::SHORT_OF_MONEY;
    // Having no books to give outranks the other refusals here.
    if (result.candidateItems.empty()) result.status = DisassembleResultStatus::NO_SKILL;
    if (!goesAhead(run, result)) return result;

    record.addMoney(-result.consumeMoney);
    turnIntoBooks(result);
    return result;
}

DisassembleResult runDisassembleByCrystal(Run run, const MemberPtr& member) {
    UserData& record = UserData::current();
    DisassembleResult result = beginDisassembling(member);
    result.consumeCrystal = result.getNum * CRYSTALS_PER_BOOK;
    // The price is fixed before the count is doubled. Five candidates cost 2 * 50 = 100 crystals
    // and give four books; a single candidate costs 50 and still gives one, because the list size
    // is the ceiling.
    result.getNum = std::min<int>(result.getNum * 2, result.candidateItems.size());
    if (record.crystal() < result.consumeCrystal) result.status = DisassembleResultStatus::SHORT_OF_CRYSTAL;
    if (result.candidateItems.empty()) result.status = DisassembleResultStatus::NO_SKILL;
    if (leavesNoFighter({member})) result.status = DisassembleResultStatus::CANNOT_DISASSEMBLE_ALL_MEMBER;
    if (!goesAhead(run, result)) return result;

    // Paid before turnIntoBooks, whose save then covers the payment and the books together.
    record.useCrystal(result.consumeCrystal);
    turnIntoBooks(result);
    // The member has left the roster by now, but the pointer still gives the name and job for the
    // history entry.
    $history().putAndSync(
        HistoryUseCrystal::create(HistoryUseCrystal::TYPE_DISASSEMBLE_HITOGATA, result.consumeCrystal,
                                  {{"name", member->displayName}, {"job", member->job->displayName}}));
    return result;
}

int sellingPrice(const MemberList& members) {
    // Summed in 64 bits so that neither a long list nor the doubling can overflow before the total
    // is clamped to the int range.
    int64_t gold = 0;
    for (const MemberPtr& member : members) gold += member->computeSellPrice();
    if (UserData::current().luckyEffects.isInForce(LuckyEffects::LUCKY_HITOGATA_SELL)) gold *= 2;
    return saturateInt32(gold);
}

SellMemberResult runSellMember(Run run, const MemberList& members) {
    SellMemberResult result;
    result.members = members;
    result.gold = sellingPrice(members);
    if (leavesNoFighter(members)) result.status = GattaiResultStatus::CANNOT_SELL_ALL_MEMBER;
    // Comes last so that an empty choice is reported as such, whatever the roster looks like.
    if (members.empty()) result.status = GattaiResultStatus::NO_CHOICED;
    if (!goesAhead(run, result)) return result;

    UserData::current().addMoney(result.gold);
    for (const MemberPtr& member : members) UserData::current().removeMember(member);
    succeedAndSave(result);
    return result;
}

}  // namespace

DisassembleResult UserDataService::disassembleByGold(MemberPtr member) {
    return runDisassembleByGold(Run::REAL, member);
}

DisassembleResult UserDataService::testDisassembleByGold(MemberPtr member) {
    return runDisassembleByGold(Run::DRY, member);
}

DisassembleResult UserDataService::disassembleByCrystal(MemberPtr member) {
    return runDisassembleByCrystal(Run::REAL, member);
}

DisassembleResult UserDataService::testDisassembleByCrystal(MemberPtr member) {
    return runDisassembleByCrystal(Run::DRY, member);
}

SellMemberResult UserDataService::sellMember(MemberList members) {
    return runSellMember(Run::REAL, members);
}

SellMemberResult UserDataService::testSellMember(MemberList members) {
    return runSellMember(Run::DRY, members);
}

}  // namespace game
