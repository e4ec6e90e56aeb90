/*
 * Answers what the player has found out about a job by looking up its entry in the current
 * UserData on each call; nothing is cached here.
 */
#include "game/model/job/ZukanHelper.h"

#include "game/model/job/JobHolder.h"
#include "game/model/record/UserData.h"

namespace game {

int ZukanHelper::getGotNum(const Job* job) {
    return UserData::current().getZukanItem(job).gotNum;
}

bool ZukanHelper::foundName(const Job* job) {
    return UserData::current().getZukanItem(job).foundName;
}

bool ZukanHelper::isLockedHighClassJob(const Job* job) {
    // An unlocked job is settled by the first test, so its entry is not looked up.
    return job->lock && !UserData::current().getZukanItem(job).doneEvolution;
}

bool ZukanHelper::isNew(const Job* job) {
    return !UserData::current().getZukanItem(job).isView;
}

void ZukanHelper::updateIsView(const Job* job) {
    UserData::current().viewJobZukan(job);
}

std::vector<const Job*> ZukanHelper::gotJobs() {
    std::vector<const Job*> jobs;
    for (const JobZukanItem& entry : UserData::current().getAllZukanItem()) {
        const Job* job = JobHolder::get(entry.jobId);
        // Skips ids for which JobHolder has no job, and entries whose gotNum is still 0.
        if (job && entry.gotNum > 0) jobs.push_back(job);
    }
    return jobs;
}

}  // namespace game
