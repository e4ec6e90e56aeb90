#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/battler/BattlerFwd.h"

namespace game {

struct Job;

/// Lookups over the job catalogue, and the creatures that are made from a job rather than from a name.
class JobHelper {
public:
    JobHelper() = delete;

    using JobList = std::vector<const Job*>;

    static constexpr int NEED_JOB_NUM_UNLOCK_HERO = 16;

    /// Gives every job its picture-book number.
    static void initialize();

    /// These give null when no job matches.
    static const Job* getJobByName(std::string_view displayName);
    static const Job* findByRefName(std::string_view refName);
    static const Job* getJobByImageIndex(int imageIndex);

    static JobList HIGH_CLASS_JOBS();
    static int getDoneNumHighClassEvolution();
    /// How many creatures of the roster have the job.
    static int getHasNum(const Job* job);

    static JobList getJobsWithinBallRank(int ballRank);
    /// The picture book's sections: one for each ball, and a seventh once a job beyond the balls has been got.
    /// Sections above the rank hold only jobs that the player has got.
    static std::vector<JobList> getJobVectorWithinBallRank(int ballRank);
    /// Distinct jobs of exactly that rank, drawn by weight. Throws when there are too few.
    static JobList choiceRandom(int ballRank, int count, const Job* excluded = nullptr);

    /// Soul-rank experience for discovering jobs. Call these before the creature joins the roster, which counts its
    /// job as got. The achievements are reported after the delay, in seconds.
    static void checkNewJobAndAddExp(const Job* job, int extraExp = 0, double delay = 1);
    static void checkNewJobsAndAddExp(const JobList& jobs, int extraExp = 0, double delay = 1);

    /// A short form of the job's name and a random number.
    static std::string createName(const Job* job);
    /// These two leave it to the caller to add the creature to the roster. The shop's level is by default the highest
    /// at which the player's soul rank creates.
    static MemberPtr createShopMember(const Job* job, std::optional<int> level = {}, bool skipDiscovery = false);
    static MemberPtr createTreasureBoxMember(const Job* job, int stageId, int randomByte);
    static void addJobMember(const Job* job);
    /// Tells the outcome in a toast.
    static void addJobMemberByName(const std::string& displayName);
    /// What the shop asks for a creature of the job, in gold.
    static int getPrice(const Job* job);

    static void showLockedMemberAlert();
    static void showJobLockAlert(const Job* job);
};

}  // namespace game
