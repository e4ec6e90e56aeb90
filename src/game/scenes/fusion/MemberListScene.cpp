/*
 * Shows the roster with its count and limit, and lets the player raise the limit through a shop
 * purchase. The header is refreshed at the start and again after the purchase window.
 */
#include "game/scenes/fusion/MemberListScene.h"

#include "game/model/record/UserData.h"
#include "game/scenes/picker/ChoiceMemberHeader.h"
#include "game/service/shop/ShopService.h"
#include "game/task/popup/PurchaseTasks.h"
#include "game/ui/Ui.h"

namespace game {

void MemberListScene::initialize() {
    ChoiceMemberScene::initialize();
    refreshMemberNum();
    standardHeader()->MemberNumPart_->MaxLevelUpButton_->sigPush.add(this, &MemberListScene::onAddLimit);
}

void MemberListScene::onChoice(ChoiceMemberButton* button) {
    VelquinUi::showDetailStatus(button->member, $o()->topLayer());
}

void MemberListScene::refreshMemberNum() {
    const UserData& record = UserData::current();
    standardHeader()->showMemberNum(static_cast<int>(members.size()), record.memberLimit);
    // The button follows whether the record still allows another extension by crystals, so it has
    // to be set again after each purchase.
    standardHeader()->MemberNumPart_->MaxLevelUpButton_->setIsEnable(record.isEnableAddMemberLimitByCrystal());
}

Future<> MemberListScene::onAddLimit() {
    const ShopItemPtr addLimitShopItem = $shop().getProducts().at(ShopItemIndex::ADD_MEMBER_LIMIT);
    co_await make<ShowAddMemberLimitWindowTask>(this, addLimitShopItem)->start();
    // Runs however the window was closed. The limit is read from the record again, so a window
    // closed without buying leaves the display as it was.
    refreshMemberNum();
}

}  // namespace game
