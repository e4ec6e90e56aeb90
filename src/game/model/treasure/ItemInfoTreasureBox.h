#pragma once

#include <vector>

#include "game/model/item/ItemInfo.h"
#include "platform/core/JsonFwd.h"

namespace game {

/// One thing that a box may hold.
struct TreasureBoxWeight {
    int startStage = 0;  ///< the row counts for boxes of these stages, both ends included
    int endStage = 0;
    int itemInfoId = 0;
    int weight = 0;

    bool countsAt(int stageId) const { return startStage <= stageId && stageId <= endStage; }
    const ItemInfo* itemInfo() const;
};

/// A group of rows, of which an opening draws `kinds` different ones and gives `num` of each.
struct TreasureBoxCandidate {
    int id = 0;  ///< counted from 1
    int kinds = 0;
    int num = 0;
    std::vector<TreasureBoxWeight> weights;
};

/// A kind of treasure box.
class ItemInfoTreasureBox : public ItemInfo {
public:
    int openMin = 0;  ///< minutes that creatures need to unlock it, before their bonuses
    int needHitogataNum = 0;
    int needKeyNum = 0;
    int needCrystal = 0;
    int itemSlotNum = 0;
    int dailyBuyMethod = 0;  ///< a ShopItem::BUY_METHOD
    int goldMin = 0;
    int goldMax = 0;
    std::vector<TreasureBoxCandidate> candidates;

    /// The plain fields and the price.
    void parse(const MasterRow& row) override;
    /// The lists "candidates" and "weights" of the box's object in the master file.
    void parseContents(const Json& box);

    /// Draws the content of a box from that stage, repeats included.
    std::vector<const ItemInfo*> choiceTreasureBoxItems(int stageId) const;
    /// Draws the gold of one opening.
    int calcGetCold() const;
    /// How many items a full draw gives.
    int totalItemNums() const;
    /// Each item that a box from that stage can give, once.
    std::vector<const ItemInfo*> getCandidateByStageId(int stageId) const;
};

}  // namespace game
