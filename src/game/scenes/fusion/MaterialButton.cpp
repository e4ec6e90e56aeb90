/*
 * Provides a slot button that shows either a prompt or a material creature, and an invisible
 * button that lies over a creature's figure and opens its status.
 */
#include "game/scenes/fusion/MaterialButton.h"

#include "game/ui/Ui.h"
#include "game/view/member/MemberFigure.h"

namespace game {

MaterialButton::MaterialButton(const std::string& textWhenBlank) {
    constexpr double SIDE = 52;
    addDownBehaviorChangeColor2(0.6);
    $window(SIDE, SIDE).addTo(upSprite());
    _blankText = $label(textWhenBlank, SIDE - 16, SIDE, 10).center().middle().x(8).addTo(upSprite());
    // Untouchable, so that the figure drawn inside does not take touches from the button.
    _chara = $(make<Sprite>()).untouchable().addTo(upSprite());
}

void MaterialButton::replaceChara(const MemberPtr& member) {
    // The old figure, strip and level are removed first, so a second call replaces them instead of
    // stacking. Null stops after that, with the prompt visible again.
    _chara->removeChildren();
    _blankText->setVisible(!member);
    if (!member) return;
    $figure(member->job, 3).pos(8, 8).addTo(_chara);
    $quad(46, 12, UiColors::BAND).alpha(0.75).pos(3, 36).addTo(_chara);
    $label(fmt::format("LV{}", member->level), 44, 14, 9).pos(5, 35).addTo(_chara);
}

PortraitButton::PortraitButton(Image* figure, MemberPtr member)
    : TransparentSpriteButtonES(figure->width(), figure->height()) {
    // The listeners are registered under the figure whose raw pointer they use.
    sigDown.add(figure, [figure] { figure->setColor(0x999999); });
    sigUp.add(figure, [figure] { figure->setColor(0xFFFFFF); });
    sigPush.add([member] { VelquinUi::showDetailStatus(member, $o()->topLayer()); });
}

}  // namespace game
