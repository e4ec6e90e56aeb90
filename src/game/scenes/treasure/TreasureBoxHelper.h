#pragma once

#include "game/model/treasure/ItemInfoTreasureBox.h"
#include "game/model/treasure/TreasureBox.h"
#include "platform/display/Image.h"

namespace game {

/// The rows of one of a box's groups that count at a stage.
struct CandidateItems {
    std::vector<TreasureBoxWeight> weightedItems;
    int sumWeight = 0;
    /// How many items the group gives.
    int num = 0;

    /// Its share of the group, to a tenth of a percent.
    std::string chanceText(const TreasureBoxWeight& candidate) const;
};

/// What the screens that show a treasure box share.
class TreasureBoxHelper {
public:
    TreasureBoxHelper() = delete;

    /// Of the box's animation bundle, and of its main timeline.
    static std::string getAnimName(const ItemInfoTreasureBox& box) {
        return "treasure" + std::to_string(box.id - 5000 + 3);
    }
    static std::string getAnimPath(const ItemInfoTreasureBox& box) {
        return "effect/treasure_box/" + getAnimName(box) + ".zip";
    }

    static std::vector<CandidateItems> getCandidates(int stageId, const ItemInfoTreasureBox& box);
    /// A begun minute counts whole.
    static std::string restTimeText(const TreasureBox& box);
    /// 24 units a side; a creature is shown as its figure.
    static Ref<Image> createIcon(const ItemInfo* item);
    /// The sign for the creatures that a box needs, 12 units a side.
    static Ref<Image> createThiefIcon();
};

}  // namespace game
