/*
 * Looks up the master record of a drop at each call and prints its raw fields.
 */
#include "game/model/item/DropItem.h"

#include "game/service/MasterService.h"

namespace game {

const ItemInfo* DropItem::itemInfo() const {
    return $master().getItemInfoById(itemInfoId);
}

std::string DropItem::toString() const {
    return fmt::format("DropItem{{itemInfoId={},rate={}}}", itemInfoId, rate);
}

}  // namespace game
