#pragma once

#include "bake/core/JobRecord.h"

#include <filesystem>
#include <optional>

namespace bake {

struct JobResult {
    JobRecord record;
    std::map<Output, std::string> files;
};

/// Results kept in a directory that several build trees may use at once. It can be deleted at any time.
class SharedCache {
public:
    explicit SharedCache(std::filesystem::path root) : _root(std::move(root)) {}

    /// The result of an earlier run of the job over the same inputs. A damaged entry counts as none.
    std::optional<JobResult> find(const std::string& key, ContentTree& content) const;
    void store(const JobResult& result) const;

private:
    std::optional<JobResult> readFiles(const JobRecord& record) const;

    std::filesystem::path _root;
};

}  // namespace bake
