/*
 * Decides whether a recorded run still holds, and turns records into JSON and back for the ledger
 * and the shared cache.
 */
#include "bake/core/JobRecord.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace bake {

// The key is compared first, so no input is read for a record of another step version. A record
// without inputs holds on its key alone.
bool JobRecord::holdsFor(const std::string& currentKey, ContentTree& content) const {
    return key == currentKey && std::ranges::all_of(inputFingerprints, [&](const auto& input) {
               return content.fingerprint(input.first) == input.second;
           });
}

void to_json(nlohmann::json& json, const Input& input) {
    json = {{"path", input.path}};
    if (input.listedEnding) {
        json["ending"] = *input.listedEnding;
    }
}

void from_json(const nlohmann::json& json, Input& input) {
    // Assigning a whole new Input also clears any ending that the old one had.
    input = {json.at("path").get<std::string>()};
    if (json.contains("ending")) {
        input.listedEnding = json.at("ending").get<std::string>();
    }
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Output, isSheet, path)

void to_json(nlohmann::json& json, const JobRecord& record) {
    // Both maps have structs for keys, so the library writes them as arrays of pairs, not as
    // objects.
    json = {{"key", record.key}, {"inputs", record.inputFingerprints}, {"outputs", record.outputDigests}};
}

void from_json(const nlohmann::json& json, JobRecord& record) {
    json.at("key").get_to(record.key);
    json.at("inputs").get_to(record.inputFingerprints);
    json.at("outputs").get_to(record.outputDigests);
}

}  // namespace bake
