#pragma once

#include "game/model/event/Event.h"

namespace game {

struct ScriptUtil {
    ScriptUtil() = delete;

    /// An event that belongs to no map, for `EventController::runScript`.
    static EventPtr createEvent(Script commands) {
        return std::make_shared<Event>(Event{.script = std::move(commands)});
    }
};

}  // namespace game
