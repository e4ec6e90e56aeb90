#pragma once

#include "bake/core/Disk.h"
#include "bake/core/Step.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace bake {

/// A content directory of the test's own.
class BakeFixture : public testing::Test {
protected:
    BakeFixture() { std::filesystem::create_directories(root / "content"); }

    void put(const std::string& path, std::string_view text) const { replaceFile(root / "content" / path, text); }

    /// Runs `work` as a job over the content as it is now, and gives what it wrote.
    std::map<Output, std::string> runJob(const std::function<void(JobContext&)>& work) const {
        ContentTree content(root / "content");
        JobContext job(content);
        work(job);
        return job.outputs();
    }

    /// The message of the ContentError that `work` throws.
    std::string errorOf(const std::function<void(JobContext&)>& work) const {
        try {
            runJob(work);
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no error";
    }

    const TemporaryDirectory directory;
    const std::filesystem::path root = directory.path();
};

}  // namespace bake
