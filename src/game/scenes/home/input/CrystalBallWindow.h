#pragma once

#include <array>

#include "game/display/Kit.h"
#include "game/model/item/CrystalBall.h"
#include "game/model/item/Item.h"
#include "game/task/ModalTask.h"

namespace game {

/// The ball that the next creature will be made from, and how many are left. It is a mere label while there is no
/// other.
class CurrentCrystalButton : public ExSpriteButton {
public:
    explicit CurrentCrystalButton(int ballId);

    void refresh(int ballId);

    int selectedBallId = 0;
    Ref<Scale9Image> action_button_bg_gray;
    Ref<TextField> tfNum;

private:
    Ref<Image> _icon;
};

class CrystalBallButton : public SpriteButton {
public:
    CrystalBallButton(const Item& stack, bool selected);

    void select() { showSelected(true); }
    void deselect() { showSelected(false); }

    const int ballId;

private:
    void showSelected(bool selected);

    Ref<Image> _shine;
    Ref<Image> _ball;
};

/// A row of the balls that the player has unlocked.
class CrystalBallWindow : public Sprite {
public:
    static constexpr int HEIGHT = 70;
    /// The wind ball, which the tutorial points at.
    static constexpr int TUTORIAL_BALL = 1;

    explicit CrystalBallWindow(int ballId);

    int selectedBallId;
    /// Also when the selected ball is chosen again.
    Signal<int> sigChange;

private:
    void onPush(SpriteButton* pushed);

    /// By ball; null for a locked one.
    std::array<Ref<CrystalBallButton>, CrystalBall::totalNum> _buttons;
    Ref<Image> _finger;
};

/// Raises the window from the bottom of the screen, until a ball is chosen or the player taps elsewhere.
class ChooseCrystalBallTask : public ModalTask<> {
public:
    ChooseCrystalBallTask(DisplayObjectContainer* container, CrystalBallWindow* window)
        : ModalTask(container), _window(window) {}

private:
    Future<> run() override;

    Ref<CrystalBallWindow> _window;
};

}  // namespace game
