#pragma once

#include "kestrun/display/button/PushSound.h"
#include "orvel/display/button/PaddedButton.h"

namespace kestrun {

/// The kit's texture button: it darkens while held and sounds when tapped.
class SdButton : public PaddedButton {
public:
    explicit SdButton(TexturePtr upState, std::string text = {}, TexturePtr downState = nullptr, bool noPadding = false,
                      TapPadding padding = {});

    /// Played by every texture button that has no `pushSound` of its own.
    static PushSound& defaultPushSound();

    void dispose() override;

    bool noSoud = false;
    PushSound pushSound;
    /// A tap has been completed, and its sound has started.
    Signal<SdButton*> sigTouch;

private:
    void onTriggered();
};

}  // namespace kestrun
