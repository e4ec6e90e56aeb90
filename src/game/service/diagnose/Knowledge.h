#pragma once

#include <vector>

namespace game {

struct Job;

/// The ids of the jobs whose know-how a name adds to its creature's own job: at most one from each ball up to the
/// job's.
std::vector<int> choiceKnowledgeId(int seed, const Job& job);

/// Animals, objects and materials, which neither have nor give know-how.
bool isSozaiJobRank(const Job& job);

}  // namespace game
