#pragma once

#include "kestrun/display/button/ExSpriteButton.h"

namespace kestrun {

/// The standard button that the back key pushes too: once for each time that it comes onto the stage.
class CancelButton : public ExSpriteButton {
public:
    explicit CancelButton(Ref<Sprite> upSprite = make<Sprite>());

    /// Read when the button comes onto the stage.
    bool enableBackKey = true;
    /// After an answer to the back key, drops any further registration that the push has made.
    bool autoRemove = true;

private:
    void listenToBackKey();
    void leaveBackKey();
    void onBackKey();
};

}  // namespace kestrun
