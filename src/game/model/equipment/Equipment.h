#pragma once

#include <array>

#include "game/model/battler/BattlerParameters.h"
#include "game/model/battler/Tolerance.h"
#include "game/model/equipment/EquipmentSlot.h"
#include "game/model/save/Serializable.h"

namespace game {

class ItemInfoEquip;
class ItemInfoWeapon;
class ItemInfoArmor;
class ItemInfoShield;
class ItemInfoAccessary;

/// What a member wears, and what that adds up to.
class Equipment {
public:
    std::array<int, EquipmentSlot::COUNT> itemIds;  ///< by slot id

    // The totals, as of the last `refresh`.
    BattlerParameters addParameters;
    Tolerance tolerance;
    int correctHit = 100;
    int correctAvoid = 100;

    /// Every slot holds its blank item.
    Equipment();

    void refresh();

    /// Null where an id names no piece of equipment.
    std::array<const ItemInfoEquip*, EquipmentSlot::COUNT> items() const;
    const ItemInfoEquip* getItem(const EquipmentSlot& slot) const;
    void setItem(const ItemInfo& item, const EquipmentSlot& slot);
    void removeItem(const EquipmentSlot& slot) { itemIds[slot.id] = slot.blankItemId; }
    bool equipped(const ItemInfo& item) const;

    /// Each is null when its slot holds an item of another kind.
    const ItemInfoWeapon* weapon() const;
    const ItemInfoArmor* armor() const;
    const ItemInfoShield* shield() const;
    const ItemInfoAccessary* accessary1() const;
    const ItemInfoAccessary* accessary2() const;

    /// The saved form is the list of ids. Reading refreshes the totals.
    void read(DataReader& reader);
    void write(DataWriter& writer) const;
};

}  // namespace game
