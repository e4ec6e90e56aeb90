#pragma once

#include <optional>
#include <vector>

namespace game {

struct Job;

/// The kinds of character that a special name can stand for. The values are the ids of the name data.
enum class JobType {
    ATTACKER,
    ALLROUNDER,
    SHOOTER,
    HEALER,
    BANAL_MAN,
    BANAL_WOMAN,
    WOMAN,
    MONSTER,
    DEMON,
    IKEMEN,
    BIJIN,
    SMART,
    OMOSHIRO,
    WARU,
    KUZU,
    HIGH_CLASS_MAN,
    HIGH_CLASS_WOMAN,
    FIRE,
    ICE,
    WIND,
    SPARK,
};

std::optional<JobType> jobTypeById(int id);
/// The jobs that a crystal ball can give to the type; nothing when it has none of its own.
std::optional<std::vector<const Job*>> getCandidateJob(JobType type, int ballId);

}  // namespace game
