/*
 * Turns the command line into DriverOptions and plays one script with them. The function main sets
 * up the process and reads the options, and play owns the Driver, runs the script and reports what
 * stops it. The exit code is 0 when the script and the driver's finish both succeed, and 1 after
 * an exception. Errors in the options, or in making the Driver, pass by play's handler and are
 * printed by the one at the end of main.
 */
#include <fmt/format.h>

#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>

#include "drive/Command.h"
#include "drive/Driver.h"
#include "game/Main.h"
#include "platform/core/Heap.h"
#include "platform/host/CommandLine.h"
#include "platform/host/OptionValues.h"

namespace drive {
namespace {

/// Without an offset the moment is local time. A day that the month does not have, as 2024-02-30, is refused.
Millis parseDate(const std::string& text) {
    // A format counts only if it uses up the whole text, so "2024-04-01" fails the first two and
    // is read by the third as local midnight.
    for (const std::string_view format : {"%Y-%m-%dT%H:%M:%S%z", "%Y-%m-%dT%H:%M:%S", "%Y-%m-%d"}) {
        // Fresh fields for each format keep a failed attempt from leaving values behind. The -1
        // lets mktime find out itself whether summer time applies.
        std::tm fields{.tm_isdst = -1};
        const char* rest = strptime(text.c_str(), format.data(), &fields);
        // The reader would let a blank or a sign go before the year.
        if (!rest || *rest || !std::isdigit(static_cast<unsigned char>(text.front()))) continue;
        std::tm day = fields;
        // timegm carries a day that is too large into the next month: 2024-02-30 becomes March 1,
        // and 1 differs from 30. It works on a copy, because it rewrites what it is given.
        timegm(&day);
        if (day.tm_mday != fields.tm_mday) continue;
        // Taken out first, since the timegm of the next line may overwrite the field.
        const long offset = fields.tm_gmtoff;
        // For 12:00:00+09:00 the offset is 32400 seconds; noon read as UTC less that offset is
        // 03:00 UTC. Without an offset, mktime goes by the TZ that main has set.
        return (format.ends_with("%z") ? timegm(&fields) - offset : std::mktime(&fields)) * MILLIS_PER_SECOND;
    }
    throw FormatError("--date: give a date such as 2024-04-01T12:00:00+09:00");
}

/// A switch, which is either given as yes or left out.
bool isSaid(const std::string& value, std::string_view option) {
    // An empty value is the same as an option left out. Other words, such as no, are refused
    // rather than taken for yes.
    if (!value.empty() && value != "yes") throw FormatError(fmt::format("{}: give yes, or leave it out", option));
    return !value.empty();
}

void showFailure(const Driver& driver, const std::exception& error, const FilePath& shot) {
    // The script's output is pushed out first, so that it stands before the error when both
    // streams go to one terminal.
    std::cout << std::flush;
    fmt::print(stderr, "{}\n", error.what());
    // Without a running game there is no scene to name and no screen to save, so the message is
    // all.
    if (!driver.isRunning()) return;
    fmt::print(stderr, "scene {}\n{}", driver.sceneName(), driver.phone().describe());
    fmt::print(stderr, "screenshot: {}\n", driver.saveShot(shot).string());
}

/// What the game shows in answer to what has stopped the script, as it would to a player who waits.
void letTheGameAnswer(const Driver& driver) {
    constexpr double SECONDS = 5;
    if (!driver.isRunning()) return;
    try {
        driver.phone().wait(SECONDS);
    } catch (const std::exception&) {
        // The failure that came first is the one to show.
    }
}

void writeTimes(const Driver& driver, const FilePath& file) {
    // The test comes before the file is opened, because play passes an empty path when no times
    // were asked for.
    if (driver.frameTimes()) std::ofstream(file) << driver.frameTimes()->report();
}

int play(const DriverOptions& options, const std::string& script, const FilePath& timesFile) {
    // The driver is made outside the try block so that the handler can still ask it for the scene,
    // a screenshot and the frame times.
    Driver driver(options, std::cout);
    try {
        script == "-" ? driver.runScript(std::cin, "stdin") : driver.runFile(script);
        // Part of the try block, so a failure while finishing is reported like one in the script.
        driver.finish();
        writeTimes(driver, timesFile);
        return 0;
    } catch (const std::exception& error) {
        // This comes before the report, so the scene and the screenshot show the game after the
        // wait.
        if (options.logsShown) letTheGameAnswer(driver);
        showFailure(driver, error, "failure.png");
        writeTimes(driver, timesFile);
        return 1;
    }
}

}  // namespace
}  // namespace drive

int main(int argc, char** argv) try {
    using namespace drive;
    platform::keepHeapCompact();
    // A TZ that is already set is kept. In this notation JST-9 means nine hours ahead of UTC. It
    // has to be set before parseDate turns a local time into a moment.
    setenv("TZ", "JST-9", /*overwrite=*/0);  // Days begin at the same moment on every machine.

    std::string seed = "1", date, shots, times, window, logsShown, goesOn, script;
    CommandLine commandLine("velquin-drive", "Plays the game from a script, without a window; see docs/testing.md.");
    commandLine.addOption("--seed", "N", seed, "The seed of all chance; 1 by default");
    commandLine.addOption("--date", "ISO8601", date, "Where the wall clock starts");
    commandLine.addOption(
        "--shots", "DIR", shots,
        "What the file names of screenshots are relative to; velquin-drive in the temporary directory "
        "by default");
    commandLine.addOption("--frame-times", "FILE", times,
                          "Measures the processor time of every frame and writes a summary there at the end");
    commandLine.addOption("--window", "N", window,
                          "Draws every Nth frame in a window of the game's own and sounds, as the game does, so that "
                          "the memory that it takes is the game's in its window (bench/memory)");
    commandLine.addOption(
        "--log-shown", "yes", logsShown,
        "Prints each launch and each line of the script as it begins, and each change of scene, each "
        "dialog and each text that comes onto the screen as it comes, with launch:, line:, scene:, dialog:, exited: "
        "and shown:");
    commandLine.addOption("--go-on", "yes", goesOn,
                          "Prints a defect or an uncaught error once, with fault:, and goes on with the script");
    commandLine.addOption("script", "", script, "The script, or - for the standard input");
    // A result here means that the program ends now with that code; without one, the options are
    // filled in and the run goes on.
    if (const auto exitCode = commandLine.parse(argc, argv)) return *exitCode;

    DriverOptions options{
        .launchGame = game::launch,
        .launch = commandLine.launch,
        .dataDirectory = commandLine.dataDirectory,
        .shotsDirectory = shots,
        .seed = platform::wholeNumberOption("--seed", seed, 0, UINT64_MAX),
        .timesFrames = !times.empty(),
        .showEveryFrames =
            window.empty() ? 0 : static_cast<int>(platform::wholeNumberOption("--window", window, 1, INT_MAX)),
        .logsShown = isSaid(logsShown, "--log-shown"),
        .goesOnAfterFaults = isSaid(goesOn, "--go-on")};
    // The order of these two lines lets an explicit --date win over the real time.
    if (options.launch.serverUrl) options.date = Clock().now();  // A real server goes by the real time.
    if (!date.empty()) options.date = parseDate(date);
    // The path is fixed against the working directory of this moment, before the game runs.
    return play(options, script, times.empty() ? FilePath() : std::filesystem::absolute(times));
} catch (const std::exception& error) {
    fmt::print(stderr, "velquin-drive: {}\n", error.what());
    return 1;
}
