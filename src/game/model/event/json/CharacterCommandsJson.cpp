/*
 * Fills the format table's entries for the kinds in cmd::CharacterCommands.
 */
#include "game/model/event/json/EventJson.h"

namespace game::eventjson {

void addCharacterFormats(CommandFormats& formats) {
    addFormats(formats, cmd::CharacterCommands{});
}

}  // namespace game::eventjson
