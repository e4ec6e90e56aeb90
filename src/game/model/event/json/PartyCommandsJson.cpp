/*
 * Fills the format table's entries for the kinds in cmd::PartyCommands.
 */
#include "game/model/event/json/EventJson.h"

namespace game::eventjson {

void addPartyFormats(CommandFormats& formats) {
    addFormats(formats, cmd::PartyCommands{});
}

}  // namespace game::eventjson
