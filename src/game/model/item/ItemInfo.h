#pragma once

#include <string>

#include "game/model/Prelude.h"

namespace game {

class MasterRow;

/// Item ids with a fixed meaning.
namespace ItemId {
inline constexpr int LEVELUP_SEED = 12;
}

/// The master record of an item.
class ItemInfo {
public:
    static constexpr int TREAURE_KEY_ID = 25;
    /// What each level above the first adds to the raw id of a skill book.
    static constexpr int LEVEL_STEP = 1'000'000;

    int id = 0;
    int rawId = 0;  ///< as a stack stores it; differs from `id` only for a book of level 2 or more
    int price = 0;
    std::string name;
    std::string refName;
    std::string explain;

    virtual ~ItemInfo() = default;

    void setId(int newRawId);
    virtual void parse(const MasterRow& row);

    /// A blank item stands for an empty slot; it is never listed or counted.
    virtual bool isBlankItem() const { return false; }
    bool isSkillBook() const { return isSkillBookId(id); }
    bool isSkillSeed() const { return isSkillSeedId(id); }
    static bool isSkillBookId(int itemId) { return itemId >= 20000 && itemId <= 29999; }
    static bool isSkillSeedId(int itemId) { return itemId >= 30000 && itemId <= 39999; }
};

/// The kind that the item windows label as a material. Crafting uses ItemInfoUse records with `isMaterial`.
class ItemInfoMaterial : public ItemInfo {};

}  // namespace game
