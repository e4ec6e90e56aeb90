/*
 * Looks up names, limits and prices by job rank in one constant table. Lookups without a fallback
 * go through jobRankAt, which throws for a rank outside the table; the others settle some or all
 * bad ranks before they would reach it.
 */
#include "game/model/job/JobRankHolder.h"

#include "game/model/Prelude.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"

namespace game {

namespace {

struct JobRank {
    const char* name;
    int sortIndex;
    int baseExp;
    int maxSkills;
    int maxAbilities;
    const char* badge;
};

// The position in the array is the rank: row 3 is HIGH_CLASS and row 8 is MONSTER. A row put in
// the middle would shift the ranks after it.
constexpr JobRank JOB_RANKS[] = {
    {"底辺ジョブ", 9, 20, 6, 4, "jobrank_bottom0000"},
    {"下級ジョブ", 8, 10, 6, 4, "jobrank_lowclass0000"},
    {"通常ジョブ", 7, 15, 6, 4, "jobrank_normal0000"},
    {"上級ジョブ", 1, 50, 12, 8, "jobrank_highclass0000"},
    {"超上級ジョブ", 0, 100, 12, 8, "jobrank_super_highclass0000"},
    {"ちょいレア", 10, 40, 6, 4, "jobrank_little_rare0000"},
    {"レア", 11, 70, 12, 8, "jobrank_rare0000"},
    {"激レア", 12, 100, 12, 8, "jobrank_super_rare0000"},
    {"モンスター", 4, 30, 6, 4, "jobrank_monster0000"},
    {"動物", 3, 30, 6, 4, "jobrank_animal0000"},
    {"もの", 6, 25, 6, 4, "jobrank_object0000"},
    {"そざい", 2, 30, 6, 4, "jobrank_sozai0000"},
    {"強者", 5, 25, 9, 6, "jobrank_strong0000"},
};

bool isJobRank(int rank) {
    return rank >= 0 && rank < std::ssize(JOB_RANKS);
}

const JobRank& jobRankAt(int rank) {
    if (!isJobRank(rank)) throw ArgumentError("ジョブランクID" + std::to_string(rank) + "は定義範囲をこえています。");
    return JOB_RANKS[rank];
}

}  // namespace

std::string JobRankHolder::getNameById(int rank) {
    return jobRankAt(rank).name;
}

std::string JobRankHolder::getTextureName(int rank) {
    return isJobRank(rank) ? JOB_RANKS[rank].badge : "";
}

// Rank 3 at level 10 gives 50 * 10 * 4 = 2000. Multiplying as double avoids int overflow midway. A
// negative rank counts with base 40, but 13 or more throws.
int JobRankHolder::getSellPrice(int level, int rank) {
    return toInt32(double(getBaseExp(rank)) * level * 4);
}

int JobRankHolder::getMaxSkill(int rank) {
    return jobRankAt(rank).maxSkills;
}

int JobRankHolder::getMaxAbility(int rank) {
    return jobRankAt(rank).maxAbilities;
}

int JobRankHolder::getBaseExp(int rank) {
    return rank < 0 ? 40 : jobRankAt(rank).baseExp;
}

int JobRankHolder::getIndexForSort(int rank) {
    return isJobRank(rank) ? JOB_RANKS[rank].sortIndex : 100;
}

}  // namespace game
