/*
 * Keeps one item id per slot and derives the wearer's bonuses from them. Items are looked up in
 * the master data whenever they are needed, so only ids are stored and saved. Changing a slot does
 * not touch the totals: `refresh` has to follow, as `read` does by itself.
 */
#include "game/model/equipment/Equipment.h"

#include "game/model/equipment/ItemInfoEquip.h"
#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"
#include "game/model/util/Lists.h"
#include "game/service/MasterService.h"

namespace game {

// The id array has no initializer of its own, so every slot must be filled here.
Equipment::Equipment() {
    for (const EquipmentSlot& slot : EquipmentSlot::ALL) removeItem(slot);
}

// Starts again from neutral values, so repeated calls don't pile up bonuses.
void Equipment::refresh() {
    addParameters = {};
    tolerance = {};
    correctHit = 100;
    correctAvoid = 100;
    for (const ItemInfoEquip* item : items()) {
        if (!item) continue;
        addParameters.add(item->addParameters);
        tolerance.multiply(item->tolerance);
        // Percentages multiply: items of 120 and 50 take 100 to 120 and then to 60. The result
        // becomes a whole number after each item.
        correctHit = toInt32(static_cast<double>(correctHit) * item->correctHit / 100);
        correctAvoid = toInt32(static_cast<double>(correctAvoid) * item->correctAvoid / 100);
    }
}

std::array<const ItemInfoEquip*, EquipmentSlot::COUNT> Equipment::items() const {
    std::array<const ItemInfoEquip*, EquipmentSlot::COUNT> worn;
    for (const EquipmentSlot& slot : EquipmentSlot::ALL) worn[slot.id] = getItem(slot);
    return worn;
}

const ItemInfoEquip* Equipment::getItem(const EquipmentSlot& slot) const {
    return $master().getItemInfoById<ItemInfoEquip>(itemIds[slot.id]);
}

// Stores the id without testing whether the item suits the slot.
void Equipment::setItem(const ItemInfo& item, const EquipmentSlot& slot) {
    itemIds[slot.id] = item.id;
}

bool Equipment::equipped(const ItemInfo& item) const {
    return contains(itemIds, item.id);
}

const ItemInfoWeapon* Equipment::weapon() const {
    return dynamic_cast<const ItemInfoWeapon*>(getItem(EquipmentSlot::WEAPON));
}

const ItemInfoArmor* Equipment::armor() const {
    return dynamic_cast<const ItemInfoArmor*>(getItem(EquipmentSlot::ARMOR));
}

const ItemInfoShield* Equipment::shield() const {
    return dynamic_cast<const ItemInfoShield*>(getItem(EquipmentSlot::SHIELD));
}

const ItemInfoAccessary* Equipment::accessary1() const {
    return dynamic_cast<const ItemInfoAccessary*>(getItem(EquipmentSlot::ACCESSARY1));
}

const ItemInfoAccessary* Equipment::accessary2() const {
    return dynamic_cast<const ItemInfoAccessary*>(getItem(EquipmentSlot::ACCESSARY2));
}

void Equipment::read(DataReader& reader) {
    const std::vector<int> saved = reader.readVectorInt();
    for (const EquipmentSlot& slot : EquipmentSlot::ALL) {
        // A saved list that is too short leaves the remaining slots blank, and surplus entries are
        // ignored. With three saved ids, both accessary slots get their blank item.
        itemIds[slot.id] = slot.id < std::ssize(saved) ? saved[slot.id] : slot.blankItemId;
    }
    refresh();
}

void Equipment::write(DataWriter& writer) const {
    writer.writeVectorInt(itemIds);
}

}  // namespace game
