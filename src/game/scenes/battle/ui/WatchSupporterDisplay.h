#pragma once

#include "game/view/party/EditSupporterDisplayView.h"

namespace game {

/// The supporters during an adventure: their tactics can be changed, but they cannot be replaced.
class WatchSupporterDisplay : public EditSupporterDisplayView {
public:
    WatchSupporterDisplay();

    /// Completes, when it has been closed, with whether a tactics was changed. Saving is up to the caller.
    static Future<bool> show(DisplayObjectContainer* container);
};

}  // namespace game
