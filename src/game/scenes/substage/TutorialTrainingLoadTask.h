#pragma once

#include "game/task/ModalTask.h"

namespace game {

/// The guide introduces the training road. Meanwhile the header, the tab bar and the back key do nothing.
class TutorialTrainingLoadTask : public ModalTask<> {
public:
    using ModalTask::ModalTask;

protected:
    Future<> run() override;

private:
    void setFrameLocked(bool locked);
};

}  // namespace game
