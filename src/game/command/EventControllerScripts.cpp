/*
 * Plays event scripts command by command and keeps the state that commands may steer. runScript is
 * the way in: it announces the event, loads its sounds and hands over to playScript, which holds
 * the current event and the index of the next command until the script ends or fails.
 * checkAndRunEvent repeats this for as long as an event is due, then gives the controls back. The
 * start-up script bypasses all of that and never becomes the current script.
 */
#include "game/command/CommandDispatch.h"
#include "game/command/EventController.h"
#include "game/model/event/Command.h"
#include "game/model/record/UserData.h"
#include "game/model/util/Path.h"
#include "game/scenes/map/MapEventScene.h"
#include "orvel/assets/UnloadableFiles.h"
#include "orvel/async/Futures.h"
#include "orvel/util/StringUtil.h"
#include "platform/io/Files.h"

namespace game {
namespace {

bool changesMoreThanMessages(const Script& script) {
    // An empty script counts as messages only, since all_of holds for an empty range, so it asks
    // for no full save.
    return !std::ranges::all_of(script, [](const CommandPtr& command) { return command->is<cmd::ViewText>(); });
}

std::vector<int> indexesOfLabel(const EventPtr& event, const std::string& name) {
    std::vector<int> indexes;
    for (int index = 0; event && index < std::ssize(event->script); ++index) {
        const auto* label = event->script[index]->as<cmd::Label>();
        if (label && label->name == name) indexes.push_back(index);
    }
    return indexes;
}

}  // namespace

Future<> EventController::runScript(EventPtr event) {
    if (scriptRunning()) return Futures::error(Error("running"));
    if (event->noSave == 0 && changesMoreThanMessages(event->script)) UserData::current().needFullSave = true;

    sigEventStart.dispatch(event);
    // An empty script still sends both signals, but it never becomes the current one and leaves
    // the controls alone.
    if (event->script.empty()) {
        sigEventEnd.dispatch(event);
        return Futures::success();
    }
    // Until giveBackControls has run for the first time, scripts take over without a signal.
    if (!_isFirstCheck) announceTakeover(event);
    preloadSounds(event->script);

    const Completer<> run;
    playScript(event, run);
    return run.future();
}

Future<> EventController::playScript(EventPtr event, Completer<> run) {
    const bool wasPlayable = _mapController->playable();
    _mapController->setPlayable(false);
    _currentEvent = event;
    _currentScriptRunner = run.future();

    std::optional<Failure> failure;
    for (_nextCommandIndex = 0; !failure && _nextCommandIndex < std::ssize(event->script);) {
        // The index moves on before the command runs, so that a jump made by the command is not
        // overwritten. While command 2 runs the next is 3, and a jump to a label at 0 makes it 0.
        const int index = _nextCommandIndex++;
        try {
            co_await runCommand(*_scene, event->script[index], {event, index});
        } catch (...) {
            failure = Failure::current();
            reportFailure(fmt::format("event {}, command {}", event->id, index), *failure);
        }
    }

    // Cleared before the future completes: whoever waited for this script must find
    // scriptRunning() false to be able to start another.
    _currentEvent = nullptr;
    _currentScriptRunner = {};
    _mapController->setPlayable(wasPlayable && !_scene->isOver());
    // After a failure the controls go back here, because checkAndRunEvent returns at once. After a
    // success they stay taken, as another event may be due; checkAndRunEvent gives them back when
    // none is.
    if (failure) {
        giveBackControls();
        run.completeError(*failure);
    } else {
        run.complete();
    }
    sigEventEnd.dispatch(event);
}

/// A script that is over within the frame never makes the controls flicker.
void EventController::announceTakeover(const EventPtr& event) {
    Futures::later().then(this, [this, event] {
        if (_currentEvent == event) sigOperationUnavailable.dispatch();
    });
}

void EventController::giveBackControls() {
    _isFirstCheck = false;
    if (!_scene->isOver()) sigOperationAvailable.dispatch();
}

void EventController::reportFailure(const std::string& place, const Failure& error) {
    Runtime::reportDefect(fmt::format("{}: {}: {}", _mapEvent->fileName, place, error.message()));
    // A script that asks for what is not there comes from a damaged event file: the player is told of it. A scene that
    // it leads to and that cannot be loaded is not the script's fault.
    if (error.as<FormatError>() && error != _failedChange)
        UnloadableFiles::current().report(Path::getEventFilePath(_mapEvent->fileName));
    sigScriptFailed.dispatch();
}

Future<CheckAndRunEventResult> EventController::checkAndRunEvent() {
    CheckAndRunEventResult result;
    while (true) {
        // A scene that has been replaced never comes back.
        while (_scene->isAway() && !_scene->isOver()) co_await Futures::later();
        // Whoever has started a script meanwhile checks again when it has ended.
        if (!canTrigger()) co_return result;

        // Looked up afresh in each round, as the last script may have changed what is due.
        const EventPtr due = findDueEvent();
        if (!due) break;
        // Counted before it runs, so a failed event counts too: one success and then one failure
        // give 2.
        ++result.runEventNum;
        try {
            co_await runScript(due);
        } catch (...) {
            co_return result;  // It has been reported, and is still due.
        }
    }
    giveBackControls();
    co_return result;
}

Future<> EventController::runStartUpScript() {
    const Script script = _mapEvent->startupScript;  // A save replaces the map's own.
    if (script.empty()) co_await Futures::later();
    for (int index = 0; index < std::ssize(script); ++index) {
        std::optional<Failure> failure;
        try {
            co_await runCommand(*_scene, script[index], {nullptr, index});
        } catch (...) {
            failure = Failure::current();
            reportFailure(fmt::format("start-up command {}", index), *failure);
        }
        // Thrown again out here because co_await is not allowed inside a catch block. The commands
        // after the failed one do not run.
        if (failure) co_await Futures::failed(*failure);
    }
}

// ---- For the commands

void EventController::jumpToLabel(const std::string& name) {
    const std::vector<int> indexes = indexesOfLabel(_currentEvent, name);
    if (!indexes.empty()) _nextCommandIndex = indexes.back();
}

int EventController::getIndexAtLabel(const std::string& name) const {
    const std::vector<int> indexes = indexesOfLabel(_currentEvent, name);
    return indexes.empty() ? -1 : indexes.front();
}

void EventController::endScript() {
    // An index equal to the script's size ends the loop in playScript once the running command has
    // returned.
    if (_currentEvent) _nextCommandIndex = static_cast<int>(_currentEvent->script.size());
}

void EventController::preloadSounds(const Script& script) {
    // The sounds of the previous script are let go here. Loading the new ones now also reports a
    // missing file before the first command runs.
    _currentEventSounds.clear();
    for (const CommandPtr& command : script) {
        if (const auto* music = command->as<cmd::BgmPlay>()) getSound(music->sound);
        if (const auto* effect = command->as<cmd::SePlay>()) getSound(effect->sound);
    }
}

std::string EventController::soundPath(const std::string& name) {
    return "sound/" + StringUtil::replaceFirst(name, ".mld", ".mp3");
}

Sound* EventController::getSound(const std::string& name) {
    // The entry is made before the load and stays null if that fails, so a second request for the
    // name returns null without another attempt or report.
    const auto [entry, isNew] = _currentEventSounds.try_emplace(name);
    try {
        if (isNew) entry->second = Sound::load(Files::installed(soundPath(name)));
    } catch (const Error& error) {
        Runtime::reportDefect(fmt::format("{}: {}", _mapEvent->fileName, error.what()));
        UnloadableFiles::current().report(soundPath(name));
    }
    return entry->second;
}

}  // namespace game
