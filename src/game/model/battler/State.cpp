/*
 * Names a battler's state for display and moves it to and from the save as three ints: id, turns
 * left and level.
 */
#include "game/model/battler/State.h"

#include "game/model/battler/StateInfoHolder.h"
#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"
#include "platform/core/Log.h"

namespace game {

std::string State::displayText() const {
    // Only CHARGE changes its name with its level.
    return info == StateInfoHolder::CHARGE && level >= 2 ? "バイチャージ" : info->displayText;
}

std::optional<State> State::read(DataReader& reader) {
    const int id = reader.readInt();
    State state{StateInfoHolder::getById(id)};
    state.effectiveTurn = reader.readInt();
    state.level = reader.readInt();
    // Judged after all three ints are consumed, so the next record is read from its proper start.
    if (state.info) return state;
    Log::warning("The saved state {} is unknown and is left out", id);
    return std::nullopt;
}

void State::write(DataWriter& writer) const {
    writer.writeInt(info->id);
    writer.writeInt(effectiveTurn);
    writer.writeInt(level);
}

}  // namespace game
