#pragma once

#include "game/model/result/ResultStatus.h"
#include "game/service/UserDataService.h"

namespace game {

/// An operation and its dry run share one routine, which takes this.
enum class Run { DRY, REAL };

/// Whether the routine goes on to change the record.
inline bool goesAhead(Run run, const OperationResult& result) {
    return run == Run::REAL && !result.status;
}

/// How a real run ends.
inline void succeedAndSave(OperationResult& result) {
    result.status = OperationResult::SUCCESS_TEXT;
    $userData().save();
}

}  // namespace game
