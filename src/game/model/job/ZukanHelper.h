#pragma once

#include <vector>

namespace game {

struct Job;

/// What the player's picture book knows of a job. Asking leaves a blank entry in the player record.
class ZukanHelper {
public:
    ZukanHelper() = delete;

    static bool isGot(const Job* job) { return getGotNum(job) > 0; }
    static int getGotNum(const Job* job);
    static bool foundName(const Job* job);
    /// The job cannot be used until a creature has evolved into it.
    static bool isLockedHighClassJob(const Job* job);
    static bool isLocked(const Job* job) { return isLockedHighClassJob(job); }
    /// Its page has not been looked at.
    static bool isNew(const Job* job);
    /// The caller saves.
    static void updateIsView(const Job* job);
    static std::vector<const Job*> gotJobs();
    static int gotJobNum() { return static_cast<int>(gotJobs().size()); }
};

}  // namespace game
