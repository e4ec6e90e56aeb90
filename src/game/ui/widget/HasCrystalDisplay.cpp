/*
 * Shows the user's crystal balance, with an optional button that opens the shop. Each change of
 * the balance runs refresh(), which sets the text, moves the button behind it and then dispatches
 * sigRefresh. Alignment and plate hang on that signal, and the plate must follow the alignment
 * because it takes its x from the display.
 */
#include "game/ui/widget/HasCrystalDisplay.h"

#include "game/display/DravoniFadeTransition.h"
#include "game/model/record/UserData.h"
#include "game/scenes/Scenes.h"
#include "game/ui/Ui.h"

namespace game {

HasCrystalDisplay::HasCrystalDisplay(bool hideButton) {
    $label("所持", 22, 18, 10).middle().addTo(this);
    $icon(Atlas_component_new::icon_crystal0000(), 14).pos(23, 2).addTo(this);
    tfCrystal = $label("", 0, 18, 12).middle().autoSize(TextFieldAutoSize::HORIZONTAL).x(39).addTo(this);
    if (!hideButton) button = $(make<GetCrystalButton>()).y(-6).onPush(this, &HasCrystalDisplay::openShop).addTo(this);

    UserData::current().sigChangeCrystal.add(this, &HasCrystalDisplay::refresh);
    // Comes after the label and the button are made, as it fills the one and places the other.
    refresh();
}

void HasCrystalDisplay::refresh() {
    tfCrystal->setText(std::to_string(UserData::current().crystal()));
    if (button) button->setX(tfCrystal->bounds().right() - 2);
    // Last, so that listeners measure the new width.
    sigRefresh.dispatch();
}

// Keeps the right edge in place as the number grows: with right at 300, a width of 80 gives x 220
// and 90 gives 210. Each call adds a listener.
void HasCrystalDisplay::alignRight(double right) {
    const auto align = [this, right] { setX(right - width()); };
    sigRefresh.add(this, align);
    align();
}

void HasCrystalDisplay::dispose() {
    // The signal belongs to the user data, not to this sprite, so the listener has to be taken off
    // here.
    UserData::current().sigChangeCrystal.remove(this);
    Sprite::dispose();
}

namespace {

constexpr double PLATE_PADDING = 8;
/// That of the balance's texts.
constexpr double LINE_HEIGHT = 18;

}  // namespace

PlatedCrystalDisplay::PlatedCrystalDisplay(double right, double height)
    : _plate($window(0, height).untouchable().addTo(this)) {
    $(display).y((height - LINE_HEIGHT) / 2).addTo(this);
    display->alignRight(right - PLATE_PADDING);
    // After the alignment, which the display made its first listener.
    display->sigRefresh.add(this, &PlatedCrystalDisplay::fitPlate);
    fitPlate();
}

// With right at 300 and a display 80 wide, the display spans 212 to 292 and the plate 204 to 300.
void PlatedCrystalDisplay::fitPlate() {
    _plate->setWidth(display->width() + 2 * PLATE_PADDING);
    _plate->setX(display->x() - PLATE_PADDING);
}

void HasCrystalDisplay::openShop() {
    // The background is made anew at each opening, and is null without a function.
    const ShopAtMapData data{buttonOriginX, buttonOriginY, createBgFunction ? createBgFunction() : nullptr};
    $o()->container()->pushScene(Scenes::shopAtMap(data), make<DravoniFadeTransition>(0.3, 0, 0.2));
}

}  // namespace game
