/*
 * Swaps two pictures beneath a transparent quad that takes the taps. Every change ends in
 * showState(); setChecked() adds the sound, and only a tap goes on to dispatch sigChange.
 */
#include "game/ui/widget/CheckBox.h"

#include "game/ui/Ui.h"
#include "game/ui/widget/TransparentTouchQuadES.h"

namespace game {

CheckBox::CheckBox(bool checked)
    : CheckBox(checked, make<Image>(Atlas_component_new::InfoWinCheckBoxOn0000()),
               make<Image>(Atlas_component_new::InfoWinCheckBoxOff0000())) {}

CheckBox::CheckBox(bool checked, Ref<Image> onImage, Ref<Image> offImage, double marginX, double marginY)
    : _onImage($(onImage).untouchable().get()), _offImage($(offImage).untouchable().get()) {
    // With margins of 15, a picture 20 wide gets a tap area 50 wide that starts at x -15.
    $(make<TransparentTouchQuadES>(_onImage->width() + 2 * marginX, _onImage->height() + 2 * marginY))
        .pos(-marginX, -marginY)
        .onPush(this, &CheckBox::onTap)
        .addTo(this);
    showState(checked);
}

void CheckBox::setChecked(bool checked) {
    SoundUtil::playCommonSe(checked ? "se_button_check_on" : "se_button_check_off");
    showState(checked);
}

void CheckBox::showState(bool checked) {
    _checked = checked;
    removeChild(checked ? _offImage : _onImage);
    // Index 0 keeps the picture beneath the quad. In the constructor, the picture removed above
    // was not yet a child.
    addChildAt(checked ? _onImage : _offImage, 0);
}

void CheckBox::onTap() {
    setChecked(!_checked);
    sigChange.dispatch(_checked);
}

}  // namespace game
