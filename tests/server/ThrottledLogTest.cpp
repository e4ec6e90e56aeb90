// The log of errors that repeat while a fault lasts: a few lines a minute, whatever the crowd.

#include <gmock/gmock.h>

#include <sstream>
#include <vector>

#include "platform/core/Log.h"
#include "server/ThrottledLog.h"

namespace server {
namespace {

using testing::ElementsAre;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream read(text);
    for (std::string line; std::getline(read, line);) lines.push_back(line);
    return lines;
}

// Two faults at once, as a full disk and a failing call: each is said when it first comes and counted apart.
TEST(ThrottledLogTest, SaysEachErrorAtOnceAndThenOnceAMinuteWithItsOwnCount) {
    const platform::LogCapture log;
    ThrottledLog failures;
    for (Millis at = 0; at < 60'000; at += 100) failures.error(at % 300 == 0 ? "one" : "two", at);
    EXPECT_THAT(linesOf(log.text), ElementsAre("one", "two"));
    failures.error("two", 60'100);
    failures.error("one", 61'000);
    EXPECT_THAT(linesOf(log.text), ElementsAre("one", "two", "two (400 more like it in the last 60 s)",
                                               "one (200 more like it in the last 61 s)"));
    failures.error("one", 62'000);
    failures.end("it is over");
    // The same fault a minute after it was last said is said again at once.
    failures.error("two", 130'000);
    EXPECT_THAT(
        linesOf(log.text),
        ElementsAre("one", "two", "two (400 more like it in the last 60 s)", "one (200 more like it in the last 61 s)",
                    "it is over (1 more like the errors above since they were written)", "two"));
}

// On a disk that is nearly full, a small write is kept and a large one refused, call after call.
TEST(ThrottledLogTest, SaysAFaultThatComesAndGoesWithEachCallOnceAMinute) {
    const platform::LogCapture log;
    ThrottledLog failures;
    for (Millis at = 0; at < 120'000; at += 100) {
        failures.error("full", at);
        failures.end("room again");
    }
    EXPECT_THAT(linesOf(log.text),
                ElementsAre("full", "room again", "full (600 more like it in the last 60 s)", "room again"));
}

// An error that names something of each call is a line of its own each time: past a few they are counted together.
TEST(ThrottledLogTest, CountsTheLinesPastItsMostTogether) {
    const platform::LogCapture log;
    {
        ThrottledLog failures;
        for (int call = 0; call < 1000; ++call) failures.error("call " + std::to_string(call), call);
        failures.error("call 3", 50'000);
        failures.error("call 999", 70'000);
        EXPECT_EQ(linesOf(log.text).size(), ThrottledLog::MOST_LINES + 2);
        EXPECT_EQ(linesOf(log.text)[ThrottledLog::MOST_LINES], "call 16");
        EXPECT_EQ(linesOf(log.text).back(), "984 more errors of other kinds in the last 69 s, such as: call 999");
    }
    EXPECT_EQ(linesOf(log.text).back(), "1 more like the errors above since they were written")
        << "what was counted is said when the log ends";
}

}  // namespace
}  // namespace server
