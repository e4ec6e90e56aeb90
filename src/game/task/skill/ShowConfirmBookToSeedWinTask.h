#pragma once

#include "game/task/ModalTask.h"

namespace game {

/// Exchanges one skill book for seeds of its skill. It tells whether it did while the window is still leaving.
class ShowConfirmBookToSeedWinTask : public ModalTask<bool> {
public:
    ShowConfirmBookToSeedWinTask(int bookId, DisplayObjectContainer* container)
        : ModalTask(container), _bookId(bookId) {}

private:
    Future<bool> run() override;
    bool exchange() const;

    int _bookId;
};

}  // namespace game
