/*
 * Passes a lookup by stage id on to the master service.
 */
#include "game/model/stage/StageHolder.h"

#include "game/service/MasterService.h"

namespace game {

const Stage* StageHolder::get(int stageId) {
    return $master().getStageById(stageId);
}

}  // namespace game
