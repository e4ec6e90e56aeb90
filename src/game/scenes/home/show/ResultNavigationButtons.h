#pragma once

#include "game/display/Kit.h"
#include "game/model/member/Member.h"

namespace game {

/// What the player can do with a new creature: look at it, share it, make another, or go back to the room.
class ResultNavigationButtons : public Sprite {
public:
    explicit ResultNavigationButtons(MemberPtr member);

    Ref<ImageButton> detail_status_button;
    Ref<ExSpriteButton> btnShare;
    Ref<ExSpriteButton> btnRetry;
    Ref<CancelButton> btnAdventure;

private:
    Future<> showDetail();
    void share();

    MemberPtr _member;
};

}  // namespace game
