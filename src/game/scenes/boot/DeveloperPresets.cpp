/*
 * Edits the current user record in bulk, so that a developer can start from a chosen state.
 * apply() looks a name up in PRESETS, asks the entry's condition, runs its edit and then saves if
 * the entry says so. The edits are built from small helpers that set flags, count cleared stages
 * and add members, and larger presets call smaller ones. The test functions at the end stand apart
 * from the table: they log diagnosis results or open a scene directly.
 */
#include "game/scenes/boot/DeveloperPresets.h"

#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/model/stage/StageHolder.h"
#include "game/model/stage/StageState.h"
#include "game/scenes/Scenes.h"
#include "game/service/MasterService.h"
#include "game/service/UserDataService.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "game/service/diagnose/ImpressionHelper.h"
#include "game/ui/NameImageHolder.h"
#include "orvel/core/Orvel.h"
#include "orvel/util/RandomUtil.h"
#include "platform/core/Log.h"

namespace game::DeveloperPresets {
namespace {

constexpr int FIRST_BALL_ITEM_ID = 5;

UserData& record() {
    return UserData::current();
}

void setFlags(std::initializer_list<int> flags) {
    for (const int flag : flags) record().gflags.set(flag);
}

// Adds one clear to each stage from 1 up to and including the last, on top of what is there. Two
// calls with 3 and then 10 therefore reach stages 1 to 3 twice, as happens in completeArea2().
void clearStagesUpTo(int lastStageId) {
    for (int stageId = 1; stageId <= lastStageId; ++stageId) record().addClearStageCount(stageId);
}

// Adds nobody when the diagnosis gives no member, so a caller cannot count on the party having
// grown.
void addDiagnosed(const std::string& name, int ballId = 0, bool needsBall = true) {
    if (const MemberPtr member = DiagnoseService::current().diagnose(ballId, name, needsBall))
        record().addMember(member);
}

void addCreated(const std::string& name, const Job* job) {
    record().addMember(DiagnoseService::current().debugCreate(name, job, 20));
}

void addSuggestedMember() {
    addDiagnosed(RandomUtil::pick(ImpressionHelper::getRandomNames()));
}

void completeHeroDead() {
    setFlags({26, 27});
    record().heroName = "ゆうしゃ";
}

void completeDemoFlagAndTutorialTillArea5() {
    setFlags({32, 95, 130, 131, 112, 113, 114, 225, 226, 227, 228, 229, 134, 190, 191});
}

void completeDemoFlagAndTutorialTillArea6() {
    completeDemoFlagAndTutorialTillArea5();
    setFlags({117, 411, 230});
}

// The balls go into the record before the diagnosis, because that one is asked for with needsBall
// left true.
void meetTheGod(int balls) {
    setFlags({21});
    record().addItem(FIRST_BALL_ITEM_ID, balls);
    addDiagnosed("はじめ");
}

void completeStage1_1() {
    meetTheGod(2);
    // Assigned and not added, so the count is 1 whatever it was before.
    record().stageClearCount[1] = 1;
}

void startAsThief(int lastStageId) {
    setFlags({26, 27, 21, 22, 350, 7});
    clearStagesUpTo(lastStageId);
    addCreated("ててて", JobHolder::TOUZOKU);
    record().addMoney(10000);
}

void completeOpening() {
    setFlags({25, 23, 24});
    startAsThief(3);
}

// The order of the two calls decides the order of the members: the TOUZOKU one joins first, the
// SOURYO one second.
void travelAsTwo(int lastStageId) {
    setFlags({25, 23, 24, 351, 28});
    startAsThief(lastStageId);
    addCreated("ととと", JobHolder::SOURYO);
}

// Adds no member, unlike the presets that start a party. Its entry in the table asks for rank 1
// instead of an empty record, so it can be applied to a record that already has members.
void complete2_4() {
    setFlags({26, 27, 21, 22, 25, 23, 24, 350, 351, 28, 29, 352, 130, 131, 34, 7});
    clearStagesUpTo(9);
    record().addMoney(35000);
    record().addExp(5000);
    record().addItem(FIRST_BALL_ITEM_ID, 50);
    record().enableRandomName = false;
}

void prepareForLevelDesignArea1() {
    setFlags({26, 27, 21, 22, 25, 23, 24, 7, 10, 28, 30, 350, 351});
    clearStagesUpTo(3);
    record().addMoney(100);
    record().addItem(FIRST_BALL_ITEM_ID, 5);
    record().addItem(1, 2);
    addSuggestedMember();
}

void completeArea2() {
    completeOpening();
    setFlags({10, 11, 28, 29, 30, 350, 351, 352});
    clearStagesUpTo(10);
    record().addItem(FIRST_BALL_ITEM_ID, 30);
    addSuggestedMember();
    // This saves the record by itself, so everything above is stored even before apply() saves.
    addRandomMembers(15);
}

void addTestMembers() {
    for (int round = 0; round < 2; ++round) {
        for (const std::string& name : ImpressionHelper::getRandomNames()) addDiagnosed(name, 2, false);
    }
}

void addItems() {
    for (int kind = 1; kind <= 4; ++kind) {
        for (int number = 1; number <= 20; ++number) {
            const int itemId = kind * 1000 + number;
            // The ids run from 1001 to 1020, then 2001 to 2020 and so on up to 4020; those without
            // master data are skipped. The amount cycles with the number: 1001 gets 1, 1003 gets
            // 3, 1004 gets 0 and 1005 gets 1 again.
            if ($master().getItemInfoById(itemId)) record().addItem(itemId, number % 4);
        }
    }
}

bool hasNoMember() {
    return record().memberNum() == 0;
}

// A condition that also edits: the flags and the hero's name are set before the members are
// counted. They stay set in memory even when the answer is no and apply() returns without running
// the preset or saving.
bool hasNoMemberOnceDead() {
    completeHeroDead();
    return hasNoMember();
}

struct Preset {
    std::string_view name;
    void (*edit)();
    /// Null for one that always applies.
    bool (*applies)() = nullptr;
    // When false, apply() leaves the change in memory, and storing it is up to the caller or a
    // later save.
    bool saves = true;
};

// The lambdas must stay without captures, as only then do they convert to the plain function
// pointers of Preset. An entry that leaves out the last two values always applies and is saved.
constexpr Preset PRESETS[] = {
    {"completeHeroDead", completeHeroDead, nullptr, false},
    {"completeDemoFlagAndTutorialTillArea5", completeDemoFlagAndTutorialTillArea5, nullptr, false},
    {"completeDemoFlagAndTutorialTillArea6", completeDemoFlagAndTutorialTillArea6, nullptr, false},
    {"completeFirstRuzavuTalk", [] { meetTheGod(1); }, hasNoMemberOnceDead},
    {"completeStage1_1", completeStage1_1, hasNoMemberOnceDead},
    {"completeBefore1_3", [] { startAsThief(2); }, hasNoMember},
    {"completeOpening", completeOpening, hasNoMember},
    {"completeBeforeKillerPanda", [] { travelAsTwo(4); }, hasNoMember},
    {"completeBeforeChloe", [] { travelAsTwo(7); }, hasNoMember},
    {"complete2_4", complete2_4, [] { return record().rank() == 1; }},
    {"prepareForLevelDesignArea1", prepareForLevelDesignArea1, hasNoMember},
    {"completeArea2", completeArea2, hasNoMember},
    {"addTestMembers", addTestMembers},
    {"addItems", addItems, nullptr, false},
};

}  // namespace

void apply(std::string_view name) {
    const auto* preset = std::ranges::find(PRESETS, name, &Preset::name);
    if (preset == std::end(PRESETS)) throw ArgumentError(fmt::format("There is no preset {}", name));
    // A condition that does not hold is no error: the call returns quietly, in contrast to an
    // unknown name.
    if (preset->applies && !preset->applies()) return;
    preset->edit();
    if (preset->saves) $userData().save();
}

// Names follow the index, so a count of 3 gives 0吉, 1吉 and 2吉, and a second call starts from 0吉
// again. No ball is needed, and the record is saved once, after the loop.
void addRandomMembers(int count) {
    for (int index = 0; index < count; ++index) addDiagnosed(fmt::format("{}吉", index), 0, false);
    $userData().save();
}

void testDiagnose() {
    std::map<int, int> countByJobId;
    for (int round = 0; round < 3000; ++round) {
        for (const std::string& name : ImpressionHelper::getRandomNames2())
            ++countByJobId[DiagnoseService::current().diagnose(1, name, false)->job->id];
    }
    for (const auto [jobId, count] : countByJobId) Log::debug("job {}: {}", jobId, count);
}

void testStageSelect() {
    $o()->container()->replaceScene(Scenes::worldMap({.event = "test.stage"}));
}

void testBattle() {
    record().currentStageState = std::make_shared<StageState>(StageHolder::get(1));
    NameImageHolder::createForParty();
    const MemberList party = record().partyMembers();
    // Starts at 1, so the first member goes without the skill; an empty party or a party of one
    // skips the loop.
    for (std::size_t slot = 1; slot < party.size(); ++slot) party[slot]->learnSkill($master().getSkillById(11018));
    $userData().healAll();
    const BattleSceneData battle{.members = party, .battle_bg = "battle_bg_forest"};
    $o()->container()->replaceScene(Scenes::battle(std::make_shared<BattleSceneData>(battle)));
}

}  // namespace game::DeveloperPresets
