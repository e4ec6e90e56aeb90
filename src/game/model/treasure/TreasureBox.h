#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/Prelude.h"
#include "game/model/save/Serializable.h"
#include "platform/core/Clock.h"

namespace game {

class ItemInfoTreasureBox;

/// A box that creatures are unlocking, or have unlocked.
struct TreasureBox {
    int itemInfoId = 0;
    int stageId = 0;
    std::vector<int> memberIds;
    Millis unlockTime = 0;
    double unlockMin = 0;      ///< for display; not saved
    std::string errorMessage;  ///< why the unlock cannot start; not saved

    const ItemInfoTreasureBox* itemInfo() const;
    Millis unlockDate() const { return unlockTime; }
    bool isUnlocked() const;
    bool isError() const { return !errorMessage.empty(); }

    void read(DataReader& reader);
    void write(DataWriter& writer) const;
};

using TreasureBoxPtr = std::shared_ptr<TreasureBox>;

}  // namespace game
