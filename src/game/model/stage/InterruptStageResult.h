#pragma once

#include <memory>
#include <string>

#include "game/model/Prelude.h"

namespace game {

class StageState;

/// The outcomes of a suspension, as the player reads them.
namespace InterruptStageResultStatus {
inline constexpr const char* SUCCESS = "成功しました";
inline constexpr const char* SHORT_OF_CRYSTAL = "クリスタルが足りません";
inline constexpr const char* ERROR_AD_MOVE = "動画広告が読み込めませんでした";
}  // namespace InterruptStageResultStatus

struct InterruptStageResult {
    std::string status;      ///< empty after a dry run that would succeed
    int interruptCount = 0;  ///< this suspension included
    int consumeCrystal = 0;
    bool watchAdMovie = false;
    /// The run with the loot that it had found, for the result window; null unless the stage was suspended.
    std::shared_ptr<StageState> stageState;

    bool isSuccess() const { return status == InterruptStageResultStatus::SUCCESS; }
};

}  // namespace game
