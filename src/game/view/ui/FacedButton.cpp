/*
 * Lays out a button's face and label in its up sprite, and narrows the label when an icon is
 * added. The member definitions are seen only here, so a further base needs an instantiation at
 * the end and its extern twin in the header, or it will not link.
 */
#include "game/view/ui/FacedButton.h"

#include "game/ui/SoundUtil.h"

namespace game {

template <class Base>
FacedButton<Base>::FacedButton(ButtonFace look, const std::string& label, const Rectangle& area, double fontSize) {
    constexpr double LABEL_INSET = 3;
    // Either way the label's box is centred on the face: an area at x 10, 100 wide, gives 0 to 120
    // around 60, while one at x 0 gives 3 to 97 around 50.
    const double labelLeft = area.x > 0 ? 0 : LABEL_INSET;
    face = $face(look, area.width, area.height).pos(area.x, area.y).addTo(this->upSprite());
    tfLabel = $label(label, 0, 0, fontSize).center().middle().autoScale().addTo(this->upSprite());
    $(tfLabel).rect(labelLeft, area.y, 2 * (area.center().x - labelLeft), area.height - 1);
}

template <class Base>
Ref<Image> FacedButton<Base>::addIcon(TexturePtr texture, double size) {
    constexpr double INSET = 8;
    const Rectangle area = face->bounds();
    const auto icon = $t(std::move(texture)).fit(size, size).untouchable().x(area.x + INSET).addTo(this->upSprite());
    icon->setY(area.center().y - icon->height() / 2);
    // On a face at x 0 that is 110 wide, a 16 unit icon leaves the label 24 to 102.
    const double labelLeft = area.x + INSET + size;
    $(tfLabel).x(labelLeft).width(area.right() - INSET - labelLeft);
    return icon;
}

template class FacedButton<ExSpriteButton>;
template class FacedButton<CancelButton>;
template class FacedButton<SpriteButtonES>;

CancelTextButton::CancelTextButton(const std::string& label, double width, double height, double fontSize)
    : FacedButton(ButtonFace::BLUE, label, width, height, fontSize) {
    pushSound = SoundHolder::buttonCancel();
}

}  // namespace game
