/*
 * Runs a stage from its start to a win, a loss or a suspension, with the state of the run held in
 * the current user data. Starting creates that state, and winning or losing ends in a shared
 * cleanup that drops it. Suspending pays out the loot and empties the run but leaves it in play.
 * The record of a suspension outlives the run and decides on the next win whether missions are
 * paid.
 */
#include "game/model/event/MapEvent.h"
#include "game/model/flag/Progress.h"
#include "game/model/flag/TutorialHelper.h"
#include "game/model/member/Member.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "game/model/stage/SubStageUtil.h"
#include "game/model/stage/TmpUtil.h"
#include "game/model/util/Lists.h"
#include "game/service/UserDataService.h"
#include "game/service/history/HistoryService.h"

namespace game {

namespace {

constexpr int SUSPENSION_CRYSTALS = 10;

// Returns a shared pointer, so a caller can go on using the run after endStage() has cleared the
// one in the record.
StageStatePtr requireStageInPlay() {
    if (!UserData::current().isPlayingStage()) throw IllegalOperationError("No stage is in play");
    return UserData::current().currentStageState;
}

// Someone who is both in the party and a supporter appears once.
MemberList partyAndSupporters() {
    MemberList members = UserData::current().partyMembers();
    appendMissing(members, UserData::current().supporterMembers());
    return members;
}

/// The cause goes into the crystal history.
void bringLootHome(const StageState& run, const std::string& cause) {
    UserData& record = UserData::current();
    record.addMoney(run.gold);
    record.addFreeCrystal(run.crystal);
    if (run.crystal > 0) $history().putAndSync(HistoryGetCrystal::create(run.crystal, cause));
    for (const ItemPtr& item : run.items) record.addItem(item->getRawItemInfoId(), item->num);
    record.addOpenedTreasures(cause);
}

// A mission already cleared is skipped, so its reward is paid once. The pointers returned point
// into the stage's own list and are valid as long as that list is.
std::vector<const Mission*> rewardMissions(const StageState& run) {
    UserData& record = UserData::current();
    std::vector<const Mission*> cleared;
    for (const Mission& mission : run.stage->missions) {
        if (record.isClearedMission(mission) || !mission.isComplete(run)) continue;
        record.addClearedMission(mission);
        cleared.push_back(&mission);
        if (mission.reward) mission.reward->apply(record);
    }
    return cleared;
}

// The clear count includes the win being settled, so the first win arrives as 1. A one-time reward
// that is not drawn then is not offered on later wins. The result is also null when the stage has
// no reward.
RewardPtr drawClearReward(const Stage& stage, int clearCount) {
    if (stage.rewardOnlyOneTIme && clearCount > 1) return nullptr;
    return RandomUtil::generateInt(0, 100) <= stage.rewardGiveRate ? stage.reward : nullptr;
}

void sendEscortedChildHome() {
    UserData& record = UserData::current();
    // Taken by reference, because the slot itself is set to -1: the other members keep their
    // places in the party.
    for (int& memberId : record.partyMemberIds) {
        const MemberPtr member = record.getMember(memberId);
        if (!member || !SubStageUtil::isPluckedKid(*member)) continue;
        memberId = -1;
        record.removeMember(member);
    }
}

// The order matters. The check for an escort stage needs the stage still in play, so it precedes
// the reset of the state, and the escorted child leaves before the remaining members are
// refreshed.
void endStage() {
    UserData& record = UserData::current();
    if (SubStageUtil::isPluckKidStage(Progress::stageInPlay())) sendEscortedChildHome();
    for (const MemberPtr& member : record.partyMembers()) member->clearTriggeredCount();
    record.currentStageState = nullptr;
    // Only now, so that nobody takes the stage's restrictions home.
    for (const MemberPtr& member : partyAndSupporters()) member->refreshParameters();
}

void completeSuspension(InterruptStageResult& result) {
    // A copy, taken before suspendStage() empties the run. With 500 gold collected, the result
    // still shows 500 while the run goes back to 0.
    result.stageState = std::make_shared<StageState>(*requireStageInPlay());
    result.interruptCount = $userData().suspendStage().count;
    result.status = InterruptStageResultStatus::SUCCESS;
}

}  // namespace

void UserDataService::startStage(const Stage* stage) {
    UserData& record = currentData();
    record.setPirukeSkillPoint(0);
    // Set before the members are refreshed, since their parameters can depend on the stage in
    // play.
    record.currentStageState = std::make_shared<StageState>(stage);
    for (const MemberPtr& member : partyAndSupporters()) {
        member->healAll();
        member->refreshParameters();
    }
    // Without a stage there is nothing to charge, and during the sub-stage tutorial entry is free.
    if (stage && !TutorialHelper::needSubStageTutorial()) record.addStamina(-stage->comsumeStamina);
}

StageClearResult UserDataService::winStage() {
    UserData& record = currentData();
    // Throws when no stage is in play, before anything has been paid or discarded.
    StageClearResult result{.stageState = requireStageInPlay()};
    const StageState& run = *result.stageState;
    const Stage& stage = *run.stage;
    // Has to be read before the next line erases the record. A run that was suspended at least
    // once earns no missions, though its loot and the clear reward are still paid.
    const bool wasSuspended = valueOrDefault(record.suspendedStages, stage.id).count > 0;
    discardSuspendedStage(stage.id);

    bringLootHome(run, stage.name + "をクリアして入手した");
    // Counted before the reward is drawn, so a first win reads back as 1.
    record.addClearStageCount(stage.id);
    if (!wasSuspended) result.clearedMissions = rewardMissions(run);
    result.clearCount = record.getClearStageCount(stage.id);
    result.gotReward = drawClearReward(stage, result.clearCount);
    if (result.gotReward) result.gotReward->apply(record);

    if (TutorialHelper::needSubStageTutorial()) record.gflags.set(FlagId::DONE_SUB_STAGE_TUTORIAL);
    result.stageState->isPaidOut = true;
    endStage();
    return result;
}

// Nothing collected is brought home. The suspension record goes only on request and while the
// stage is still known, hence before endStage().
void UserDataService::loseStage(bool discardSuspended) {
    TmpUtil::lastClearStageId() = TmpUtil::NO_STAGE;
    if (const Stage* stage = Progress::stageInPlay(); stage && discardSuspended) discardSuspendedStage(stage->id);
    endStage();
}

SuspendedStageData UserDataService::suspendStage() {
    const StageStatePtr run = requireStageInPlay();
    const Stage& stage = *run->stage;
    // Creates the record at the first suspension of this stage and reuses it later, so the count
    // goes up until the record is discarded.
    SuspendedStageData& suspended = currentData().suspendedStages[stage.id];
    suspended.stageId = stage.id;
    ++suspended.count;
    // Stored one higher than the index: the floor with index 2 is kept as 3, which leaves 0 for a
    // run without a map event.
    suspended.floorIndex = run->mapEvent ? stage.getFloorIndexByEvent(run->mapEvent->fileName) + 1 : 0;

    bringLootHome(*run, stage.name + "から持ち帰った");
    // Should the game be closed now, the run resumes, and must not pay again.
    run->gold = run->crystal = 0;
    run->items.clear();
    run->treasures = {};
    // One save covers both the payout and the emptied run, so the stored data does not hold loot
    // that is paid and still in the run.
    save();
    return suspended;
}

// Changes nothing. An empty status means that the suspension can go ahead.
InterruptStageResult UserDataService::testSuspendStageByCrystal() {
    InterruptStageResult result{.consumeCrystal = SUSPENSION_CRYSTALS};
    if (currentData().crystal() < result.consumeCrystal) result.status = InterruptStageResultStatus::SHORT_OF_CRYSTAL;
    return result;
}

InterruptStageResult UserDataService::suspendStageByCrystal() {
    InterruptStageResult result = testSuspendStageByCrystal();
    if (!result.status.empty()) return result;

    // Throws when no stage is in play, and so must come before the crystals are spent.
    const std::string stageName = requireStageInPlay()->stage->name;
    // Spent before completeSuspension(), whose save then includes the cost.
    currentData().useCrystal(result.consumeCrystal);
    completeSuspension(result);
    $history().putAndSync(
        HistoryUseCrystal::create(HistoryUseCrystal::TYPE_SUSPEND_STAGE, result.consumeCrystal, {{"name", stageName}}));
    return result;
}

InterruptStageResult UserDataService::testSuspendStageByAdMovie() {
    return {.watchAdMovie = true};
}

InterruptStageResult UserDataService::suspendStageByAdMovie() {
    InterruptStageResult result = testSuspendStageByAdMovie();
    completeSuspension(result);
    return result;
}

bool UserDataService::hasSuspendedStage(int stageId) const {
    return currentData().suspendedStages.contains(stageId);
}

std::optional<SuspendedStageData> UserDataService::getSuspendedStageData(int stageId) const {
    return hasSuspendedStage(stageId) ? std::optional(currentData().suspendedStages.at(stageId)) : std::nullopt;
}

// Erasing an id that has no record does nothing, so winStage() can call this for every win.
void UserDataService::discardSuspendedStage(int stageId) {
    currentData().suspendedStages.erase(stageId);
}

void UserDataService::healAll() {
    for (const MemberPtr& member : currentData().partyMembers()) member->healAll();
}

}  // namespace game
