#pragma once

#include "game/model/Prelude.h"
#include "game/model/event/Event.h"
#include "orvel/async/Future.h"

namespace game {

class MapEventScene;

/// Where in which script a command stands.
struct ScriptStep {
    /// Null in a map's start-up script.
    EventPtr event;
    int index = 0;
};

/// Runs a command through its overload in execute/Execute.h; any `execute` may return a future for the script to await:
///     bool holds(const cmd::IfMoney& condition);                                   // jumps to its label when true
///     void execute(MapEventScene& scene, const cmd::Jump& command);
///     void execute(MapEventScene& scene, Character* character, const cmd::EventLook& command);  // skipped without one
///     Future<> execute(MapEventScene& scene, cmd::ViewText& command, ScriptStep step);
/// - Both references live until the future settles: a coroutine whose first parameter is the scene ends with it.
/// - Every command takes at least one frame, and whatever it throws fails the future.
/// - A command without an overload says so in a toast.
Future<> runCommand(MapEventScene& scene, CommandPtr command, ScriptStep step);

}  // namespace game
