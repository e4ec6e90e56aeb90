/*
 * Fills an equipment record from one master row: the base item's columns first, then the prefixed
 * groups, the granted skill and the columns that hold names. A kind or attribute that is filled in
 * but unknown throws FormatError while the row is parsed, whereas an empty cell is accepted.
 */
#include "game/model/equipment/ItemInfoEquip.h"

#include "game/model/ability/SkillAbility.h"
#include "game/model/master/MasterRow.h"
#include "game/service/MasterService.h"

namespace game {

namespace {

// In the order of EquipKind.
constexpr std::array<std::string_view, 15> EQUIP_KIND_NAMES{"NONE",   "KNIFE", "SWORD",  "SPEAR",   "AXE",
                                                            "CANE",   "BOW",   "ARMOR",  "CLOTHES", "ROBE",
                                                            "HELMET", "HAT",   "BANGLE", "SHOES",   "RING"};

EquipKind parseEquipKind(const std::string& name) {
    if (name.empty()) return EquipKind::NONE;
    const auto found = std::ranges::find(EQUIP_KIND_NAMES, name);
    if (found == EQUIP_KIND_NAMES.end()) throw FormatError("存在しないkindです kind:" + name);
    // The position in the name list is the enum value: "SWORD" is found at 2, which is
    // EquipKind::SWORD. Both lists must keep the same order.
    return static_cast<EquipKind>(found - EQUIP_KIND_NAMES.begin());
}

std::optional<Attribute> parseEquipAttribute(const std::string& name) {
    const std::optional<Attribute> attribute = attributeByName(name);
    if (!attribute && !name.empty()) throw FormatError("存在しないattributeです attribute:" + name);
    return attribute;
}

}  // namespace

void ItemInfoEquip::parse(const MasterRow& row) {
    ItemInfo::parse(row);
    // Reads the columns e:0, e:1 and e:2. Text other than the circle mark counts as no.
    for (size_t mark = 0; mark < canEquip.size(); ++mark)
        canEquip[mark] = row[fmt::format("e:{}", mark)].toText() == "○";
    tolerance = Tolerance::parse(row, "t:");
    addParameters = BattlerParameters::parse(row, "bp:");
    masterBonus = MasterBonus::parse(row, "m:");
    // The cast gives null for a skill of another class as well as for a null result.
    addAbility = dynamic_cast<const SkillAbility*>($master().getSkillByRefName(row["addAbility"].toText()));
    attribute = parseEquipAttribute(row["attribute"].toText());
    kind = parseEquipKind(row["kind"].toText());
    row.read("correctHit", correctHit);
    row.read("correctAvoid", correctAvoid);
    row.read("effectId", effectId);
}

}  // namespace game
