#pragma once

#include "game/model/Prelude.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace game {

/// A check box that may lie in a scrolling list.
class CheckBox : public Sprite {
public:
    /// With the usual pictures.
    explicit CheckBox(bool checked = false);
    /// The margins widen the tap area round the "on" picture.
    CheckBox(bool checked, Ref<Image> onImage, Ref<Image> offImage, double marginX = 15, double marginY = 15);

    bool checked() const { return _checked; }
    /// With a sound, but without the signal.
    void setChecked(bool checked);
    // With neither.
    void simpleCheck() { showState(true); }
    void simpleCheckOff() { showState(false); }

    /// After a tap.
    Signal<bool> sigChange;

private:
    void showState(bool checked);
    void onTap();

    Ref<Image> _onImage;
    Ref<Image> _offImage;
    bool _checked = false;
};

}  // namespace game
