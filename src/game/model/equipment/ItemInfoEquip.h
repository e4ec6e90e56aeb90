/*
 * Describes wearable items, with the stats, tolerances, granted skill and mastery bonus that are
 * read from a master row. The four empty subclasses add no members and serve as distinct types.
 */
#pragma once

#include <array>
#include <optional>

#include "game/model/battler/Attribute.h"
#include "game/model/battler/BattlerParameters.h"
#include "game/model/battler/Tolerance.h"
#include "game/model/equipment/MasterBonus.h"
#include "game/model/item/ItemInfo.h"

namespace game {

class SkillAbility;

// A new kind must go in at the same position here and in the parser's list of names.
enum class EquipKind {
    NONE,
    KNIFE,
    SWORD,
    SPEAR,
    AXE,
    CANE,
    BOW,
    ARMOR,
    CLOTHES,
    ROBE,
    HELMET,
    HAT,
    BANGLE,
    SHOES,
    RING
};

/// A piece of equipment. Its class decides which slots take it.
class ItemInfoEquip : public ItemInfo {
public:
    BattlerParameters addParameters;
    Tolerance tolerance;
    int correctHit = 0;  ///< percent
    int correctAvoid = 0;
    std::array<bool, 3> canEquip{};
    // Null unless the row names a skill that is a SkillAbility.
    const SkillAbility* addAbility = nullptr;
    MasterBonus masterBonus;
    EquipKind kind = EquipKind::NONE;
    std::optional<Attribute> attribute;
    std::string effectId;

    void parse(const MasterRow& row) override;
    // Multiples of 1000 are blank: 3000 is, 3001 is not.
    bool isBlankItem() const override { return id % 1000 == 0; }
};

class ItemInfoWeapon : public ItemInfoEquip {};
class ItemInfoArmor : public ItemInfoEquip {};
class ItemInfoShield : public ItemInfoEquip {};
class ItemInfoAccessary : public ItemInfoEquip {};

}  // namespace game
