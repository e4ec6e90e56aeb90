/*
 * Builds the footer and switches its upper part between item cards and member cards. The choice is
 * kept in the player's mapFooterMagicType, which picks the starting tab and which showCards reads,
 * so it outlasts a single footer. Pushes on member cards leave through sigPushMember, while the
 * menu and return buttons are left for the HUD to connect.
 */
#include "game/scenes/map/hud/MapFooter.h"

#include "game/model/record/UserData.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/scenes/map/hud/MapItemButton.h"

namespace game {
namespace {

constexpr double FOOTER_LEFT = 10.525;
constexpr double CARDS_TOP = 11.2;
constexpr double MENU_TOP = 69.525;

}  // namespace

MapFooter::MapFooter(bool isFixed) {
    using Atlas = Atlas_component_new;
    constexpr double HEIGHT = MapEventScene::FOOTER_HEIGHT;
    tabs = make<TabPair>(make<GlowTab>("道具", 10, Atlas::icon_item0000()),
                         make<GlowTab>("魔法", 10, Atlas::icon_rod0000()), UserData::current().mapFooterMagicType);
    // At -28 the strip, 35 high, reaches 7 into the footer. It is added first so that the quad and
    // the window cover that part.
    $(tabs).pos(4, -GlowTab::HEIGHT).addTo(this)->sigChange.add(this, &MapFooter::onChangeTab);
    $quad(320, HEIGHT + ScreenResolutionUtil::BANNER_HEIGHT, 0x000000).addTo(this);
    $window(320, isFixed ? HEIGHT + 2 : 145).addTo(this);

    itemButtons = MapItemButton::addRow(addChild(_itemCards), FOOTER_LEFT, CARDS_TOP);
    addChild(memberButtonContainer);
    showCards();

    MapFooterItemButton_ = addMenuButton<MapFooterItemButton>(0, "アイテム");
    MapFooterMapButton_ = addMenuButton<MapFooterMapButton>(1, "マップ");
    MapFooterStageButton_ = addMenuButton<MapFooterStageButton>(2, "ステージ");
    MapFooterEtcButton_ = addMenuButton<MapFooterEtcButton>(3, "その他");

    ReturnButton_ = make<ReturnButtonFix>();
    ReturnButton_->enableBackKey = false;  // The key is the footer's only while that is open.
    $(ReturnButton_).pos(11, 102).visible(!isFixed).addTo(this);
}

template <class Button>
Ref<Button> MapFooter::addMenuButton(int column, const std::string& label) {
    // The pitch is that of the item cards, so each button stands under a card: column 2 is at
    // 10.525 + 2 * 76.4 = 163.325.
    const double x = FOOTER_LEFT + MapItemButton::PITCH * column;
    const Ref<Button> button = $(make<Button>()).pos(x, MENU_TOP).addTo(this);
    button->addIllegitimateChild($label(label, 48, 27, 10).center().middle().pos(x + 20, MENU_TOP).addTo(this));
    // Below every label, so that the row is drawn in two batches.
    setChildIndex(button, getChildIndex(_itemCards));
    return button;
}

void MapFooter::showMembers(const MemberList& party) {
    // Emptied first, so that a repeated call does not double the cards. The child count then runs
    // from 0 and gives x 27, 124, 221.
    memberButtonContainer->removeChildren();
    for (const MemberPtr& member : party) {
        $(make<SelectMemberButton>(member))
            .pos(27 + 97 * memberButtonContainer->numChildren(), CARDS_TOP)
            .onPush(this, [this, member] { sigPushMember.dispatch(member); })
            .addTo(memberButtonContainer);
    }
}

void MapFooter::onChangeTab(bool isMagic) {
    SoundUtil::playCommonSe("se_button_normal");
    // Stored before showCards, which reads it to decide which cards to show.
    UserData::current().mapFooterMagicType = isMagic;
    showCards();
}

void MapFooter::showCards() {
    _itemCards->setVisible(!UserData::current().mapFooterMagicType);
    memberButtonContainer->setVisible(UserData::current().mapFooterMagicType);
}

}  // namespace game
