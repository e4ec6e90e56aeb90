#pragma once

#include "game/model/event/Room.h"
#include "game/scenes/map/hud/MapCuror.h"
#include "game/view/ui/Headers.h"
#include "orvel/core/scene/SceneProvider.h"

namespace game {

class PirukeButton : public ExSpriteButton {
public:
    const Ref<Scale9Image> action_button_bg_gray = $face(ButtonFace::GRAY, 28, 28).addTo(upSprite());
    const Ref<Image> icon_piruke = $icon(Atlas_component_new::icon_piruke0000(), 16).pos(6, 6).addTo(upSprite());
    const Ref<Quad> quad_touchable_area = $area(40, 40).pos(-6, -6).addTo(upSprite());
};

/// The controls over the world map.
class StageSelectUi : public Sprite {
public:
    StageSelectUi(const Room& room, const Rectangle& mapRect);

    /// An arrow works where a route, open or not, crosses that edge of the area.
    void refresh(const Room& room);
    /// Null for left and right.
    MapCuror* arrow(int direction) const;
    void refreshBadge();
    void setButtonTouchable(bool touchable);
    void setArrowVisible(bool visible);

    Ref<PirukeButton> pirukeButton;
    // Each is hidden unless the story had unlocked it when the map was built.
    Ref<SpriteButton> subStageButotn;
    Ref<SpriteButton> hintButton;
    Signal<int> sigPushDirectionButton;

private:
    void addArrow(int direction, Point place);
    void onPushSubStageButton();
    Future<> openList(Ref<SceneProvider> list);

    std::vector<Ref<MapCuror>> _arrows;
    Ref<Badge> _subStageBadge;
    Ref<Badge> _hintBadge;
};

}  // namespace game
