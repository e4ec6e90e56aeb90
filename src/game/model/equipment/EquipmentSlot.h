#pragma once

#include <array>

#include "game/model/Prelude.h"

namespace game {

class ItemInfo;

/// One of the five places in which a member wears something.
struct EquipmentSlot {
    static constexpr int COUNT = 5;
    static const EquipmentSlot WEAPON, ARMOR, SHIELD, ACCESSARY1, ACCESSARY2;
    static const std::array<EquipmentSlot, COUNT> ALL;

    int id;
    int blankItemId;                   ///< what the slot holds when it is empty
    bool (*accepts)(const ItemInfo&);  ///< whether an item is of the slot's kind

    static const EquipmentSlot& getById(int slotId) { return ALL.at(slotId); }
    /// Every member has them all.
    static const std::array<EquipmentSlot, COUNT>& getAvailableSlots() { return ALL; }

    bool operator==(const EquipmentSlot& other) const { return id == other.id; }
};

}  // namespace game
