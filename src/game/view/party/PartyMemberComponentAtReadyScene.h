#pragma once

#include "game/view/party/PartyMemberComponent.h"
#include "kestrun/display/button/ExSpriteButton.h"

namespace game {

/// Its owner attaches a label to it.
class EditMemberButton : public ExSpriteButton {
public:
    const Ref<Scale9Image> action_button_bg_gray = $face(ButtonFace::GRAY, 85, 22).addTo(upSprite());
};

/// A slot's card that can be tapped, over a button that replaces its member.
class PartyMemberComponentAtReadyScene : public PartyMemberComponent {
public:
    static constexpr Point BUTTON_PLACE{6, 58};

    PartyMemberComponentAtReadyScene(MemberPtr creature, int slot, bool withGhost);

    /// A disabled replace button still hears a tap, to say why it is closed.
    void setButtonsEnable(bool enable) { btnEditMember->setIsEnable(enable); }

    Ref<EditMemberButton> btnEditMember;
    /// Not from an empty card.
    Signal<MemberPtr> sigPushDetailInfoButton;
    /// With the slot's index.
    Signal<int> sigPushEditMemberButton;
    /// With the slot's index: the replace button was tapped while disabled.
    Signal<int> sigPushClosedEditMemberButton;
    /// With the slot's index: the face of an empty card was tapped.
    Signal<int> sigPushEmptyCard;

private:
    void tintFigure(bool isPressed);
};

}  // namespace game
