#pragma once

#include "game/task/ModalTask.h"

namespace game {

// Both draw on the top layer unless a container is given.

class ShowPirukeStatusWindowTask : public ModalTask<> {
public:
    explicit ShowPirukeStatusWindowTask(DisplayObjectContainer* container = nullptr) : ModalTask(container) {}

private:
    Future<> run() override;
};

/// True when the player wants the cheer. Spending the points is up to the battle.
class ConfirmUsePirukeSkillTask : public ModalTask<bool> {
public:
    explicit ConfirmUsePirukeSkillTask(DisplayObjectContainer* container = nullptr) : ModalTask(container) {}

private:
    Future<bool> run() override;
};

}  // namespace game
