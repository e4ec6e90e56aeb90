#pragma once

#include "game/view/party/EditSupporterDisplayView.h"

namespace game {

/// The supporters during an adventure: their tactics can be changed, but they cannot be replaced.
class WatchSupporterDisplay : public EditSupporterDisplayView {
public:
    WatchSupporterDisplay();

    /// Completes, when it has been closed, with whether a tactics was changed. Saving is up to the caller.
    static Future<bool> show(DisplayObjectContainer* container);
    /// Why the menus' 助っ人 refuses to open it now: none have joined yet, or the stage in play forbids them. Empty
    /// when it opens.
    static std::string refusal();
    /// Opens it, or tells the refusal.
    static Future<bool> showOrTell(DisplayObjectContainer* container);
};

}  // namespace game
