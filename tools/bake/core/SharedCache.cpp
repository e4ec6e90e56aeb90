/*
 * Keeps job results for reuse between bakes: records under runs/KEY, and output bytes under
 * files/DIGEST, where equal outputs share one file.
 */
#include "bake/core/SharedCache.h"

#include "bake/core/Disk.h"

#include <nlohmann/json.hpp>

namespace bake {

std::optional<JobResult> SharedCache::find(const std::string& key, ContentTree& content) const {
    // If there is no folder for this key, the error code takes the failure and the loop has
    // nothing to visit.
    std::error_code neverRan;
    for (const auto& entry : std::filesystem::directory_iterator(_root / "runs" / key, neverRan)) {
        const auto record = readJsonAs<JobRecord>(entry.path());
        if (record && record->holdsFor(key, content)) {
            return readFiles(*record);
        }
    }
    return std::nullopt;
}

std::optional<JobResult> SharedCache::readFiles(const JobRecord& record) const {
    JobResult result{record};
    for (const auto& [output, digest] : record.outputDigests) {
        auto bytes = readIfIntact(_root / "files" / digest, digest);
        if (!bytes) {
            return std::nullopt;
        }
        result.files[output] = std::move(*bytes);
    }
    return result;
}

void SharedCache::store(const JobResult& result) const {
    // The files go first, so that a baker that finds the record also finds its files.
    for (const auto& [output, bytes] : result.files) {
        replaceFile(_root / "files" / result.record.outputDigests.at(output), bytes);
    }
    const std::string record = nlohmann::json(result.record).dump();
    // Named by its own digest, a record lies beside those of the same job with other inputs, and
    // an identical one just replaces itself.
    replaceFile(_root / "runs" / result.record.key / digestOf(record), record);
}

}  // namespace bake
