/*
 * Answers what a shop product is, whether it can be shown and what it is paid with, and converts
 * it to and from JSON. The variant nativeProduct drives these answers: a product that holds
 * neither an item nor a job counts as a fixed one, bought with crystals.
 */
#include "game/model/shop/ShopItem.h"

#include "game/model/job/JobHolder.h"
#include "game/model/master/MasterJson.h"
#include "game/model/record/UserData.h"
#include "game/model/treasure/ItemInfoTreasureBox.h"
#include "game/model/util/Lists.h"
#include "platform/core/Json.h"

namespace game {

namespace {

constexpr int STAGE_THAT_OPENS_THE_BALL_SHELF = 51;
constexpr std::array JOBS_SOLD_FOR_CRYSTALS{JobHolder::FAIRY.id, JobHolder::FUGO.id, JobHolder::YOBUN.id,
                                            JobHolder::SUPER_YOBUN.id};
constexpr std::array<std::string_view, 4> ITEMS_SOLD_FOR_CRYSTALS{"KISEKI_HIYAKU", "MAGIC_JUCE", "ANGEL_INORI",
                                                                  "HAPPY_SEED"};

}  // namespace

std::optional<ShopItem> ShopItem::parse(const Json& object) {
    if (object.is_null()) return std::nullopt;
    const MasterRow fields = toMasterRow(object);
    ShopItem product;
    fields.read("index", product.index);
    fields.read("num", product.num);
    fields.read("price", product.price);
    fields.read("productName", product.productName);
    return product;
}

Json ShopItem::toJson() const {
    // The key is written as null and parse does not read it, so a product that has been through
    // JSON no longer counts as daily.
    return {{"index", index}, {"num", num}, {"price", price}, {"productName", productName}, {"nativeProduct", nullptr}};
}

const ItemInfo* ShopItem::itemInfo() const {
    // get_if gives null when the variant holds another type, and a stored pointer may itself be
    // null; callers see null either way.
    const auto* item = std::get_if<const ItemInfo*>(&nativeProduct);
    return item ? *item : nullptr;
}

const Job* ShopItem::job() const {
    const auto* creature = std::get_if<const Job*>(&nativeProduct);
    return creature ? *creature : nullptr;
}

bool ShopItem::isAvailable() const {
    const bool isShelfBall = itemInfo() && contains(ALWAYS_DAILY_SALE_ITEM_REFNAMES, itemInfo()->refName);
    // Only the three shelf balls wait for the stage; everything else is available from the start.
    return !isShelfBall || UserData::current().isClearedStage(STAGE_THAT_OPENS_THE_BALL_SHELF);
}

int ShopItem::buyMethod() const {
    if (!isDaily()) return BUY_METHOD_CRYSTAL;
    // A box carries its own payment method, so it is settled before the general item rule. For a
    // job the cast gets null and falls through.
    if (const auto* box = dynamic_cast<const ItemInfoTreasureBox*>(itemInfo())) return box->dailyBuyMethod;

    // isDaily() has passed, so without a job there must be an item to ask.
    const bool forCrystals = job()
                                 ? contains(JOBS_SOLD_FOR_CRYSTALS, job()->id)
                                 : itemInfo()->isSkillBook() || contains(ITEMS_SOLD_FOR_CRYSTALS, itemInfo()->refName);
    return forCrystals ? BUY_METHOD_CRYSTAL : BUY_METHOD_GOLD;
}

}  // namespace game
