#pragma once

#include "game/model/battler/BattlerFwd.h"
#include "game/scenes/map/hud/GlowTab.h"
#include "game/view/ui/Buttons.h"

namespace game {

/// The band at the bottom of a field map: healing items or the party's casters, and a row of menu buttons.
class MapFooter : public Sprite {
public:
    explicit MapFooter(bool isFixed);

    /// The casters of the 魔法 tab, one a party member in order; called again whenever somebody joins on the way.
    void showMembers(const MemberList& party);

    /// 道具 and 魔法, above the footer's top edge.
    Ref<TabPair> tabs;
    std::vector<Ref<SpriteButton>> itemButtons;
    const Ref<Sprite> memberButtonContainer = make<Sprite>();
    Ref<MapFooterItemButton> MapFooterItemButton_;
    Ref<MapFooterMapButton> MapFooterMapButton_;
    Ref<MapFooterStageButton> MapFooterStageButton_;
    Ref<MapFooterEtcButton> MapFooterEtcButton_;
    /// Below the rest, shown only on a footer that folds away, whose HUD names it.
    Ref<ReturnButton> ReturnButton_;
    Signal<const MemberPtr&> sigPushMember;

private:
    template <class Button>
    Ref<Button> addMenuButton(int column, const std::string& label);
    void onChangeTab(bool isMagic);
    void showCards();

    const Ref<Sprite> _itemCards = make<Sprite>();
};

}  // namespace game
