#pragma once

#include "game/view/party/EditSupporterDisplayView.h"

namespace game {

/// The supporter editor of the spot panel. Every change is saved at once. It removes itself after `sigRemoved`.
class EditSupporterDisplay : public EditSupporterDisplayView {
public:
    EditSupporterDisplay();

private:
    Future<> replaceSupporter(int index);
};

}  // namespace game
