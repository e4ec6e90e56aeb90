/*
 * Passes start functions to StartUp::run and checks how a failure reaches the user: by exit code,
 * on standard error and in a window. runStart replaces the window with a callback that records
 * title and message, and captures standard error around the call, so both tests judge a single
 * Told. One test lets an ordinary error escape from the start, the other throws StartUp::Printed,
 * which brings its own exit code and text.
 */
#include "platform/host/StartUp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/host/CommandLine.h"
#include "platform/host/DataDirectory.h"
#include "platform/io/Files.h"

namespace platform {
namespace {

using testing::HasSubstr;

/// What a start printed, and what it showed in a window.
struct Told {
    int exitCode = 0;
    std::string printed;
    std::vector<std::string> windows;
};

Told runStart(const std::function<int()>& start) {
    Told told;
    testing::internal::CaptureStderr();
    told.exitCode = StartUp::run("velquin", start, [&](const std::string& title, const std::string& message) {
        told.windows.push_back(title + ": " + message);
        return true;
    });
    told.printed = testing::internal::GetCapturedStderr();
    return told;
}

TEST(StartUp, AStartThatCannotGoOnIsToldOnTheStandardErrorAndInAWindow) {
    TemporaryDirectory data;
    // A directory stands where the lock belongs, so the DataDirectory below throws an error that
    // names it.
    std::filesystem::create_directory(data.path() / "lock");
    const Told told = runStart([&] {
        const DataDirectory held(data.path());
        return 0;
    });
    EXPECT_EQ(told.exitCode, 1);
    EXPECT_THAT(told.printed, HasSubstr("velquin: "));
    EXPECT_THAT(told.printed, HasSubstr("lock"));
    ASSERT_EQ(told.windows.size(), 1);
    EXPECT_THAT(told.windows[0], testing::StartsWith("起動できません: "));
    EXPECT_THAT(told.windows[0], HasSubstr("lock"));
    EXPECT_THAT(told.windows[0], HasSubstr("Remove it, or give the game another --data-dir.")) << "what to do";
}

TEST(StartUp, AWrongOptionThatIsPrintedAlreadyGoesToAWindowWithItsOwnExitCode) {
    CommandLine commandLine("velquin", "");
    const Told told = runStart([&] {
        const char* words[] = {"velquin", "--size=640"};
        const std::optional<int> exitCode = commandLine.parse(2, words);
        // The parser has written its message to standard error by now. Printed takes it to the
        // window only, where an ordinary exception would be printed again behind "velquin: ".
        if (exitCode && *exitCode != 0) throw StartUp::Printed(*exitCode, commandLine.mistake);
        return exitCode.value_or(0);
    });
    EXPECT_GT(told.exitCode, 1);
    EXPECT_THAT(told.printed, HasSubstr("--size")) << "printed once, by the parser";
    EXPECT_THAT(told.printed, testing::Not(HasSubstr("velquin: ")));
    ASSERT_EQ(told.windows.size(), 1);
    EXPECT_THAT(told.windows[0], HasSubstr("--size"));
}

}  // namespace
}  // namespace platform
