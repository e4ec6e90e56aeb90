/*
 * Builds the script commands that bring the player's record into a chosen state, such as a rank,
 * cleared stages, items, shop products or members. The handlers reach the record through
 * loadedRecord, which waits until the user data is loaded, and then change it in memory. The save
 * command asks the user data service to save. The diagnose command prints its member as JSON
 * instead of adding it to the roster.
 */
#include <ostream>
#include <sstream>

#include "drive/Driver.h"
#include "drive/commands/CommandSets.h"
#include "game/model/ability/SkillAbility.h"
#include "game/model/item/CrystalBall.h"
#include "game/model/job/Job.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/model/record/SoulRank.h"
#include "game/model/shop/ShopItem.h"
#include "game/model/stage/Stage.h"
#include "game/service/MasterService.h"
#include "game/service/UserDataService.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "game/service/shop/DailyStock.h"
#include "orvel/time/DateSource.h"
#include "platform/core/Json.h"

namespace drive {
namespace {

// Both bounds are themselves allowed. The error is thrown before the caller gets a value, so a
// number out of range changes nothing.
int integerBetween(const Arguments& arguments, std::size_t index, int lowest, int highest) {
    const int value = arguments.integer(index);
    if (value < lowest || value > highest) throw Error(fmt::format("{} is not from {} to {}", value, lowest, highest));
    return value;
}

const ItemInfo* itemNamedBy(const Arguments& arguments, std::size_t index) {
    const std::string& name = arguments.text(index);
    // The reference name is tried first, so an item whose reference name is made of digits wins
    // over the item with that id. Only a text without other characters is then read as an id.
    const ItemInfo* item = $master().getItemInfoByRefName(name);
    if (!item && name.find_first_not_of("0123456789") == name.npos)
        item = $master().getItemInfoById(arguments.integer(index));
    if (!item) throw Error("there is no item " + name);
    return item;
}

void setRank(Driver& driver, const Arguments& arguments) {
    loadedRecord(driver).setRank(integerBetween(arguments, 0, 1, SoulRank::limitRank));
}

void setCleared(Driver& driver, const Arguments& arguments) {
    int& clearCount = loadedRecord(driver).stageClearCount[arguments.integer(0)];
    // A stage cleared more often keeps its count: 0 becomes 1, and 3 stays 3.
    clearCount = std::max(clearCount, 1);
}

void setProgress(Driver& driver, const Arguments& arguments) {
    UserData& record = loadedRecord(driver);
    for (const game::Stage* stage : $master().getAllStage("")) {
        // The given id is included. Stages already cleared are passed over, since the assignment
        // would put their counts back to 1.
        if (stage->id <= arguments.integer(0) && !stage->isCleared()) record.stageClearCount[stage->id] = 1;
    }
}

void setFlags(Driver& driver, const Arguments& arguments) {
    std::istringstream flags(arguments.text(0));
    // The text is split at white space and read up to the first word that is no integer, so "3 7 x
    // 9" sets flags 3 and 7.
    for (int flag = 0; flags >> flag;) loadedRecord(driver).gflags.set(flag);
}

/// As if the player had once evolved a creature into each of those jobs.
void setEvolved(Driver& driver, const Arguments& arguments) {
    UserData& record = loadedRecord(driver);
    std::istringstream jobIds(arguments.text(0));
    for (int jobId = 0; jobIds >> jobId;) {
        const Job* job = JobHolder::get(jobId);
        // The error stops the list at the unknown id, but the jobs before it have been marked by
        // then.
        if (!job) throw Error(fmt::format("there is no job {}", jobId));
        record.addJobZukan(job).doneEvolution = true;
    }
}

void setStamina(Driver& driver, const Arguments& arguments) {
    UserData& record = loadedRecord(driver);
    // The record is changed by a difference: with 30 in hand and 10 asked for, it adds -20.
    record.addStamina(arguments.integer(0) - record.stamina());
}

void setCrystal(Driver& driver, const Arguments& arguments) {
    UserData& record = loadedRecord(driver);
    // The whole difference goes to the free crystals, while the count it starts from is crystal().
    // With 50 there and 20 asked for, -30 is added.
    record.addFreeCrystal(integerBetween(arguments, 0, 0, INT32_LARGEST) - record.crystal());
}

void giveItem(Driver& driver, const Arguments& arguments) {
    UserData& record = loadedRecord(driver);
    const ItemInfo* item = itemNamedBy(arguments, 0);
    // One at a time, because that is how treasure boxes come.
    for (int left = arguments.integer(1); left > 0; --left) record.addItem(item->rawId, 1);
}

/// A product of the day's stock, until the next renewal, at a price that no draw depends on.
void setDailyProduct(Driver& driver, const Arguments& arguments, decltype(ShopItem::nativeProduct) ware) {
    // This is a reference into the record, so the assignments below change the player's own stock
    // and not a copy.
    DailyShop& stock = loadedRecord(driver).dailyShop;
    // Expired stock is drawn anew before the slot is looked at, so that the range check and the
    // replaced product both belong to the new stock.
    if (stock.expire() <= DateSource::currentDate()) stock = game::drawDailyShop();
    const int slot = integerBetween(arguments, 0, 1, static_cast<int>(stock.products.size()));
    // Slots count from 1 for the script. Slot 2 gives the product the index -2 and puts it at
    // position 1 of the list.
    ShopItem product{.index = -slot, .price = integerBetween(arguments, 2, 1, INT32_LARGEST), .nativeProduct = ware};
    // The ware is either a job or an item, and the name comes from whichever it holds.
    product.productName = product.job() ? product.job()->displayName : product.itemInfo()->name;
    stock.products.at(slot - 1) = std::make_shared<ShopItem>(product);
}

void setDailyItem(Driver& driver, const Arguments& arguments) {
    // The wait has to stand here although setDailyProduct waits too: the item in the next line is
    // looked up as an argument, before that function begins.
    loadedRecord(driver);
    setDailyProduct(driver, arguments, itemNamedBy(arguments, 1));
}

void setDailyJob(Driver& driver, const Arguments& arguments) {
    // As for an item, the record is awaited before the job is looked up.
    loadedRecord(driver);
    const Job* job = JobHolder::get(arguments.integer(1));
    if (!job) throw Error("there is no job " + arguments.text(1));
    setDailyProduct(driver, arguments, job);
}

// Shared by the member and diagnose commands, which both give the name first and the ball second.
// Ball ids run from 0 to one below the total.
MemberPtr diagnoseWithoutBall(Driver& driver, const Arguments& arguments) {
    loadedRecord(driver);
    const int ballId = integerBetween(arguments, 1, 0, CrystalBall::totalNum - 1);
    return DiagnoseService::current().diagnose(ballId, arguments.text(0), /*consume=*/false);
}

void addDiagnosedMember(Driver& driver, const Arguments& arguments) {
    const MemberPtr member = diagnoseWithoutBall(driver, arguments);
    UserData& record = UserData::current();
    // The party is skipped here so that the next line alone decides about it.
    record.addMember(member, /*skipJobZukan=*/false, /*skipParty=*/true);
    // The member joins only while there is room: with a limit of 4, a party of 3 takes it and a
    // party of 4 leaves it in the roster.
    if (std::ssize(record.partyMembers()) < record.partyMemberLimit()) record.addPartyMember(member);
}

void fillRoster(Driver& driver, const Arguments& arguments) {
    UserData& record = loadedRecord(driver);
    // The number of members is read again in each round, so the loop ends once additions have
    // brought it to N. A roster that already has N or more stays as it is.
    while (record.memberNum() < arguments.integer(0)) {
        // The number in the name is the roster's size before the addition: with 7 members the next
        // is 村人7.
        const std::string name = fmt::format("村人{}", record.memberNum());
        record.addMember(DiagnoseService::current().diagnose(0, name, /*consume=*/false), /*skipJobZukan=*/true,
                         /*skipParty=*/true);
    }
}

void appendSkillIds(Json& ids, const auto& skills) {
    for (const LearnedSkill& learned : skills) ids.push_back(learned.skillId());
}

void printDiagnosis(Driver& driver, const Arguments& arguments) {
    const MemberPtr member = diagnoseWithoutBall(driver, arguments);
    Json line{{"name", member->displayName}, {"jobId", member->job->id},          {"level", member->level},
              {"skillIds", Json::array()},   {"individualityIds", Json::array()}, {"knowledge", member->knowledge}};
    // Skills and abilities go into one list, skills first; individualities have a list of their
    // own.
    appendSkillIds(line["skillIds"], member->skillUses);
    appendSkillIds(line["skillIds"], member->abilities);
    appendSkillIds(line["individualityIds"], member->individualities);
    // The service keeps this from a diagnosis, so it must be read after the one above and before
    // another is made.
    const SkillAbility* rare = DiagnoseService::current().lastRareSkill;
    line["rareAbilityId"] = rare ? Json(rare->id) : Json();
    driver.output() << writeJson(line) << '\n';
}

void saveRecord(Driver& driver, const Arguments&) {
    loadedRecord(driver);
    $userData().save();
}

}  // namespace

UserData& loadedRecord(Driver& driver) {
    // The record is fetched only after this wait. A handler that touches it by another way must
    // have called this function first, as addDiagnosedMember does through diagnoseWithoutBall.
    driver.until([] { return $userData().isLoaded(); }, "the player's record");
    return UserData::current();
}

Commands setUpCommands() {
    return {
        {"set rank N", setRank},
        {"set cleared STAGE", setCleared},
        {"set flag N", [](Driver& driver, const Arguments& args) { loadedRecord(driver).gflags.set(args.integer(0)); }},
        {"set progress STAGE", setProgress},
        {"set flags LIST", setFlags},
        {"set evolved JOBS", setEvolved},
        {"give-exp N",
         [](Driver& driver, const Arguments& args) { loadedRecord(driver).addExp(args.integer(0), "ボーナス"); }},
        {"set gold N", [](Driver& driver, const Arguments& args) { loadedRecord(driver).setMoney(args.integer(0)); }},
        {"set item-limit N",
         [](Driver& driver, const Arguments& args) { loadedRecord(driver).itemLimit = args.integer(0); }},
        {"set stamina N", setStamina},
        {"set crystal N", setCrystal},
        {"set daily SLOT ITEM PRICE", setDailyItem},
        {"set daily-job SLOT JOB PRICE", setDailyJob},
        {"give ITEM COUNT", giveItem},
        {"member NAME BALL", addDiagnosedMember},
        {"set roster N", fillRoster},
        {"save", saveRecord},
        {"diagnose NAME BALL", printDiagnosis},
    };
}

}  // namespace drive
