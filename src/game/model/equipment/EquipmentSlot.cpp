/*
 * Defines the five equipment slots, each with its index, its blank item and a test for the items
 * it takes.
 */
#include "game/model/equipment/EquipmentSlot.h"

#include "game/model/equipment/ItemInfoEquip.h"

namespace game {

namespace {

template <class Kind>
bool isOfKind(const ItemInfo& item) {
    // The pointer form of the cast yields null for another kind instead of throwing.
    return dynamic_cast<const Kind*>(&item) != nullptr;
}

}  // namespace

// The ids must run from 0 without gaps, because `Equipment` uses them as array indexes.
constexpr EquipmentSlot EquipmentSlot::WEAPON{0, 1000, isOfKind<ItemInfoWeapon>};
constexpr EquipmentSlot EquipmentSlot::ARMOR{1, 2000, isOfKind<ItemInfoArmor>};
constexpr EquipmentSlot EquipmentSlot::SHIELD{2, 3000, isOfKind<ItemInfoShield>};
constexpr EquipmentSlot EquipmentSlot::ACCESSARY1{3, 4000, isOfKind<ItemInfoAccessary>};
constexpr EquipmentSlot EquipmentSlot::ACCESSARY2{4, 4000, isOfKind<ItemInfoAccessary>};
constexpr std::array<EquipmentSlot, EquipmentSlot::COUNT> EquipmentSlot::ALL{WEAPON, ARMOR, SHIELD, ACCESSARY1,
                                                                             ACCESSARY2};

}  // namespace game
