/*
 * Holds the fixed table of roster orders and the comparisons behind them. A SortOrder pairs an id
 * and a label with a comparison function, and sort turns that function's sign into a
 * before-or-after answer, settling ties by member id. The descending comparisons for level,
 * maximum level and battle power call their ascending twins with the arguments swapped.
 */
#include "game/scenes/picker/SortOrder.h"

#include <algorithm>

#include "game/model/job/Job.h"
#include "game/model/member/Member.h"

namespace game {

namespace {

/// Members that are alike in `value` stand together by job.
int thenByJob(int value, const Member& member) {
    constexpr int ABOVE_EVERY_JOB_ID = 1000;
    // Level 40 with job 12 gives 40012 and level 41 with job 3 gives 41003, so the value decides
    // before the job. This holds while job ids stay below 1000.
    return value * ABOVE_EVERY_JOB_ID + member.job->id;
}

}  // namespace

int SortFunctions::levelDescending(const Member& a, const Member& b) {
    return levelAscending(b, a);
}

int SortFunctions::levelAscending(const Member& a, const Member& b) {
    return a.level - b.level;
}

int SortFunctions::maxLevelDescending(const Member& a, const Member& b) {
    // The swap turns the job order round as well: at equal maximum levels the higher job id goes
    // first.
    return maxLevelAscending(b, a);
}

int SortFunctions::maxLevelAscending(const Member& a, const Member& b) {
    return thenByJob(a.maxLevel(), a) - thenByJob(b.maxLevel(), b);
}

int SortFunctions::battlePowerDescending(const Member& a, const Member& b) {
    return battlePowerAscending(b, a);
}

int SortFunctions::battlePowerAscending(const Member& a, const Member& b) {
    return a.computeBattlePower() - b.computeBattlePower();
}

int SortFunctions::jobrankDescending(const Member& a, const Member& b) {
    // Not swapped, despite the name: the lower rank index goes first, and within it the lower job
    // id.
    return thenByJob(a.job->jobRankIndexForSort(), a) - thenByJob(b.job->jobRankIndexForSort(), b);
}

// Each id equals its place in the array, which get relies on, and the constants below point at
// these places. A new order goes at the end, with the array size raised.
const std::array<SortOrder, 7> SortOrder::DATAS{{
    {0, "レベルが高い", Key::LEVEL, SortFunctions::levelDescending},
    {1, "レベルが低い", Key::LEVEL, SortFunctions::levelAscending},
    {2, "上限レベル高い", Key::MAX_LEVEL, SortFunctions::maxLevelDescending},
    {3, "上限レベル低い", Key::MAX_LEVEL, SortFunctions::maxLevelAscending},
    {4, "戦闘力が高い", Key::BATTLE_POWER, SortFunctions::battlePowerDescending},
    {5, "戦闘力が低い", Key::BATTLE_POWER, SortFunctions::battlePowerAscending},
    {6, "ジョブランク別", Key::JOB_RANK, SortFunctions::jobrankDescending},
}};

const SortOrder* const SortOrder::LEVEL_DESCENT = &DATAS[0];
const SortOrder* const SortOrder::LEVEL_ASCENT = &DATAS[1];
const SortOrder* const SortOrder::MAX_LEVEL_DESCENT = &DATAS[2];
const SortOrder* const SortOrder::MAX_LEVEL_ASCENT = &DATAS[3];
const SortOrder* const SortOrder::BATTLE_POWER_DESCENT = &DATAS[4];
const SortOrder* const SortOrder::BATTLE_POWER_ASCENT = &DATAS[5];
const SortOrder* const SortOrder::JOB_RANK_DESCENT = &DATAS[6];

const SortOrder* SortOrder::get(int id) {
    // Ids 0 to 6 are found in the table; -1 or 7 falls back to the first entry.
    return id >= 0 && id < std::ssize(DATAS) ? &DATAS.at(id) : LEVEL_DESCENT;
}

void SortOrder::sort(MemberList& members) const {
    std::ranges::stable_sort(members, [this](const MemberPtr& a, const MemberPtr& b) {
        const int difference = sortFunc(*a, *b);
        // The id rises in the descending orders too. Two entries with the same id are neither
        // before the other, as the sort requires, and keep their given order.
        return difference != 0 ? difference < 0 : a->memberId < b->memberId;
    });
}

}  // namespace game
