/*
 * Fills the format table's entries for the kinds in cmd::ScreenCommands.
 */
#include "game/model/event/json/EventJson.h"

namespace game::eventjson {

void addScreenFormats(CommandFormats& formats) {
    addFormats(formats, cmd::ScreenCommands{});
}

}  // namespace game::eventjson
