/*
 * Builds the room's picture from back to front: the base constructor adds the ball and its glow,
 * then the derived one puts the background in at index 0 and the button at index 1, so that both
 * lie beneath the ball.
 */
#include "game/scenes/home/RuzavuRoomSceneView.h"

#include "game/ui/Ui.h"

namespace game {

CrystalBallView::CrystalBallView() {
    ball = $t(Atlas_ruzavu_room::ball00000()).rect(124, 235.5, 72, 72).untouchable().addTo(this);
    // Shares its centre, (160, 271.5), with the ball: 116 + 44 and 124 + 36 both give 160, so the
    // glow stands out 8 units on each side.
    shining_ball = $t(Atlas_ruzavu_room::shining_ball0000()).rect(116, 227.5, 88, 88).untouchable().addTo(this);
}

VelquinButton::VelquinButton() {
    action_button_bg_yellow = $face(ButtonFace::YELLOW, 180, 43).addTo(upSprite());
    text_plase_velquin = $t(Atlas_ruzavu_room::text_plase_velquin0000()).pos(38, 8.5).addTo(upSprite());
    icon_ball0 = $icon(Atlas_component_new::icon_ball00000(), 24).pos(12, 8.5).addTo(upSprite());
}

RuzavuRoomSceneView::RuzavuRoomSceneView() {
    bg = $t(Atlas_menu::bg0000()).y(-44).untouchable().addToAt(this, 0);
    btnPlease = $(make<VelquinButton>()).pos(70, 337).addToAt(this, 1);
}

}  // namespace game
