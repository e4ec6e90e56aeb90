/*
 * Finds at compile time which overload fits each kind of command, and runs it as a future that the
 * script can wait for. `runCommand` goes through `perform`, which unpacks the command's data, to
 * `dispatch`, which tries the possible signatures in turn. Overloads that return nothing and those
 * that return a future come out alike.
 */
#include "game/command/CommandDispatch.h"

#include <fmt/format.h>

#include "game/command/execute/Execute.h"
#include "game/scenes/map/MapEventScene.h"
#include "kestrun/display/Toast.h"
#include "orvel/async/Futures.h"

namespace game {
namespace {

template <class... Args>
concept Executable = requires(Args... args) { execute(args...); };

template <class... Args>
Future<> executeAsFuture(Args&&... args) {
    // An overload that returns void has finished its work by the time it returns, so an empty
    // future stands for it.
    if constexpr (std::is_void_v<decltype(execute(args...))>) {
        execute(args...);
        return {};
    } else {
        return execute(args...);
    }
}

int targetEventOf(const auto& command) {
    // `eventId` is preferred, so a command that has both fields names its target by `eventId`,
    // whatever its `id` holds.
    if constexpr (requires { command.eventId; }) {
        return command.eventId;
    } else {
        return command.id;
    }
}

Future<> sayNotImplemented(std::string_view name) {
    constexpr double SECONDS = 1;
    Toast::show(fmt::format("game::cmd::{} is not implemented", name), SECONDS);
    return Futures::delayed(SECONDS);
}

template <class Kind>
Future<> dispatch(MapEventScene& scene, Kind& command, std::string_view name, const ScriptStep& step) {
    // The order of the branches sets the priority. A condition is only tested and never executed,
    // and an overload that takes a character wins over one that takes the scene alone.
    if constexpr (requires { holds(command); }) {
        if (holds(command)) scene.eventController->jumpToLabel(command.label);
        return {};
    } else if constexpr (Executable<MapEventScene&, Character*, Kind&>) {
        Character* character = characterOf(scene, targetEventOf(command), step);
        return character ? executeAsFuture(scene, character, command) : Future<>();
    } else if constexpr (Executable<MapEventScene&, Kind&, ScriptStep>) {
        return executeAsFuture(scene, command, step);
    } else if constexpr (Executable<MapEventScene&, Kind&>) {
        return executeAsFuture(scene, command);
    } else {
        // Only the kinds named here may lack an overload; for another kind the build stops instead
        // of the player meeting the toast.
        static_assert(std::is_same_v<Kind, cmd::ExeScript> || std::is_same_v<Kind, cmd::ExeSubScript> ||
                          std::is_same_v<Kind, cmd::Flip> || std::is_same_v<Kind, cmd::Shop> ||
                          std::is_same_v<Kind, cmd::Encounter>,
                      "A new command needs an overload in Execute.h");
        return sayNotImplemented(name);
    }
}

/// A coroutine, so that what is thrown becomes a failure.
Future<> perform(MapEventScene& scene, CommandPtr command, ScriptStep step) {
    // `dispatch` works on references into the command and the step. This coroutine owns copies of
    // both pointers to them through its parameters, which live until the awaited work has ended.
    co_await cmd::visit([&](auto& data) { return dispatch(scene, data, command->name(), step); }, command->data);
}

}  // namespace

Character* characterOf(const MapEventScene& scene, int eventId, const ScriptStep& step) {
    // A negative id means the event that the script belongs to: -1 in a script of event 7 gives
    // the character of event 7. A start-up script has no event, so there it gives null and
    // `dispatch` skips the command.
    if (eventId >= 0) return scene.eventController->getEventChara(eventId);
    return step.event ? scene.eventController->getEventChara(step.event->id) : nullptr;
}

Future<> runCommand(MapEventScene& scene, CommandPtr command, ScriptStep step) {
    const Future<> work = perform(scene, command, std::move(step));
    // Work that is already complete, such as a condition that was just tested, would otherwise end
    // within the same frame.
    if (work.isCompleted()) co_await Futures::later();
    co_await work;
}

}  // namespace game
