#pragma once

#include "game/display/Kit.h"

namespace game {

/// The crystal ball and its glow, where the show expects them: the closest zoom brings their centre to (160, 205).
class CrystalBallView : public Sprite {
public:
    static constexpr double INPUT_PIVOT_Y = 130;
    static constexpr double INPUT_SCALE = 1.5;
    /// How much lower the closest zoom is centred.
    static constexpr double CREATION_PIVOT_SHIFT = 210;
    static constexpr double CREATION_SCALE = 3.5;

    CrystalBallView();

    Ref<Image> ball;
    Ref<Image> shining_ball;
};

class VelquinButton : public ExSpriteButton {
public:
    VelquinButton();

    Ref<Scale9Image> action_button_bg_yellow;
    Ref<Image> text_plase_velquin;
    Ref<Image> icon_ball0;
};

class RuzavuRoomSceneView : public CrystalBallView {
public:
    RuzavuRoomSceneView();

    Ref<Image> bg;
    Ref<VelquinButton> btnPlease;
};

}  // namespace game
