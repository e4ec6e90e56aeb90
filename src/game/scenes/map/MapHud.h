#pragma once

#include "game/model/Prelude.h"
#include "game/model/battler/BattlerFwd.h"
#include "game/model/event/Room.h"
#include "platform/display/Sprite.h"

namespace game {

/// What a field map and its scripts ask of the display that lies over it: status header, arrows, footer and portrait.
class MapHud : public Sprite {
public:
    /// Tests the arrows anew, and shows the room's goal signs.
    virtual void refresh(const Room& room) = 0;
    virtual void setArrowVisible(bool visible) = 0;
    /// Releases the arrow that was pushed, now that the party is in `room`.
    virtual void finishRoomMove(const Room& room, int direction) = 0;
    virtual void hideAllGoalImage() = 0;

    virtual void refreshStatus() = 0;
    /// A member has taken an empty slot of the party.
    virtual void addMemberStatus(const MemberPtr& member, int slot) = 0;

    virtual bool companionVisible() const = 0;
    virtual void setCompanionVisible(bool visible) = 0;
    virtual void playCompanionWait() = 0;

    /// While a window lies over the footer, which would show through its backdrop.
    virtual void setFooterAside(bool aside) = 0;
    /// While a window that reaches the top of the screen half covers the party's status, seen through its backdrop.
    virtual void setHeaderAside(bool aside) = 0;
    /// Also blacks out the footer's place, and hides the menu button and the arrows for good.
    virtual void hideHeaderAndFooter() = 0;
    virtual void showHeaderAndFooter() = 0;
    virtual void finalize() = 0;

    Signal<int> sigPushDirectionButton;
};

}  // namespace game
