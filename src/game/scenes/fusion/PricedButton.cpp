/*
 * Lays out a button with a currency icon and an amount that are centred as one group, whatever the
 * number of digits.
 */
#include "game/scenes/fusion/PricedButton.h"

#include "game/ui/Ui.h"

namespace game {

PricedButton::PricedButton(const std::string& label, TexturePtr currency)
    : TextButtonES(ButtonFace::YELLOW, label, WIDTH, 49.5, 14) {
    $(tfLabel).y(3).height(24);
    $quad(126, 16, UiColors::BAND).pos(10, 27).addTo(upSprite());
    _currency = $icon(currency ? currency : Atlas_component_new::icon_gold0000(), 14).y(28).addTo(upSprite());
    tfMoney = $label("", 100, 16, 11).middle().y(27).addTo(upSprite());
}

void PricedButton::setPrice(int amount) {
    constexpr double ICON_ROOM = 16;
    // The previous call shrank the field to its text, so it is widened again before the new amount
    // is measured.
    $(tfMoney).width(100).get()->setText(std::to_string(amount));
    // With text 40 wide, the icon goes to floor((145.725 - 40 - 16) / 2) = 44 and the amount to
    // 60.
    _currency->setX(std::floor((WIDTH - tfMoney->textBounds().width - ICON_ROOM) / 2));
    tfMoney->setWidth(tfMoney->textBounds().width + 8);
    tfMoney->setX(_currency->x() + ICON_ROOM);
}

}  // namespace game
