#pragma once

#include "game/scenes/home/input/CrystalBallWindow.h"
#include "game/scenes/home/input/InputButtons.h"
#include "game/scenes/home/input/NameField.h"

namespace game {

class InputNameAndFavoView : public Sprite {
public:
    const Ref<ButtonCancel> ButtonCancel_ = $(make<ButtonCancel>()).pos(21.5, 93).addTo(this);
    const Ref<ButtonOk> ButtonOk_ = $(make<ButtonOk>()).pos(171.5, 93).addTo(this);
};

/// The home room's form: the name in the god's balloon, and the choice of a ball along the bottom of the screen.
class NameInputPanel : public Sprite {
public:
    explicit NameInputPanel(bool canCancel);

    /// After the chosen ball or its count has changed.
    void refreshBall();

    Ref<InputNameAndFavoView> inputView;
    Ref<NameField> stName;
    Signal<> sigChangeBall;

private:
    void addLevelRange();
    void refreshTfLevelRange();
    void addFastSwitch();
    Future<> onPushCurrentCrystalButton();

    Ref<CurrentCrystalButton> _currentCrystalButton;
    Ref<TextField> _levelRangeValue;
    /// Only in the wind ball's tutorial.
    Ref<Image> _finger;
};

}  // namespace game
