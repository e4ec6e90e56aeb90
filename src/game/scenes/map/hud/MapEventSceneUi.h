#pragma once

#include <array>

#include "game/scenes/map/MapHud.h"
#include "game/scenes/map/hud/MapCuror.h"
#include "game/scenes/map/hud/MapFooter.h"
#include "game/scenes/map/hud/MapStatusSet.h"

namespace game {

class ItemUseUi;
class MapEtcMenuPanel;
class MapEventScene;
class PirukeAnime;
class SelectSkillUi;

/// Lies over a field map: the party's status and the companion's portrait, the room arrows, and the footer.
/// What the footer opens has a source file of its own.
class MapEventSceneUi : public MapHud {
public:
    /// `room` is null where the party stands outside every room. Unless fixed, the footer folds away behind a button.
    MapEventSceneUi(const Room* room, const Rectangle& mapRect, bool isFooterFixed, MapEventScene* scene);

    void refresh(const Room& room) override;
    void setArrowVisible(bool visible) override;
    void finishRoomMove(const Room& room, int direction) override;
    void hideAllGoalImage() override;

    void refreshStatus() override { statusSet.refresh(); }
    void addMemberStatus(const MemberPtr& member, int slot) override;

    bool companionVisible() const override;
    void setCompanionVisible(bool visible) override;
    void playCompanionWait() override;

    void setFooterAside(bool aside) override { coverFooter(aside); }
    void setHeaderAside(bool aside) override;
    void hideHeaderAndFooter() override;
    void showHeaderAndFooter() override;
    void finalize() override;

    MapStatusSet statusSet;
    const Ref<MapFooter> MapFooter_;
    /// Null when the footer is fixed.
    Ref<SmallTextButton> openMenuButton;
    /// Held here, and laid by the scene in its UI layer beside the HUD.
    Ref<PirukeAnime> pirukeAnime;
    // Both by direction. A sign is null until it is first needed.
    std::array<Ref<MapCuror>, Direction::ALL.size()> buttons;
    std::array<Ref<Image>, Direction::ALL.size()> goalImages;

private:
    void addHeader();
    void addMemberStatusTouchQuad(int slot);
    void setHeaderAndFooterVisible(bool visible);

    void addArrows(const Rectangle& mapRect);
    bool checkRouteEnable(const RoomRoute& route) const;
    void showArrow(int direction, bool enabled);
    void onPushArrow(int direction);
    void refreshGoalSign(int direction, const RoomRoute& route);
    Ref<Image> addGoalSignImage(int direction);
    void hideGoalSign(Image* sign);

    void setUpFooter(bool isFixed);
    Future<> openMenu();
    Future<> closeMenu();
    void onHeal();
    void selectSkillOf(const MemberPtr& member);
    void coverFooter(bool isCovered);
    /// Until what the footer's menu row has opened is closed.
    Future<> withFooterAside(Future<> opened);
    Future<> offerGivingUp();
    Future<> showEtcMenuPanel();
    void setTouchableUnderPanel(bool touchable);

    WeakRef<MapEventScene> _scene;
    Ref<Quad> _footerCover;
    std::vector<Ref<DisplayObject>> _statusTouchQuads;
    Ref<ItemUseUi> _itemUseUi;
    // Both are made when they are first needed.
    Ref<SelectSkillUi> _skillUi;
    Ref<MapEtcMenuPanel> _etcMenuPanel;
    bool _isFooterCovered = false;
    bool _wasMenuButtonShown = false;
    bool _isHeaderAside = false;
    // What the header showed before it stood aside: a story may have hidden either.
    bool _wasHeaderShown = false;
    bool _wasCompanionShown = false;
};

}  // namespace game
