/*
 * Fills the format table's entries for the kinds in cmd::FlowCommands.
 */
#include "game/model/event/json/EventJson.h"

namespace game::eventjson {

void addFlowFormats(CommandFormats& formats) {
    addFormats(formats, cmd::FlowCommands{});
}

}  // namespace game::eventjson
