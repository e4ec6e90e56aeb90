#include "game/scenes/world/ReadyAdventureSceneView.h"

#include "game/model/record/UserData.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/GlobalTab.h"
#include "game/ui/Ui.h"
#include "game/view/party/PartyMemberComponent.h"

namespace game {

namespace {

constexpr double PARTY_WINDOW_Y = 136;
// The cards stand low enough for their names, lifted over the ghosts' heads, to sit just under the window's header.
constexpr double CARD_Y = 26 + PartyMemberComponent::NAME_LIFT_OVER_GHOST;
// What that takes beyond the margin under the cards' buttons; all below the window moves down by it.
constexpr double NAME_ROOM = 4;
constexpr double PARTY_WINDOW_HEIGHT = 119 + NAME_ROOM;
constexpr double START_BUTTON_Y = 279 + NAME_ROOM;
constexpr double START_BUTTON_WIDTH = 146;
constexpr double START_BUTTON_HEIGHT = 44;
/// Of the drawable area, for a panel with a line of its own for the treasures.
constexpr double ROOMY_HEIGHT = 453;

Ref<TextButton> createStartButton(ButtonFace face, const std::string& label) {
    return make<TextButton>(face, label, START_BUTTON_WIDTH, START_BUTTON_HEIGHT, 14);
}

}  // namespace

ReadyAdventureSceneView::ReadyAdventureSceneView(const SpotPtr& spot) {
    const Rectangle screen = ScreenResolutionUtil::drawableArea();
    const bool isRoomy = screen.height >= ROOMY_HEIGHT;
    StageInfoWinView_ = addChild(make<StageInfoWindow>(spot, !isRoomy));
    StageInfoWinView_->setPosition(5, PARTY_WINDOW_Y - 4 - StageInfoWinView_->height());
    addParty();

    EditSupporterButton_ = $(make<EditSupporterButton>()).pos(217, 249 + NAME_ROOM).visible(false).addTo(this);
    $label("助っ人", 58, 24, 11).center().middle().pos(32, 9).addTo(EditSupporterButton_->upSprite());
    tfAlert = $label("このステージでは\n助っ人は無効です", 100, 30, 9)
                  .leading(-2)
                  .right()
                  .middle()
                  .pos(122, 256 + NAME_ROOM)
                  .visible(false)
                  .addTo(this);
    ButtonReStart1f_ =
        $(createStartButton(ButtonFace::GRAY, "1Fからやり直す")).pos(12, START_BUTTON_Y).visible(false).addTo(this);
    ButtonStartAdventure_ =
        $(createStartButton(ButtonFace::YELLOW, spot->isTown() ? "スポットに入る" : "冒険に出発する"))
            .centerX()
            .y(START_BUTTON_Y)
            .addTo(this);
    if (!isRoomy) return;

    // In the middle between the header and the row of the return button.
    const double roomTop = screen.top() + GlobalHeader::HEIGHT;
    const double roomBottom = screen.bottom() - GlobalTab::HEIGHT - 45;
    setY((roomTop + roomBottom - StageInfoWinView_->y() - START_BUTTON_Y - START_BUTTON_HEIGHT) / 2);
}

void ReadyAdventureSceneView::addParty() {
    const UserData& record = UserData::current();
    const auto window =
        $(make<FramedWindow>(310, PARTY_WINDOW_HEIGHT, "パーティー編成", 11)).pos(5, PARTY_WINDOW_Y).addTo(this);
    for (int slot = 0; const MemberPtr& member : record.partyMembersIncludeNull()) {
        const auto card =
            $(make<PartyMemberComponentAtReadyScene>(member, slot, true)).pos(7 + 99.5 * slot, CARD_Y).addTo(window);
        $label("入れ替える", 85, 21, 11).center().middle().addTo(card->btnEditMember->upSprite());
        card->setButtonsEnable(slot++ < record.partyMemberLimit());
        memberComponent.push_back(card);
    }
}

void ReadyAdventureSceneView::showRestartButton(int floorNumber) {
    ButtonReStart1f_->setVisible(true);
    ButtonStartAdventure_->setX(162);
    ButtonStartAdventure_->tfLabel->setText(fmt::format("{}Fから再開する", floorNumber));
}

void ReadyAdventureSceneView::showSupporterButton(bool isAllowed) {
    for (const auto& button : {ButtonStartAdventure_, ButtonReStart1f_}) button->setY(START_BUTTON_Y + 12);
    EditSupporterButton_->setVisible(true);
    EditSupporterButton_->disableColorMultiplyValue = 0.3;
    EditSupporterButton_->setIsEnable(isAllowed);
    tfAlert->setVisible(!isAllowed);
}

}  // namespace game
