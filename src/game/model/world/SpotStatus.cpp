/*
 * Sorts a treasure line by its type, finds its item in the master data by reference name, and
 * prints both kinds of status as text.
 */
#include "game/model/world/SpotStatus.h"

#include "game/model/event/Treasure.h"
#include "game/service/MasterService.h"

namespace game {

bool TreasureStatus::isItem() const {
    return treasureType == Treasure::TYPE_ITEM;
}

bool TreasureStatus::isMoney() const {
    return treasureType == Treasure::TYPE_MONEY;
}

bool TreasureStatus::isCrystal() const {
    return treasureType == Treasure::TYPE_CRYSTAL;
}

const ItemInfo* TreasureStatus::itemInfo() const {
    return $master().getItemInfoByRefName(item);
}

std::string TreasureStatus::toString() const {
    return fmt::format("StageTreasureBoxStatus{{treasureType={},item={},money={},crystal={},collected={},total={}}}",
                       treasureType, item, money, crystal, collected, total);
}

std::string PirukeExpEventStatus::toString() const {
    // Doubled braces are how fmt prints a single one: 1 of 3 gives
    // "PirukeExpEventStatus{total=3,completed=1}".
    return fmt::format("PirukeExpEventStatus{{total={},completed={}}}", total, completed);
}

}  // namespace game
