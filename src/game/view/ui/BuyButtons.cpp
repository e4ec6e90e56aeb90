/*
 * Builds the buy buttons and keeps icon and price centred as a pair. The constructor leaves the
 * price empty, and each setPrice passes its text to showPrice, which places both parts anew.
 */
#include "game/view/ui/BuyButtons.h"

#include "game/assets/Atlases.h"
#include "game/model/util/DisplayStringUtil.h"

namespace game {
namespace {

constexpr double BUY_BUTTON_WIDTH = 60;
constexpr double BUY_BUTTON_HEIGHT = 25;

}  // namespace

BuyButton::BuyButton(TexturePtr currency, double iconSize, double fontSize) {
    $face(ButtonFace::YELLOW, BUY_BUTTON_WIDTH, BUY_BUTTON_HEIGHT).addTo(upSprite());
    _icon = $icon(std::move(currency), iconSize).centerY(BUY_BUTTON_HEIGHT).addTo(upSprite());
    price =
        $label("", 0, BUY_BUTTON_HEIGHT, fontSize).middle().autoSize(TextFieldAutoSize::HORIZONTAL).addTo(upSprite());
    addDownBehaviorChangeColor2(0.6);
    addDownBehaviorSmall();
}

void BuyButton::showPrice(const std::string& text) {
    price->setText(text);
    // The text must be set first, as its width decides the layout. With a text of 20 and an icon
    // of 12, the text starts at (60 - 20 + 12) / 2 = 26 and the icon at 14, which leaves 14 free
    // on either side.
    price->setX((BUY_BUTTON_WIDTH - price->width() + _icon->width()) / 2);
    _icon->setX(price->x() - _icon->width());
}

GoldBuyButton::GoldBuyButton() : BuyButton(Atlas_component_new::icon_gold0000(), 12, 9) {}

void GoldBuyButton::setPrice(int amount) {
    showPrice(amount >= DisplayStringUtil::JU_MAN ? DisplayStringUtil::shortJpNum(amount) : std::to_string(amount));
}

CrystalBuyButton::CrystalBuyButton() : BuyButton(Atlas_component_new::icon_crystal0000(), 14, 10) {}

}  // namespace game
