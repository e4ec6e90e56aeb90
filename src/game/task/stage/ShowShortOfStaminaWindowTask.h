/*
 * Declares the modal window for missing stamina, which is told how much is needed and answers with
 * a bool.
 */
#pragma once

#include "game/task/ModalTask.h"

namespace game {

/// True after a refill.
class ShowShortOfStaminaWindowTask : public ModalTask<bool> {
public:
    ShowShortOfStaminaWindowTask(DisplayObjectContainer* container, int needStamina)
        : ModalTask(container), _needStamina(needStamina) {}

private:
    Future<bool> run() override;

    const int _needStamina;
};

}  // namespace game
