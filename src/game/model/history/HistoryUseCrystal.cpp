/*
 * Records a spending of crystals and words it for the player. The type selects the sentence, and
 * the names in it come from the data map or, for a purchase, from the shop item. The JSON methods
 * add type, amount and shop item to the base fields.
 */
#include "game/model/history/HistoryUseCrystal.h"

#include "game/model/master/MasterJson.h"
#include "game/model/util/Lists.h"
#include "platform/core/Json.h"

namespace game {

namespace {

// Three products have a sentence about their effect; others are described by their product name.
std::string describePurchase(const ShopItem& product) {
    switch (product.index) {
        case ShopItemIndex::HEAL_STAMINA: return "救いたさを全回復した";
        case ShopItemIndex::ADD_MEMBER_LIMIT: return "ヒトガタ上限を増やした";
        case ShopItemIndex::ITEM_LIMIT_UP: return "アイテム上限を増やした";
        default: return product.productName + "を購入した";
    }
}

}  // namespace

// Leaves shopItem unset, so a purchase needs it assigned afterwards to get a detailed text.
HistoryUseCrystal HistoryUseCrystal::create(int type, int useCrystal, Data data) {
    HistoryUseCrystal record;
    record.type = type;
    record.useCrystal = useCrystal;
    record.data = std::move(data);
    return record;
}

std::string HistoryUseCrystal::getTitle() const {
    switch (type) {
        case TYPE_BUY_SHOP_ITEM: return "商品購入";
        case TYPE_OPEN_TREASURE: return "宝箱を開けた";
        case TYPE_DISASSEMBLE_HITOGATA: return "ヒトガタの分解";
        case TYPE_REMOVE_INDIVIDUALITY: return "個性の除去";
        case TYPE_SUSPEND_STAGE: return "ステージを中断";
        case TYPE_CONTINUE_BATTLE: return "コンティニュー";
        // An unknown type gives an empty title, and getDetail falls back to the same empty text.
        default: return {};
    }
}

std::string HistoryUseCrystal::getDetail() const {
    // Tested before the data, because a purchase is described from its shop item and may have an
    // empty map.
    if (type == TYPE_BUY_SHOP_ITEM && shopItem) return describePurchase(*shopItem);
    // The sentences below are built from entries of the map, so without any the plain title stands
    // in.
    if (data.empty()) return getTitle();

    const std::string name = valueOrDefault(data, "name");
    switch (type) {
        case TYPE_OPEN_TREASURE: return name + "を開けた";
        case TYPE_DISASSEMBLE_HITOGATA: return valueOrDefault(data, "job") + " " + name + "を分解した";
        // Keys must match those the creator of the record put in: this sentence uses "name" and
        // "individuality", the disassembly "job" and "name".
        case TYPE_REMOVE_INDIVIDUALITY: return name + "の個性「" + valueOrDefault(data, "individuality") + "」を消した";
        case TYPE_SUSPEND_STAGE: return "ステージ：" + name + "を途中で中断した";
        case TYPE_CONTINUE_BATTLE: return "ステージ：" + name + "でコンティニューした";
        // Also reached by a purchase that has data but no shop item, which then reads "商品購入".
        default: return getTitle();
    }
}

Json HistoryUseCrystal::toJson() const {
    Json object = History::toJson();
    object["@c"] = TAG;
    object["type"] = type;
    object["useCrystal"] = useCrystal;
    // Writes null when there is no shop item, so the key is always present.
    object["shopItem"] = shopItem ? shopItem->toJson() : Json();
    return object;
}

void HistoryUseCrystal::readJson(const Json& object) {
    History::readJson(object);
    const MasterRow fields = toMasterRow(object);
    fields.read("type", type);
    fields.read("useCrystal", useCrystal);
    // A missing key is passed to ShopItem::parse as null, the same value toJson writes for no
    // item.
    shopItem = ShopItem::parse(object.value("shopItem", Json()));
}

}  // namespace game
