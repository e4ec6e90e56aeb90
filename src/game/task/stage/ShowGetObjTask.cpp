/*
 * Picks the popup for a reward by its concrete class and returns that popup's future, so the
 * caller waits until the popup is done.
 */
#include "game/task/stage/ShowGetObjTask.h"

#include "game/model/reward/RewardKinds.h"
#include "game/task/popup/GetPopupTasks.h"
#include "orvel/async/Futures.h"

namespace game {

// A dynamic_cast of a null pointer gives null, so a missing reward fails all four tests and ends
// at Futures::later(), just as an unknown kind does.
Future<> ShowGetObjTask::start() {
    if (const auto* item = dynamic_cast<const RewardItem*>(_reward.get()))
        return make<ShowGetItemWindowTask>(_container, Item::create(item->itemInfoId, item->num), _title)->start();
    if (const auto* crystals = dynamic_cast<const RewardCrystal*>(_reward.get()))
        return make<ShowGetCrystalWindowTask>(_container, crystals->num, _title)->start();
    if (const auto* gold = dynamic_cast<const RewardMoney*>(_reward.get()))
        return make<ShowGetGoldWindowTask>(_container, gold->amount, _title)->start();
    if (const auto* creature = dynamic_cast<const RewardMember*>(_reward.get()))
        return make<ShowGetMemberWindowTask>(_container, creature->member(), _title)->start();
    return Futures::later();
}

}  // namespace game
