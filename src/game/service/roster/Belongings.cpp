/*
 * Moves items between the player's stock, the members' equipment and the workshop. Crafting is
 * checked by a trial that also builds the result, and the real run goes on from there. Crafting
 * saves the game itself; equipping and discarding make no save call here.
 */
#include "game/model/equipment/ItemInfoEquip.h"
#include "game/model/item/ItemUtil.h"
#include "game/model/member/Member.h"
#include "game/service/UserDataService.h"

namespace game {

ItemPtr UserDataService::equip(Member& member, ItemPtr stack, const EquipmentSlot& slot) {
    const auto* piece = dynamic_cast<const ItemInfoEquip*>(stack->itemInfo());
    // Both checks throw before anything changes, so a refused piece leaves the member and the
    // stack as they were.
    if (!piece) throw ArgumentError("指定したアイテムは装備アイテムではありません。");
    if (!member.canEquip(piece)) throw ArgumentError(member.displayName + "は" + piece->name + "を装備できません");

    removeEquipment(member, slot);
    member.equipments.setItem(*piece, slot);
    // A stack of 3 goes down to 2. The last piece leaves a stack of 0, which is still returned.
    --stack->num;
    member.refreshEquippedParameters();
    return stack;
}

ItemPtr UserDataService::removeEquipment(Member& member, const EquipmentSlot& slot) {
    return currentData().removeEquipment(member, slot);
}

void UserDataService::removeAllEquipments(Member& member) {
    currentData().removeAllEquipments(member);
}

// Puts the piece on for real, measures, and restores the copied equipment. The second refresh is
// needed because the first one left the member with the trial values. No check is made that the
// member can wear the piece.
BattlerParameters UserDataService::getParametersWithEquipItem(Member& member, const EquipmentSlot& slot,
                                                              const ItemInfoEquip& piece) {
    const Equipment worn = member.equipments;
    member.equipments.setItem(piece, slot);
    member.refreshEquippedParameters();
    const BattlerParameters tried = member.getEquippedParamters();
    member.equipments = worn;
    member.refreshEquippedParameters();
    return tried;
}

MakeResult UserDataService::testMake(std::vector<Item> materials, int price, int flag, const ItemInfo* product,
                                     int count) {
    // A missing or blank product becomes a null addItem, for recipes that merely turn on a flag.
    MakeResult result{.materials = std::move(materials),
                      .consumeMoney = price,
                      .onFlag = flag,
                      .addItem = product && !product->isBlankItem() ? product : nullptr,
                      .addNum = count};
    if (price > currentData().money()) result.status = MakeResultStatus::SHORT_OF_MONEY;
    // Checked last, so a lack of materials is reported even when money is short too.
    if (!ItemUtil::checkHasItems(result.materials)) result.status = MakeResultStatus::SHORT_OF_ITEM;
    return result;
}

MakeResult UserDataService::make(std::vector<Item> materials, int price, int flag, const ItemInfo* product, int count) {
    MakeResult result = testMake(std::move(materials), price, flag, product, count);
    // An empty status is the trial's approval; past this point materials, money, product and flag
    // are all settled before the save.
    if (!result.status.empty()) return result;

    UserData& record = currentData();
    for (const Item& material : result.materials) record.addItem(material.getRawItemInfoId(), -material.num);
    record.addMoney(-price);
    if (result.addItem) {
        record.addItem(result.addItem->rawId, count);
        lastMakeItem = Item::create(result.addItem->rawId, count);
    }
    if (flag > 0) record.gflags.set(flag);
    result.status = MakeResultStatus::SUCCESS;
    save();
    return result;
}

// A treasure box is removed as an object, and any other stack loses its whole count. Null entries
// and empty stacks are skipped.
void UserDataService::discardItems(const ItemList& stacks) {
    for (const ItemPtr& stack : stacks) {
        if (const auto box = std::dynamic_pointer_cast<TreasureBoxItem>(stack)) {
            currentData().removeTreasureBoxItem(box);
        } else if (stack && stack->num > 0) {
            currentData().addItem(stack->getRawItemInfoId(), -stack->num);
        }
    }
}

}  // namespace game
