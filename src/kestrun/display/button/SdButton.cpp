/*
 * Turns the base button's trigger into the kit's own tap signal, with a sound before it.
 */
#include "kestrun/display/button/SdButton.h"

namespace kestrun {

SdButton::SdButton(TexturePtr upState, std::string text, TexturePtr downState, bool noPadding, TapPadding padding)
    : PaddedButton(std::move(upState), std::move(text), std::move(downState), noPadding, padding) {
    sigTriggered.add(this, &SdButton::onTriggered);
}

PushSound& SdButton::defaultPushSound() {
    return defaultPushSoundOf<SdButton>();
}

void SdButton::dispose() {
    PaddedButton::dispose();
    sigTouch.removeAll();
    sigTriggered.remove(this);
}

void SdButton::onTriggered() {
    // The button's own sound goes before the family's default; if both are null, the push is
    // silent.
    if (!noSoud) playPushSound(pushSound ? pushSound : defaultPushSound());
    sigTouch.dispatch(this);
}

}  // namespace kestrun
