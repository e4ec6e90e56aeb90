#pragma once

#include "game/scenes/home/input/InputButtons.h"

namespace game {

/// Two sets of buttons on one row, of which the scene shows one.
class ShareMemberSceneView : public Sprite {
public:
    static constexpr double ROW_Y = 370.425;
    static constexpr double ROW_BOTTOM = ROW_Y + ButtonOk::HEIGHT;

    ShareMemberSceneView();

    Ref<TextField> tfMessage;
    // For the system's share sheet alone.
    Ref<ButtonCancel> ButtonCancel_;
    Ref<TextButton> ShareButton2_;
    // Where a network takes a direct post.
    Ref<TextButton> ShareFacebookButton_;
    Ref<TextButton> ShareTwitterButton_;
    Ref<TextButton> ShareOtherButton_;
};

}  // namespace game
