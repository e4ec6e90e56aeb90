#pragma once

#include "game/model/result/BattleResult.h"
#include "game/task/ModalTask.h"

namespace game {

class ContinueWindow;

/// Offers to go on with a lost battle. Completes with the continue that has succeeded, or with none.
class ContinueTask : public ModalTask<std::optional<ContinueResult>> {
public:
    using ModalTask::ModalTask;

private:
    Future<std::optional<ContinueResult>> run() override;
    void checkCrystals();
    Future<> watchVideo();
    void settle(const ContinueResult& result);

    Ref<ContinueWindow> _window;
};

}  // namespace game
