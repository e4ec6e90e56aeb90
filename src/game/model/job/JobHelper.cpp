/*
 * Looks up jobs, arranges them for the picture book, rewards discoveries and makes creatures of a
 * chosen job. initialize must run before the picture book is built, because it assigns the numbers
 * that the book sorts by. A discovery is judged by whether the player has the job yet, so the
 * check has to come before the new creature is added. The shop and treasure makers keep that order
 * and return the creature for the caller to add, while addJobMember adds its own and gives no
 * discovery reward.
 */
#include "game/model/job/JobHelper.h"

#include <algorithm>
#include <ranges>

#include "game/model/evolution/EvolutionHolder.h"
#include "game/model/item/CrystalBall.h"
#include "game/model/job/JobHolder.h"
#include "game/model/job/JobRankHolder.h"
#include "game/model/job/ZukanHelper.h"
#include "game/model/member/Member.h"
#include "game/model/record/SoulRank.h"
#include "game/model/record/UserData.h"
#include "game/model/util/PlayerMessages.h"
#include "game/service/achievement/AchivementUtil.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "orvel/async/Futures.h"
#include "orvel/util/WeightedRandomChoicer.h"
#include "platform/core/Unicode.h"

namespace game {

namespace {

constexpr auto LOCK_ALERT_TITLE = "ロックされています";

/// A section for each ball, and a last one for the jobs that no ball gives.
int pictureBookSection(const Job* job) {
    // The raw -1 would sort ahead of ball 0 and is no valid index into the sections.
    return job->ballRank == Job::BALL_RANK_NONE ? Job::BALL_RANK_TOP : job->ballRank;
}

// The order of the range decides between jobs with equal values, which is why one caller passes it
// reversed. Null when nothing matches.
template <class Value, class Field>
const Job* findJobBy(auto&& jobs, Field Job::* field, const Value& value) {
    for (const Job* job : jobs) {
        if (job->*field == value) return job;
    }
    return nullptr;
}

/// 0 for a job that is no discovery.
int discoveryBonus(const Job* job) {
    if (ZukanHelper::isGot(job) || ZukanHelper::isLockedHighClassJob(job)) return 0;
    // Ball 0 gives 100, ball 3 gives 160 and rank 6 gives 220. Rank -1 would come to 80, which the
    // floor raises to 100.
    return std::max(100 * (10 + 2 * job->ballRank) / 10, 100);
}

/// By then the caller has added the creature, so its job is counted.
void reportFoundJobsAfter(double delay) {
    // The count is taken inside the callback, when the delay is over; taken here, it would miss
    // the new job.
    Futures::delayed(delay).then([] { AchivementUtil::reportFindJob(ZukanHelper::gotJobNum()); });
}

// Each result has at most 4 UTF-16 units, so with the number of up to 4 digits that createName
// appends, a name stays within 8.
std::string shortJobName(const Job* job) {
    switch (job->id) {
        case JobHolder::DRAGON_KNIGHT.id: return "ドラナイ";
        case JobHolder::ONION_KNIGHT.id: return "タマナイ";
        case JobHolder::SUPER_YOBUN.id: return "すご養分";
        case JobHolder::FUNA_DAIKU.id: return "船乗り";
        default: return utf16Substring(job->displayName, 0, 4);
    }
}

int soulRankLevel() {
    return SoulRank::initialMaxLevel(UserData::current().rank());
}

/// A box from a later stage holds creatures of the levels that a better ball gives.
int ballOfStage(int stageId) {
    constexpr int FIRST_STAGES[] = {12, 21, 46, 107, 130};
    // Counts the first stages that are not above stageId: stage 11 gives ball 0, stage 12 ball 1,
    // stage 50 ball 3, and 130 or later ball 5. The table must stay in ascending order for the
    // search to work.
    return static_cast<int>(std::ranges::upper_bound(FIRST_STAGES, stageId) - FIRST_STAGES);
}

MemberPtr createNamedAfterJob(const Job* job, int level) {
    return DiagnoseService::current().debugCreate(JobHelper::createName(job), job, level);
}

}  // namespace

void JobHelper::initialize() {
    JobList jobs = JobHolder::DATAS();
    // The sort is stable, so jobs of one section keep the holder's order, and it works on a copy,
    // which leaves that order alone. Numbers start at 1 and run on across the sections.
    std::ranges::stable_sort(jobs, {}, pictureBookSection);
    int number = 0;
    for (const Job* job : jobs) job->displayJobId = ++number;
}

// --- Lookups ---

const Job* JobHelper::getJobByName(std::string_view displayName) {
    return findJobBy(JobHolder::DATAS(), &Job::displayName, displayName);
}

const Job* JobHelper::findByRefName(std::string_view refName) {
    return findJobBy(JobHolder::DATAS(), &Job::refName, refName);
}

// Of two jobs that share a figure, the later one answers.
const Job* JobHelper::getJobByImageIndex(int imageIndex) {
    return findJobBy(JobHolder::DATAS() | std::views::reverse, &Job::imageIndex, imageIndex);
}

// getDoneNumHighClassEvolution counts over this list, so its result runs from 0 to 16.
JobHelper::JobList JobHelper::HIGH_CLASS_JOBS() {
    return {JobHolder::MAGIC_SWORDMAN, JobHolder::TOTAL_FIGHTER, JobHolder::DARK_SWORDMAN, JobHolder::PALADIN,
            JobHolder::BOKENSHA,       JobHolder::NINJA,         JobHolder::KAIZOKU,       JobHolder::HOLY_MAGICIAN,
            JobHolder::DARK_MAGICIAN,  JobHolder::DAIKAITOU,     JobHolder::DRAGON_KNIGHT, JobHolder::ONION_KNIGHT,
            JobHolder::IMPERSONATOR,   JobHolder::DIVA,          JobHolder::WORK_KING,     JobHolder::DENPA};
}

int JobHelper::getDoneNumHighClassEvolution() {
    const auto isDone = [](const Job* job) { return UserData::current().getZukanItem(job).doneEvolution; };
    return static_cast<int>(std::ranges::count_if(HIGH_CLASS_JOBS(), isDone));
}

int JobHelper::getHasNum(const Job* job) {
    return static_cast<int>(std::ranges::count(UserData::current().allMembers | std::views::values, job, &Member::job));
}

JobHelper::JobList JobHelper::getJobsWithinBallRank(int ballRank) {
    JobList jobs = JobHolder::DATAS();
    // Ranks below 0 need their own test, as -1 would pass the upper limit.
    std::erase_if(jobs, [ballRank](const Job* job) { return job->ballRank < 0 || job->ballRank > ballRank; });
    return jobs;
}

std::vector<JobHelper::JobList> JobHelper::getJobVectorWithinBallRank(int ballRank) {
    // Capped at 5, so the last section never counts as open and shows only jobs that the player
    // has got. Open sections show their jobs whether found or not.
    const int lastOpenSection = std::min(ballRank, CrystalBall::totalNum - 1);
    std::vector<JobList> sections(Job::BALL_RANK_TOP + 1);
    for (const Job* job : getJobsWithinBallRank(lastOpenSection)) sections[job->ballRank].push_back(job);

    // The open sections are already in number order, since they follow the holder's order; the
    // jobs got are sorted here to match.
    JobList gotJobs = ZukanHelper::gotJobs();
    std::ranges::stable_sort(gotJobs, {}, &Job::displayJobId);
    for (const Job* job : gotJobs) {
        // Jobs of open sections are skipped, because the loop above has listed them.
        if (const int section = pictureBookSection(job); section > lastOpenSection) sections[section].push_back(job);
    }
    // Just the last section is dropped when empty. Empty ones before it stay, so that an index
    // still tells the ball; the result has 6 or 7 lists.
    if (sections.back().empty()) sections.pop_back();
    return sections;
}

JobHelper::JobList JobHelper::choiceRandom(int ballRank, int count, const Job* excluded) {
    WeightedRandomChoicer<const Job*> pool;
    for (const Job* job : JobHolder::DATAS()) {
        // The rank must match exactly; jobs of lower balls are not mixed in.
        if (job->ballRank == ballRank && job != excluded) pool.add(job, job->weight);
    }
    JobList drawn;
    while (std::ssize(drawn) < count) drawn.push_back(pool.choice(true));
    return drawn;
}

// --- Discoveries ---

void JobHelper::checkNewJobAndAddExp(const Job* job, int extraExp, double delay) {
    // Taken before anything is reported or added, as the bonus falls to 0 once the player has the
    // job.
    const int bonus = discoveryBonus(job);
    std::string reason;
    if (bonus > 0) {
        reason = fmt::format("新ジョブ『{}』発見 (経験値+{})", job->displayName, bonus);
        reportFoundJobsAfter(delay);
    }
    // extraExp is paid even when the job is no discovery, and the reason is then empty.
    if (extraExp + bonus > 0) UserData::current().addExp(extraExp + bonus, reason);
}

void JobHelper::checkNewJobsAndAddExp(const JobList& jobs, int extraExp, double delay) {
    // All bonuses go into one addExp call, and the message shows the sum with extraExp: 50 extra
    // and two new jobs of ball 0 make 250.
    int total = extraExp;
    int newJobs = 0;
    for (const Job* job : jobs) {
        const int bonus = discoveryBonus(job);
        total += bonus;
        if (bonus > 0) ++newJobs;
    }
    if (total <= 0) return;
    reportFoundJobsAfter(delay);
    UserData::current().addExp(total, fmt::format("{}種の新ジョブを発見(経験値+{})", newJobs, total));
}

// --- Ready-made creatures ---

std::string JobHelper::createName(const Job* job) {
    return shortJobName(job) + std::to_string(RandomUtil::generateInt(0, 9999));
}

MemberPtr JobHelper::createShopMember(const Job* job, std::optional<int> level, bool skipDiscovery) {
    // Without a requested level the soul rank sets it. The job's limit caps both: a request for 99
    // with a limit of 50 gives 50.
    const int startLevel = std::min(level.value_or(soulRankLevel()), job->levelLimit);
    if (!skipDiscovery) checkNewJobAndAddExp(job);
    MemberPtr member = createNamedAfterJob(job, startLevel);
    // For these creatures ballId holds the way they were obtained, in place of a ball.
    member->ballId = CreateMemberCause::SHOP;
    return member;
}

MemberPtr JobHelper::createTreasureBoxMember(const Job* job, int stageId, int randomByte) {
    // These three jobs follow the player's soul rank; for others the level comes from the random
    // byte and the ball that the stage stands for.
    const bool isPrize = job == JobHolder::SUPER_YOBUN || job == JobHolder::YOBUN || job == JobHolder::FUGO;
    const int level =
        isPrize ? soulRankLevel() : DiagnoseService::current().computeLevel(randomByte, ballOfStage(stageId));
    checkNewJobAndAddExp(job);
    MemberPtr member = createNamedAfterJob(job, level);
    member->ballId = CreateMemberCause::TREASURE;
    return member;
}

void JobHelper::addJobMember(const Job* job) {
    UserData::current().addMember(createNamedAfterJob(job, 99));
}

void JobHelper::addJobMemberByName(const std::string& displayName) {
    // The display name must match exactly. Without a match nothing is added and the player just
    // reads a message.
    if (const Job* job = getJobByName(displayName)) {
        addJobMember(job);
        PlayerMessages::current().sigToast.dispatch(displayName + "を追加しました", 1);
    } else {
        PlayerMessages::current().sigToast.dispatch(displayName + "は存在しません", 2);
    }
}

// Twice the sell price at the level that a shop creature gets when none is requested, so the price
// stops following the soul rank at the job's level limit.
int JobHelper::getPrice(const Job* job) {
    return 2 * JobRankHolder::getSellPrice(std::min(soulRankLevel(), job->levelLimit), job->jobRank);
}

// --- Alerts ---

void JobHelper::showLockedMemberAlert() {
    PlayerMessages::current().sigAlert.dispatch(
        "このヒトガタはスザク城に囚われています。別のヒトガタを使い救出に行きましょう。", LOCK_ALERT_TITLE);
}

void JobHelper::showJobLockAlert(const Job* job) {
    std::string baseJobs;
    for (const Evolution* evolution : EvolutionHolder::getEvolutionByJob(job, false)) {
        // The brackets around each name separate them, so the names are simply joined.
        for (const Job* base : evolution->baseJobs) baseJobs += "「" + base->displayName + "」";
    }
    const std::string message = job->displayName + "は使用できません。進化転職すると、使用できるようになります。\n" +
                                job->displayName + "に進化転職できるジョブは" + baseJobs + "です。";
    PlayerMessages::current().sigAlert.dispatch(message, LOCK_ALERT_TITLE);
}

}  // namespace game
