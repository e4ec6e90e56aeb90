/*
 * Answers from the player's progress whether a hint is listed, unlocked or offered at a spot, and
 * records an unlock.
 */
#include "game/hint/Hint.h"

#include "game/model/flag/Progress.h"
#include "game/model/world/Spot.h"
#include "game/service/UserDataService.h"

namespace game {

bool Hint::isListed() const {
    return Progress::isOn(needFlag) && Progress::hasCleared(needClearStage);
}

bool Hint::isUnlocked() const {
    return Progress::isOn(unlockFlag);
}

bool Hint::checkTargetSpot(const Spot& spot) const {
    if (spot.isStage()) return std::ranges::count(targetStages, spot.stageId) > 0;
    // An entry without an event file matches no town, even one whose own event is empty.
    return spot.town && !targetMapEvent.empty() && spot.town->event == targetMapEvent;
}

void Hint::unlock() const {
    UserData::current().gflags.set(unlockFlag);
    $userData().save();
}

}  // namespace game
