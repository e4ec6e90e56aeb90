#pragma once

#include "game/view/party/EditSupporterDisplayView.h"

namespace game {

/// The supporters during an adventure: their tactics can be changed, but they cannot be replaced.
class WatchSupporterDisplay : public EditSupporterDisplayView {
public:
    WatchSupporterDisplay();

    /// Completes, when it has been closed, with whether a tactics was changed. Saving is up to the caller.
    static Future<bool> show(DisplayObjectContainer* container);
    /// Why the menus' 助っ人 is shut now: none have joined yet, or the stage in play forbids them. Empty when it
    /// opens.
    static std::string refusal();
    /// Enables a menu's 助っ人 by `refusal`; a tap on it while it is shut says why.
    static void shutMenuButton(SpriteButton& button);
};

}  // namespace game
