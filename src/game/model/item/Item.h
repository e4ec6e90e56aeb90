#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/Prelude.h"
#include "game/model/save/Serializable.h"

namespace game {

class Item;
class ItemInfo;
using ItemPtr = std::shared_ptr<Item>;
using ItemList = std::vector<ItemPtr>;

/// A stack of one item. The inventory shares its stacks, so whoever holds one sees its count change.
class Item {
public:
    int num = 0;

    Item() = default;
    Item(int rawItemInfoId, int count) : num(count), _rawItemInfoId(rawItemInfoId) {}
    virtual ~Item() = default;

    static ItemPtr create(int rawItemInfoId, int count) { return std::make_shared<Item>(rawItemInfoId, count); }

    /// Without the level of a skill book.
    int itemInfoId() const;
    void setItemInfoId(int rawItemInfoId) { _rawItemInfoId = rawItemInfoId; }
    int getRawItemInfoId() const { return _rawItemInfoId; }
    /// Null when the master data lack the item. No stack that UserData lists is such a one.
    const ItemInfo* itemInfo() const;

    std::string name() const;
    std::string nameWithNum() const;
    /// The inventory slots that the stack takes.
    int getSlotNum() const;

    virtual void read(DataReader& reader);
    virtual void write(DataWriter& writer) const;

private:
    int _rawItemInfoId = 0;
};

}  // namespace game
