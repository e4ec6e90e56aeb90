#pragma once

#include "game/task/ModalTask.h"

namespace game {

class ReturnButtonFix;

/// Announces the evolutions into the hero and the sage, and then shows which jobs lead to them.
class UnlockHeroAndKenjaTask : public ModalTask<> {
public:
    using ModalTask::ModalTask;

private:
    Future<> run() override;
    /// Completes when the first view has left.
    Future<> showUnlockJobs(Ref<ReturnButtonFix> okButton);
    /// Leaves the button disabled, so that one tap never answers both views, and lets it settle before each.
    Future<> awaitOk(Ref<ReturnButtonFix> okButton);
};

}  // namespace game
