/*
 * Finds newly opened sub-stages by comparing the master service's present list with the one
 * remembered from the last look, and signals each difference.
 */
#include "game/model/stage/SubStageUnlockChecker.h"

#include "game/model/stage/Stage.h"
#include "game/model/stage/SubStageType.h"
#include "game/model/util/Lists.h"
#include "game/service/MasterService.h"
#include "platform/core/Runtime.h"

namespace game {

SubStageUnlockChecker& SubStageUnlockChecker::instance() {
    return single<SubStageUnlockChecker>();
}

void SubStageUnlockChecker::refreshLastSubStage() {
    _lastSubStage = $master().getAllSubStage();
}

bool SubStageUnlockChecker::check() {
    const auto opened =
        filtered($master().getAllSubStage(), [this](const Stage* stage) { return !contains(_lastSubStage, stage); });
    for (const Stage* stage : opened)
        sigUnlockNewSubStage.dispatch(stage, SubStageTypeHolder::getTypeByTag(stage->tag));
    // Without this, the next check would signal the same stages again.
    refreshLastSubStage();
    return !opened.empty();
}

}  // namespace game
