#pragma once

#include "game/view/member/ScrollingDetailWindow.h"
#include "game/view/member/StatusDetailContent.h"

namespace game {

/// A creature's full status. It rebuilds itself when the creature loses an individuality or a skill.
class StatusDetailWindow : public ScrollingDetailWindow {
public:
    StatusDetailWindow(MemberPtr creature, double height);

    void refresh();
    /// Stops following the creature.
    void finalize();
    void setVisible(bool visible) override;

    const MemberPtr member;
    Ref<StatusDetailContent> view;
    Signal<bool> sigChangeVisible;
};

}  // namespace game
