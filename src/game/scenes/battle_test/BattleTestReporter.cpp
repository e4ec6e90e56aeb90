/*
 * Turns a log into a page in the documents directory, with the scripts and the style sheet it
 * needs beside it. Each report is written under its date and then copied to a fixed name, which
 * therefore holds the latest one.
 */
#include "game/scenes/battle_test/BattleTestReporter.h"

#include <array>

#include "game/model/Prelude.h"
#include "kestrun/file/Directories.h"
#include "orvel/time/DateSource.h"

namespace game {
namespace {

// Used as a format string with one place for the log, so any other brace added to the page must be
// doubled.
constexpr const char* REPORT_PAGE = R"(<!DOCTYPE html><html lang="en"><head><meta charset="utf-8">
<meta http-equiv="X-UA-Compatible" content="IE=edge">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>戦闘レポート</title><link href="bootstrap.min.css" rel="stylesheet"></head>
<body><div class="container-fluid"><h2>戦闘レポート</h2>{}<script src="jquery.min.js"></script><script src="bootstrap.min.js"></script></div></body></html>)";

/// Beside the pages, so that a report opens without a network. Copied into a new folder only: a file deleted from an
/// existing one stays away.
constexpr std::array<const char*, 3> RESOURCES = {"bootstrap.min.js", "bootstrap.min.css", "jquery.min.js"};

// 7 March, 14:05 gives "03071405". Without a year or seconds, a second report in the same minute
// gets the same name.
std::string toMMDD_HHMM(Millis date) {
    const CalendarTime time = CalendarTime::local(date);
    return fmt::format("{:02}{:02}{:02}{:02}", time.month, time.day, time.hours, time.minutes);
}

}  // namespace

FilePath BattleTestReporter::folder() {
    return Directories::documentsDirectory() / "battle_report";
}

void BattleTestReporter::outputToFile() const {
    if (!Files::exists(folder())) {
        for (const char* name : RESOURCES)
            Files::copy(Files::installed("battle_test/report_resource") / name, folder() / name);
    }
    const FilePath dated = folder() / (toMMDD_HHMM(DateSource::currentDate()) + ".html");
    Files::writeText(dated, fmt::format(REPORT_PAGE, log.toHtml()));
    Files::copy(dated, folder() / "report.html");
}

}  // namespace game
