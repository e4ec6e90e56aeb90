/*
 * Reads the current UserData on each call and stores nothing, so answers follow the record at
 * once.
 */
#include "game/model/flag/Progress.h"

#include "game/model/record/UserData.h"
#include "game/model/stage/StageState.h"

namespace game {

bool Progress::isOn(int flag) {
    return UserData::current().gflags.get(flag);
}

bool Progress::hasCleared(int stageId) {
    return UserData::current().isClearedStage(stageId);
}

const StageState* Progress::stageState() {
    return UserData::current().currentStageState.get();
}

// A state may exist without a stage, so callers must test this result separately.
const Stage* Progress::stageInPlay() {
    return stageState() ? stageState()->stage : nullptr;
}

}  // namespace game
