#pragma once

#include "bake/core/Step.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>

namespace bake {

/// What one run of a job read and made.
struct JobRecord {
    /// The digest of the job's name and its step's version.
    std::string key;
    std::map<Input, std::string> inputFingerprints;
    std::map<Output, std::string> outputDigests;

    /// Whether running the job now would make the same outputs.
    bool holdsFor(const std::string& currentKey, ContentTree& content) const;
};

void to_json(nlohmann::json& json, const JobRecord& record);
void from_json(const nlohmann::json& json, JobRecord& record);

}  // namespace bake
