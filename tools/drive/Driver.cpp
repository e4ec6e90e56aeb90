/*
 * Runs the game without a player at the screen and lets scripts operate it line by line. launch
 * builds a Runtime, connects its error signals and starts the game; finish shuts it down and looks
 * for leaked objects; restart does both. Faults that the game signals are kept in `_problem` until
 * runLine, until or checkHealth throws them. runScript then adds file and line to the message.
 */
#include "drive/Driver.h"

#include <fmt/format.h>

#include <filesystem>
#include <sstream>

#include <unistd.h>

#include "drive/Command.h"
#include "drive/ShownWindow.h"
#include "drive/player/Player.h"
#include "game/Main.h"
#include "orvel/core/Orvel.h"
#include "platform/display/Stage.h"
#include "platform/host/NativeApplication.h"
#include "platform/native/LocalNotifications.h"
#include "platform/native/NativeDialogs.h"
#include "platform/net/HttpClient.h"
#include "platform/text/VisibleTexts.h"
#include "server/Backend.h"
#include "server/OwnFiles.h"

namespace drive {

FilePath defaultShotsFolder() {
    // The user id in the name gives each user of the machine a folder of their own.
    const FilePath folder = std::filesystem::temp_directory_path() / fmt::format("velquin-drive-{}", ::geteuid());
    ::close(server::openOwnFolder(folder, "the folder for screenshots"));
    return folder;
}

Driver::Driver(DriverOptions options, std::ostream& output)
    : _options(std::move(options)), _output(output), _random(~_options.seed), _player(std::make_unique<Player>(*this)) {
    if (_options.dataDirectory.empty()) _options.dataDirectory = _temporaryData.emplace().path();
    _heldData.emplace(_options.dataDirectory);
    if (_options.timesFrames) _frameTimes = std::make_unique<FrameTimes>();
    if (_options.showEveryFrames > 0) {
        if (_frameTimes) throw Error("frame times are measured without a window");
        _window = std::make_unique<ShownWindow>(_options.launch.screen, _options.showEveryFrames);
    }
    // Comes last, since it uses the data directory, the frame times and the window set up above.
    launch();
}

// Defined here because the unique pointers need the complete type of what they destroy.
Driver::~Driver() = default;

void Driver::runFile(const FilePath& script) {
    std::istringstream lines(Files::readText(script));
    runScript(lines, script);
}

void Driver::runScript(std::istream& script, const FilePath& name) {
    constexpr std::size_t MAX_INCLUDE_DEPTH = 16;
    // Counts the scripts open at once, not all that are run: sixteen may be nested, and the next
    // throws.
    if (_openScripts.size() == MAX_INCLUDE_DEPTH) throw Error("the scripts include each other without end");
    _openScripts.push_back(name);
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        if (_options.logsShown) _output << "line: " << name.string() << ':' << number << ": " << line << std::endl;
        try {
            runLine(line);
        } catch (const std::exception& error) {
            // Taken off on failure as well, so the stack matches the scripts still running. Each
            // including script wraps the error again, so the message shows the whole chain of
            // lines.
            _openScripts.pop_back();
            throw Error(fmt::format("{}:{}: {}\n  {}", name.string(), number, line, error.what()));
        }
    }
    _openScripts.pop_back();
}

void Driver::runLine(std::string_view line) {
    const std::vector<std::string> words = Arguments::split(line);
    // A blank line or a comment ends here, without a health check.
    if (words.empty()) return;
    try {
        runCommand(*this, words);
    } catch (...) {
        throwProblem();  // It came first, and is the likelier cause.
        throw;
    }
    checkHealth();
    _output.flush();
}

// The order matters: the game is told to leave while its runtime still exists, and requests get
// half a second to end. Then the clock is read, so that a restart goes on from that time, and only
// after the runtime is gone can the remaining objects be counted as leaks.
void Driver::finish() {
    _runtime->guarded([] { NativeApplication::current().deactivate(); });
    _runtime->guarded([] { NativeApplication::current().exit(); });
    phone().waitUntil([] { return HttpClient::current().isIdle(); }, 0.5);
    checkHealth();
    _options.date = _runtime->clock().now();
    _runtime.reset();
    if (const int leaked = Object::liveCount() - _objectsBefore) {
        throw Error(fmt::format("{} objects have outlived the run", leaked));
    }
}

std::string Driver::sceneName() const {
    const Scene* scene = $o() ? $o()->container()->currentScene() : nullptr;
    return scene ? scene->className() : "";
}

void Driver::until(const std::function<bool()>& condition, std::string_view awaited, double seconds) {
    // A fault ends the wait too, so a script does not sit out its time after one. throwProblem
    // then reports it; without a fault it does nothing.
    if (!phone().waitUntil([&] { return _problem || condition(); }, seconds)) {
        throw Error(fmt::format("{} has not come in {} s", awaited, seconds));
    }
    throwProblem();
}

void Driver::checkHealth() {
    // Comes first, so that a defect found in the texts is thrown by this same call.
    phone().inspectTexts();
    throwProblem();
}

void Driver::look() const {
    _output << "scene " << sceneName() << '\n' << phone().describe();
}

FilePath Driver::saveShot(const FilePath& name) const {
    const FilePath folder = _options.shotsDirectory.empty() ? defaultShotsFolder() : _options.shotsDirectory;
    const FilePath file = folder / name;
    phone().saveScreenshot(file);
    return file;
}

void Driver::include(const FilePath& script) {
    // Relative to the script that includes it: "b" included from "a/main" is "a/b". With no script
    // open, the path is taken as it is.
    runFile(_openScripts.empty() ? script : _openScripts.back().parent_path() / script);
}

void Driver::restart() {
    finish();
    // The next run draws other random numbers but keeps the data directory.
    ++_options.seed;
    launch();
}

void Driver::launch() {
    if (_options.logsShown) _output << "launch: seed " << _options.seed << std::endl;
    Runtime& runtime = _runtime.emplace(_options.seed);
    runtime.clock().set(_options.date);
    const auto note = [this](const std::string& problem) {
        // Without goesOnAfterFaults the first problem is kept and later ones are dropped until it
        // is thrown. With it, nothing is thrown, and each different text is printed once, even
        // across restarts.
        if (!_options.goesOnAfterFaults) return void(_problem = _problem.value_or(problem));
        if (_printedFaults.insert(problem).second) _output << "fault: " << problem << std::endl;
    };
    // Connected before the rest of the setup, so that defects during it are noticed too.
    runtime.sigDefect.add([this, note](const std::string& defect) {
        // An allowed defect is matched by part of its text and excused once; the next one like it
        // counts again.
        if (_allowedDefect && defect.find(*_allowedDefect) != defect.npos) return _allowedDefect.reset();
        note(defect);
    });
    runtime.sigUncaughtError.add(
        [note](const Failure& error) { note(fmt::format("uncaught {}: {}", error.name(), error.message())); });

    Disk& disk = single<Disk>();
    disk.dataDirectory = _options.dataDirectory;
    // Only a data directory that was given is flushed; a temporary one is not.
    disk.flushes = !_temporaryData;
    NativeApplication::current().options = _options.launch;
    HttpClient::current().offline = !_options.launch.serverUrl;
    server::embed(game::embeddedServerUrl());
    LocalNotifications::current();  // Takes up the reminders of earlier runs.
    if (_frameTimes) {
        phone().onFrameMeasured = [this](double update, double gathering) {
            _frameTimes->add(update, gathering, [this] { return sceneName(); });
            // The decoder may not exist, in which case there is nothing to add.
            if (auto* decoder = findSingle<PictureDecoder>()) _frameTimes->addDecoding(decoder->takeStatistics());
        };
    }
    phone();
    if (_window) _window->attach(phone());
    if (_options.logsShown) {
        _shownScene.clear();
        _shownDialog.clear();
        _shownTexts.clear();
        _shownExit = false;
        // Takes over the handler already set and calls it first. This has to follow the attaching
        // of the window, so that a handler set there is kept.
        phone().onFrameDone = [this, drawn = std::move(phone().onFrameDone)] {
            if (drawn) drawn();
            logShown();
        };
    }
    // The game starts last, when disk, network, clock and listeners are in place.
    runtime.guarded(_options.launchGame);
}

void Driver::logShown() {
    // As often as the phone looks over its texts: a message stays up longer than that.
    constexpr int FRAMES_BETWEEN_LOOKS = 15;
    const auto print = [this](std::string_view kind, const std::string& what) {
        std::string line;
        // Line breaks are written as \n, so each entry stays on one line of the log.
        for (const char c : what) line += c == '\n' ? std::string("\\n") : std::string(1, c);
        _output << kind << ": " << line << std::endl;  // at once, so that it keeps its place among what others log
    };
    if (std::string scene = sceneName(); scene != _shownScene) print("scene", _shownScene = std::move(scene));
    // A window would close here; the driver plays on, so that what a script does after it still shows.
    if (NativeApplication::current().hasExited() && !std::exchange(_shownExit, true))
        print("exited", "the game has ended");
    const auto* dialogs = findSingle<NativeDialogs>();
    const NativeDialog* dialog = dialogs ? dialogs->shown() : nullptr;
    if (std::string shown = dialog ? dialog->title + " / " + dialog->message : ""; shown != _shownDialog) {
        if (!shown.empty()) print("dialog", shown);
        // Stored even when empty, so a dialog that closes and comes back with the same words is
        // logged again.
        _shownDialog = std::move(shown);
    }
    if (Runtime::current().frameCount() % FRAMES_BETWEEN_LOOKS != 0) return;
    std::set<std::string> texts;
    for (const VisibleText& visible : findVisibleTexts(platform::Stage::current())) {
        if (!_shownTexts.contains(visible.text)) print("shown", visible.text);
        texts.insert(visible.text);
    }
    // Holds only what this look found. A text that disappears is forgotten and logged again when
    // it returns.
    _shownTexts = std::move(texts);
}

void Driver::throwProblem() {
    // Cleared before the throw, so one problem is reported once and does not fail the next command
    // as well.
    if (const auto problem = std::exchange(_problem, std::nullopt)) throw Error(*problem);
}

}  // namespace drive
