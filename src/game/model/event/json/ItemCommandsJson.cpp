/*
 * Fills the format table's entries for the kinds in cmd::ItemCommands.
 */
#include "game/model/event/json/EventJson.h"

namespace game::eventjson {

void addItemFormats(CommandFormats& formats) {
    addFormats(formats, cmd::ItemCommands{});
}

}  // namespace game::eventjson
