/*
 * Spends skill books and seeds on a member, either to teach a skill or to add experience to one
 * already learned. Both routines describe the outcome in a result first, and touch the member and
 * the item stock only after goesAhead. When several refusals apply, the last one checked is
 * reported. After a change the item is taken and the record saved.
 */
#include "game/model/ability/SkillAbility.h"
#include "game/model/item/ItemInfoBook.h"
#include "game/model/item/ItemInfoSeed.h"
#include "game/model/member/Member.h"
#include "game/service/MasterService.h"
#include "game/service/roster/Run.h"

namespace game {

namespace {

/// Whatever the job allows in a fusion.
constexpr int MAX_INDIVIDUALITIES_BY_BOOK = 3;

// Individualities have a fixed limit of three here, so a member with two has room and one with
// three does not. Other books are counted against the member's own limit for abilities or active
// skills, chosen by the type of the skill.
bool hasRoomFor(const Member& member, const ItemInfoBook& book) {
    if (book.isIndividuality()) return std::ssize(member.individualities) < MAX_INDIVIDUALITIES_BY_BOOK;
    const bool isAbility = dynamic_cast<const SkillAbility*>(book.skill()) != nullptr;
    return isAbility ? std::ssize(member.abilities) < member.maxAbilityNum()
                     : std::ssize(member.skillUses) < member.maxSkillNum();
}

void teachFromBook(Member& member, const ItemInfoBook& book) {
    if (!book.isIndividuality()) return member.learnSkill(book.skill());

    const LearnedSkill taught(book.skill(), book.level());
    // A known individuality takes over the book's experience instead of adding to it, and uses no
    // new place. runLearnSkill lets this happen only when enableUseSkillBook has agreed.
    if (LearnedSkill* known = member.getLearnedSkill(book.skill())) {
        known->exp = taught.exp;
    } else {
        member.individualities.emplace_back(taught);
    }
    member.refreshParameters();
}

SkillLearnResult runLearnSkill(Run run, int bookId, const MemberPtr& member) {
    // The lookup is by type, so the id of any other kind of item gives null and is rejected before
    // a result is built.
    const auto* book = $master().getItemInfoById<ItemInfoBook>(bookId);
    if (!book) throw ArgumentError(fmt::format("Item {} is no skill book", bookId));

    SkillLearnResult result;
    result.member = member;
    result.bookId = bookId;
    result.addSkill = book->skill();
    result.isIndividuality = book->isIndividuality();
    const bool isKnown = member->hasSkill(book->skill());
    if (result.isIndividuality) {
        result.level = result.skillLevel = book->level();
        // Only an individuality can be raised by a book; for other skills levelup is not set here,
        // and a known one is refused below.
        result.levelup = isKnown && member->enableUseSkillBook(book->skill(), book->level());
    }

    UserData& record = UserData::current();
    // Room matters only for something new, since raising a known individuality adds no entry.
    if (!isKnown && !hasRoomFor(*member, *book)) result.status = SkillLearnResultStatus::LIMIT_OVER;
    if (record.getItemNum(bookId) <= 0) result.status = SkillLearnResultStatus::SHORT_OF_ITEM;
    if (isKnown && !result.levelup) result.status = SkillLearnResultStatus::ALREDY_LEARN;
    if (!goesAhead(run, result)) return result;

    teachFromBook(*member, *book);
    record.addItem(bookId, -1);
    succeedAndSave(result);
    return result;
}

// Tries the id as a book, then as a seed. Null for anything else, which runAddSkillExp reports as
// NOT_LEARNED.
const Skill* skillOfBookOrSeed(int itemId) {
    if (const auto* book = $master().getItemInfoById<ItemInfoBook>(itemId)) return book->skill();
    const auto* seed = $master().getItemInfoById<ItemInfoSeed>(itemId);
    return seed ? seed->skill() : nullptr;
}

AddSkillExpResult runAddSkillExp(Run run, int itemId, const MemberPtr& member, int count) {
    UserData& record = UserData::current();
    AddSkillExpResult result;
    result.member = member;
    result.bookOrSeedId = itemId;
    result.skill = skillOfBookOrSeed(itemId);
    result.consumeNum = count;
    if (!record.getItem(itemId) || record.getItemNum(itemId) < count) {
        result.status = AddSkillExpResultStatus::SHORT_OF_ITEM;
    }

    LearnedSkill* learned = result.skill ? member->getLearnedSkill(result.skill) : nullptr;
    if (!learned) {
        result.status = AddSkillExpResultStatus::NOT_LEARNED;
        // Returns even in a dry run, because everything below needs the learned skill.
        return result;
    }
    if (learned->isMaxLevel()) result.status = AddSkillExpResultStatus::LEVEL_MAX;
    result.beforeLearnedSkill = result.afterLearnedSkill = *learned;
    // Each item is worth one point of experience. The growth is worked out in the result, so a dry
    // run can show it while the member keeps the old value.
    result.afterLearnedSkill->addExp(count);
    if (!goesAhead(run, result)) return result;

    // Copies the worked-out experience back, so the real run gives exactly what the dry run
    // showed.
    learned->exp = result.afterLearnedSkill->exp;
    member->refreshParameters();
    record.addItem(itemId, -count);
    succeedAndSave(result);
    return result;
}

}  // namespace

SkillLearnResult UserDataService::learnSkill(int bookId, MemberPtr member) {
    return runLearnSkill(Run::REAL, bookId, member);
}

SkillLearnResult UserDataService::testLearnSkill(int bookId, MemberPtr member) {
    return runLearnSkill(Run::DRY, bookId, member);
}

AddSkillExpResult UserDataService::addSkillExp(int bookOrSeedId, MemberPtr member, int count) {
    return runAddSkillExp(Run::REAL, bookOrSeedId, member, count);
}

AddSkillExpResult UserDataService::testAddSkillExp(int bookOrSeedId, MemberPtr member, int count) {
    return runAddSkillExp(Run::DRY, bookOrSeedId, member, count);
}

}  // namespace game
