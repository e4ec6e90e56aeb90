/*
 * Reads a target from prefixed columns; an unknown range name leaves the range empty, which
 * count() treats as 1.
 */
#include "game/model/behavior/TargetDefinition.h"

#include "game/model/master/MasterRow.h"

namespace game {

TargetDefinition TargetDefinition::parse(const MasterRow& row, std::string_view prefix) {
    const MasterRow group = row.withPrefix(prefix);
    return {rangeFromName(group["range"].toText()), group["forOpponent"].toBool(), group["forDeadBattler"].toBool()};
}

}  // namespace game
