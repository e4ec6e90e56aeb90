/*
 * Picks the task that plays an opening phase, and settles a phase that has nothing left to show.
 */
#include "game/scenes/home/phases/OpeningHelper.h"

#include "game/model/flag/FlagId.h"
#include "game/scenes/home/phases/OpeningTasks.h"
#include "game/service/UserDataService.h"

namespace game {

Ref<OpeningBaseTask> OpeningHelper::getOpeningTask(int phase, RuzavuRoomScene* room) {
    switch (phase) {
        case 1: return make<OpeningTask1>(room);
        case 2: return make<OpeningTask2>(room);
        case 3: return make<ExplainWindBallTask>(room);
        case ExplainTreasureBoxTask::PHASE: return make<ExplainTreasureBoxTask>(room);
        default: return nullptr;
    }
}

// Only the treasure box phase can be impossible, namely when treasureBoxItems is empty. Any other
// phase gives false and leaves the record untouched.
bool OpeningHelper::skipIfImpossible(int phase) {
    UserData& record = UserData::current();
    if (phase != ExplainTreasureBoxTask::PHASE || !record.treasureBoxItems.empty()) return false;
    record.gflags.set(FlagId::DONE_TREASURE_BOX_TUTORIAL);
    $userData().save();
    return true;
}

}  // namespace game
