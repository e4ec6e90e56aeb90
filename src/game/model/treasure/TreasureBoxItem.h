#pragma once

#include "game/model/item/Item.h"

namespace game {

class ItemInfoTreasureBox;

/// One unopened box in the inventory.
class TreasureBoxItem : public Item {
public:
    TreasureBoxItem() : Item(0, 1) {}
    TreasureBoxItem(int boxItemId, int stageId) : Item(boxItemId, 1) { setStageId(stageId); }

    /// The main stage that decides the content.
    int stageId() const { return _stageId; }
    /// A sub-stage is replaced by the main stage of its level.
    void setStageId(int stageId);
    const ItemInfoTreasureBox* info() const;

    void read(DataReader& reader) override;
    void write(DataWriter& writer) const override;

private:
    int _stageId = 0;
};

using TreasureBoxItemPtr = std::shared_ptr<TreasureBoxItem>;

}  // namespace game
