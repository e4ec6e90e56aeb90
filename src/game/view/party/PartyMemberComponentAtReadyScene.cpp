/*
 * Puts a replace button and a clear touch area on a slot's card and turns their taps into signals.
 * The area tints the figure while pressed, and its tap reports the member, or the slot's index
 * when the card is empty at that moment.
 */
#include "game/view/party/PartyMemberComponentAtReadyScene.h"

#include "game/model/member/Member.h"
#include "game/view/ui/Buttons.h"

namespace game {

PartyMemberComponentAtReadyScene::PartyMemberComponentAtReadyScene(MemberPtr creature, int slot, bool withGhost)
    : PartyMemberComponent(std::move(creature), Stats::HP_AND_MP, slot, withGhost) {
    btnEditMember = $(make<EditMemberButton>())
                        .point(BUTTON_PLACE)
                        .onPush(this, [this] { sigPushEditMemberButton.dispatch(index); })
                        .addTo(this);
    btnEditMember->sigRefused.add(this, [this] { sigPushClosedEditMemberButton.dispatch(index); });
    // From the name down to the button, wherever the name stands.
    const double top = std::min(tfName->y() + 1, 0.0);
    // With the name at -12, top is -11 and the height 63, so the lower edge stays at 52.
    const auto area = $(make<TransparentSpriteButton>(90, 52 - top)).y(top).addTo(this);
    area->sigDown.add(this, [this] { tintFigure(true); });
    area->sigUp.add(this, [this] { tintFigure(false); });
    area->sigPush.add(this, [this] {
        if (member)
            sigPushDetailInfoButton.dispatch(member);
        else
            sigPushEmptyCard.dispatch(index);
    });
}

// An empty card has no figure, so testing the figure first also guards `member`.
void PartyMemberComponentAtReadyScene::tintFigure(bool isPressed) {
    // A locked figure stays dark.
    if (charaImage && !member->isLocked()) charaImage->setColor(isPressed ? 0x999999 : 0xFFFFFF);
}

}  // namespace game
