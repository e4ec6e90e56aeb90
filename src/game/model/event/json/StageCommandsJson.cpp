/*
 * Fills the format table's entries for the kinds in cmd::StageCommands.
 */
#include "game/model/event/json/EventJson.h"

namespace game::eventjson {

void addStageFormats(CommandFormats& formats) {
    addFormats(formats, cmd::StageCommands{});
}

}  // namespace game::eventjson
