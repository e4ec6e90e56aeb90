#include "game/service/diagnose/Knowledge.h"

#include <array>

#include "game/model/job/JobHolder.h"

namespace game {

namespace {

/// The first job id of each ball rank, and the end of the last.
constexpr std::array BALL_RANK_JOB_NUM{0, 18, 37, 56, 71, 83, 89, 100};
constexpr int HIGHEST_COMMONER_JOB_RANK = 1;

/// Some pairs of jobs land exactly on a whole number, so the order of the factors counts.
double knowledgeWorth(const Job& candidate, const Job& job) {
    if (candidate.jobRank <= HIGHEST_COMMONER_JOB_RANK || isSozaiJobRank(candidate) || isSozaiJobRank(job)) return 0;
    const int ballsAbove = job.ballRank - candidate.ballRank;
    const double worth = 50 * (candidate.weight / 100.0) * (ballsAbove + 1) * (job.weight / 100.0);
    return candidate.role == job.role ? worth * 1.5 : worth;
}

int leadingTwoDigits(int number) {
    while (number >= 100) number /= 10;
    return number;
}

}  // namespace

std::vector<int> choiceKnowledgeId(int seed, const Job& job) {
    std::vector<int> jobIds;
    if (seed < 10) return jobIds;

    for (int band = 0; band <= job.ballRank; ++band) {
        const int firstId = BALL_RANK_JOB_NUM.at(band);
        const Job* candidate = JobHolder::get(firstId + seed % (BALL_RANK_JOB_NUM.at(band + 1) - firstId));
        if (!candidate || candidate->id == job.id || candidate->ballRank > job.ballRank) continue;
        if (knowledgeWorth(*candidate, job) > leadingTwoDigits(seed)) jobIds.push_back(candidate->id);
    }
    return jobIds;
}

bool isSozaiJobRank(const Job& job) {
    return job.jobRank >= 9 && job.jobRank <= 11;
}

}  // namespace game
