/*
 * Fills the format table's entries for the kinds in cmd::MessageCommands.
 */
#include "game/model/event/json/EventJson.h"

namespace game::eventjson {

void addMessageFormats(CommandFormats& formats) {
    addFormats(formats, cmd::MessageCommands{});
}

}  // namespace game::eventjson
