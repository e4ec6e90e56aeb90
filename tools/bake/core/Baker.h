#pragma once

#include "bake/core/Step.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bake {

struct BakeOptions {
    std::filesystem::path content;
    std::filesystem::path out;
    std::filesystem::path sheets;
    std::optional<std::filesystem::path> cache;
    /// A shell pattern over job names such as "atlas/title*". Other jobs keep what they made before.
    std::string only = "*";
};

struct BakeReport {
    int baked = 0;
    int fromCache = 0;
    int upToDate = 0;
    /// Sorted, each said once. A job that fails does not stop the others.
    std::vector<std::string> errors;
};

/// Brings the install and sheets directories up to date, and removes the files that no job makes any more.
BakeReport bakeContent(const std::vector<Step>& steps, const BakeOptions& options);

}  // namespace bake
