/*
 * Writes sample data into the live record section by section: plain progress first, then the
 * roster, the inventory and a stage run that is still going on. The helpers look up skills, items
 * and stages in the master data, which must be loaded by then. The roster step also refers to
 * members by id, so it counts on a record whose first members get the ids 1 and 2.
 */
#include "support/rules/FilledRecord.h"

#include "game/model/behavior/Skill.h"
#include "game/model/event/MapEvent.h"
#include "game/model/item/DropItem.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "game/service/MasterService.h"
#include "support/rules/TestMaster.h"

namespace game {

namespace {

void fillRoster(UserData& record, int memberCount) {
    for (int number = 0; number < memberCount; ++number) {
        // The jobs are dealt out in turn and start over when they run out: with 4 jobs, member
        // number 5 gets job 5 % 4 = 1.
        const MemberPtr member = addTestMember(JobHolder::DATAS()[number % JobHolder::DATAS().size()]);
        for (const int skillId : {10001, 10014, 11005, 13001, 14001})
            member->learnSkill($master().getSkillById(skillId));
        member->serifu = "きょうも いちにち がんばるぞ！";
        member->equipments.itemIds[0] = 1001;
        // The item id above is written straight into the slot, so the parameters are refreshed
        // after it.
        member->refreshParameters();
    }
    // Members 1 and 2 must exist here, so memberCount has to be at least 2.
    record.setPartyMemberId(1, 0);
    record.setSupporter(record.getMember(2), 3);
    record.lockedMemberId = {2};
    record.hitogataSelectHistories[7] = {"もんばん", "SENSHI", 12};
}

void fillInventory(UserData& record) {
    for (const int itemId : {1, 7, 1'020'014, 5000}) record.addItem(itemId, 3);
    // The times here and in the shop are constants, not offsets from the clock, so they are the
    // same on every run.
    record.memberWorkingTreasureBoxes.push_back(
        std::make_shared<TreasureBox>(5000, 2, std::vector{1}, 1'700'000'900'000));
    record.dailyShop.expireTime = 1'700'050'000'000;
    // One product offers an item and the other a job, so both kinds of shop entry get into the
    // save.
    record.dailyShop.products = {
        std::make_shared<ShopItem>(-1, 3, 1200, "命の玉", $master().getItemInfoById(5)),
        std::make_shared<ShopItem>(-2, 0, 80, "妖精", JobHolder::get(JobHolder::FAIRY.id)),
    };
    record.setMoney(1234);
    record.addFreeCrystal(56);
}

void fillStageInPlay(UserData& record) {
    const auto run = std::make_shared<StageState>($master().getStageById(3));
    run->mapEvent = std::make_shared<MapEvent>();
    run->mapEvent->fileName = "stage1_3.event";
    // The first map is archived while the event still bears its name. The same object is then
    // renamed, which leaves the run with one archived map and another as the current one.
    run->archiveMapEvent(*run->mapEvent);
    run->mapEvent->fileName = "stage1_3_b2f.event";
    run->changeCurrentEvent(run->mapEvent->fileName);
    run->addItem({.itemInfoId = 18});
    run->treasures.add("stage1_3.event", {.id = 2, .item = "YAKUSOU"});
    run->addDefeatEnemyCount(1);
    record.currentStageState = run;
    record.setVisibleRoom(*run->mapEvent, 3, 2);
}

}  // namespace

void fillRecord(int memberCount) {
    UserData& record = UserData::current();
    record.heroName = "たろう";
    record.addExp(1000);
    record.addClearStageCount(1);
    // The first mission is taken without a check, so stage 3 of the master data must have one.
    record.addClearedMission($master().getStageById(3)->missions[0]);
    record.addDefeatEnemyCount(2, 9);
    record.addTreasureItem("stage1_1.event", {.id = 4, .item = "WATER"});
    record.suspendedStages[2] = {.stageId = 2, .count = 1, .floorIndex = 1};
    record.spotInfoStatus.setViewed("stage1_1.event");
    record.setSubStageListScrollPosition("fire_cave", 40.5);
    record.luckyEffects.lucky();
    record.videoRewardInterval.setNextAvailable(VideoRewardInterval::TYPE_BALL);
    fillRoster(record, memberCount);
    fillInventory(record);
    fillStageInPlay(record);
}

}  // namespace game
