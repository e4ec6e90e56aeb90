/*
 * Resolves a stack's raw id into its record and name, and saves the stack as two integers. Record
 * lookups use the raw id whole, while itemInfoId strips the level: 2020005 becomes 20005.
 */
#include "game/model/item/Item.h"

#include "game/model/save/DataReader.h"
#include "game/model/save/DataWriter.h"
#include "game/model/treasure/ItemInfoTreasureBox.h"
#include "game/service/MasterService.h"

namespace game {

int Item::itemInfoId() const {
    return _rawItemInfoId % ItemInfo::LEVEL_STEP;
}

const ItemInfo* Item::itemInfo() const {
    return $master().getItemInfoById(_rawItemInfoId);
}

std::string Item::name() const {
    const ItemInfo* info = itemInfo();
    return info ? info->name : "";
}

std::string Item::nameWithNum() const {
    return fmt::format("{} {}個", name(), num);
}

// The product is taken in 64 bits, so it cannot overflow before it is saturated. A stack without a
// record counts as no box.
int Item::getSlotNum() const {
    const auto* box = dynamic_cast<const ItemInfoTreasureBox*>(itemInfo());
    return box ? saturateInt32(int64_t{box->itemSlotNum} * num) : num;
}

void Item::read(DataReader& reader) {
    _rawItemInfoId = reader.readInt();
    num = reader.readInt();
    if (reader.version() >= 26 && reader.version() < 29) reader.readInt();  // a field that only these versions had
}

void Item::write(DataWriter& writer) const {
    writer.writeInt(_rawItemInfoId);
    writer.writeInt(num);
}

}  // namespace game
