#pragma once

#include "game/model/battler/BattlerFwd.h"
#include "game/ui/Ui.h"

namespace game {

class SingleStatusWindowView;

/// A window for each member to tap as the target of a skill or an item: three in a row, and two more below.
class MemberStatusButtons : public Sprite {
public:
    static constexpr double WIN_WIDTH = 90;
    static constexpr double WIN_HEIGHT = 85;
    static constexpr double WIN_GAP = 8;

    explicit MemberStatusButtons(MemberList shown);

    void refresh();
    /// Null for a member who is not among them.
    ExSpriteButton* getButtons(const MemberPtr& member) const;
    /// Of the first row.
    double width() const override;

    const MemberList members;
    Signal<MemberPtr> sigSelect;

private:
    std::vector<Ref<SingleStatusWindowView>> _windows;
    std::vector<Ref<ExSpriteButton>> _buttons;
};

}  // namespace game
