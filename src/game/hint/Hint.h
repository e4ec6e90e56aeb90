#pragma once

#include <string>
#include <vector>

#include "game/hint/layout/HintContent.h"

namespace game {

struct Spot;

/// An entry of the hint catalogue. Flag 0 is always on, so it sets no condition.
struct Hint {
    std::string displayText;
    HintPage (*contentCreateFunction)() = nullptr;
    int unlockFlag = 0;
    int needFlag = 0;
    int needClearStage = 1;
    /// The spots whose signboards offer it: stages by id, a town by its event file.
    std::vector<int> targetStages;
    std::string targetMapEvent;

    bool isListed() const;
    bool isUnlocked() const;
    bool checkTargetSpot(const Spot& spot) const;
    /// For good: it saves the record.
    void unlock() const;
};

using HintList = std::vector<const Hint*>;

}  // namespace game
