/*
 * Builds the rows of the shop list, one for each product. ShopRow::create picks the kind: products
 * with an item or a job get a row with an icon that opens details, and the others are told apart
 * by their index. The base constructor lays out window, texts and buy button, and the derived rows
 * then fill in the texts.
 */
#include "game/scenes/shop/ShopRows.h"

#include "game/display/CharaImageHelper.h"
#include "game/model/item/Item.h"
#include "game/model/job/Job.h"
#include "game/model/record/SoulRank.h"
#include "game/model/record/UserData.h"
#include "game/scenes/shop/ShopHelper.h"
#include "game/scenes/treasure/CandidatesItemScene.h"
#include "game/ui/IconCreator.h"
#include "game/ui/Ui.h"
#include "game/view/item/ItemInfoDisplay.h"

namespace game {
namespace {

/// What tells the rows that raise a limit apart.
struct LimitOffer {
    const char* name;
    // Pointers to members let one row class read either limit, and ask whether it can be raised,
    // from whichever record is current.
    int UserData::* limit;
    bool (UserData::*canRaise)() const;
    int step;
    const char* counter;
    const char* atMaximum;
};

constexpr LimitOffer MEMBER_LIMIT_OFFER{"ヒトガタの所持上限を10人増やす",
                                        &UserData::memberLimit,
                                        &UserData::isEnableAddMemberLimitByCrystal,
                                        10,
                                        "人",
                                        "所持上限数は、これ以上 増やせません。"};
constexpr LimitOffer ITEM_LIMIT_OFFER{
    "アイテムの所持上限を20個 増やす",     &UserData::itemLimit, &UserData::isEnableAddItemLimitByCrystal, 20, "個",
    "これ以上、所持上限数を増やせません。"};

class AddLimitShopComponent : public ShopRow {
public:
    // The offer is kept by reference, so it must outlive the row, as the two constants above do.
    AddLimitShopComponent(ShopItemPtr product, const LimitOffer& offer) : ShopRow(std::move(product)), _offer(offer) {
        tfName->setText(offer.name);
        // Named with its class because a virtual call in a constructor does not reach further
        // overrides.
        AddLimitShopComponent::refresh();
    }

    void refresh() override {
        const UserData& record = UserData::current();
        const int limit = record.*_offer.limit;
        if ((record.*_offer.canRaise)()) {
            // With a limit of 50 and the member offer this reads 50人→60人.
            tfExplain->setText(
                fmt::format("所持上限数を {0}{2}→{1}{2} に増やす", limit, limit + _offer.step, _offer.counter));
        } else {
            tfExplain->setText(_offer.atMaximum);
            // Nothing in this method enables the button again.
            button->setIsEnable(false);
        }
    }

private:
    const LimitOffer& _offer;
};

/// An item, a treasure box or a creature. Its icon opens the details.
class BuyItemShopComponent : public ShopRow {
public:
    // The texts start at 52 to clear the icon, which spans 14 to 46.
    explicit BuyItemShopComponent(ShopItemPtr product) : ShopRow(std::move(product), 52) {
        // Reads shopItem, because `product` has been moved into the base by now.
        const ItemInfo* item = ShopHelper::getItemInfoByShopItem(*shopItem);
        const auto icon =
            $(make<SpriteButtonES>()).pos(14, 9).onPush(this, &BuyItemShopComponent::showDetail).addTo(this);
        icon->addDownBehaviorChangeColor(0x999999);
        $area(32, 32).addTo(icon->upSprite());
        // A product without an item must have a job here, which ShopRow::create sees to.
        $(item ? ItemIconCreator::createImage(item, 32)
               : CharaImageHelper::createCharacterImage(shopItem->job()->imageIndex))
            .size(32, 32)
            .addTo(icon->upSprite());
        item ? describeItem(*item) : describeCreature(*shopItem->job());
    }

private:
    void describeItem(const ItemInfo& item) {
        // The count is shown only for sets: 3 gives the name and 3個セット, 1 the name alone.
        tfName->setText(shopItem->num > 1 ? fmt::format("{} {}個セット", item.name, shopItem->num) : item.name);
        const auto* box = dynamic_cast<const ItemInfoTreasureBox*>(&item);
        if (!box) return tfExplain->setText(item.explain);
        // For a treasure box the explanation stays empty, and a button that lists the candidates
        // takes its place.
        $(make<KohoItemButton>())
            .scale(0.8)
            .pos(tfExplain->x() - 7.5, tfExplain->y() - 4)
            .onPush([box] { CandidatesItemScene::open(*box, UserData::current().getMaxClearStageId()); })
            .addTo(this);
    }

    void describeCreature(const Job& job) {
        // The lower of the two limits counts: a rank that allows 30 and a job that ends at 20 give
        // LV20.
        const int level = std::min(SoulRank::initialMaxLevel(UserData::current().rank()), job.levelLimit);
        tfName->setText(fmt::format("{} LV{}", job.displayName, level));
        // A creature has no explanation, so the name moves down from 6 towards the middle of the
        // row.
        tfName->setY(15);
    }

    void showDetail() const {
        if (const ItemInfo* item = shopItem->itemInfo()) ItemInfoDisplay::show(Item::create(item->id, 0));
        if (const Job* job = shopItem->job()) VelquinUi::showJobDetail(job);
    }
};

// Has to run after the row is constructed, for it writes over any texts the constructor has set.
Ref<ShopRow> withTexts(Ref<ShopRow> row, const char* name, const char* explain) {
    row->tfName->setText(name);
    row->tfExplain->setText(explain);
    return row;
}

}  // namespace

Ref<ShopRow> ShopRow::create(ShopItemPtr product) {
    // Tested before the index, so the switch sees only products that have neither an item nor a
    // job.
    if (ShopHelper::getItemInfoByShopItem(*product) || product->job()) return make<BuyItemShopComponent>(product);
    const auto memberLimitRow = [&] { return make<AddLimitShopComponent>(product, MEMBER_LIMIT_OFFER); };
    switch (product->index) {
        case ShopItemIndex::HEAL_STAMINA:
            return withTexts(make<ShopRow>(product), "「救いたさ」を回復する", "「救いたさ」を全回復します");
        case ShopItemIndex::ADD_MEMBER_LIMIT: return memberLimitRow();
        case ShopItemIndex::ITEM_LIMIT_UP: return make<AddLimitShopComponent>(product, ITEM_LIMIT_OFFER);
        case ShopItemIndex::POWERUP_GACHA:
            return withTexts(memberLimitRow(), "パワーアップガチャ", "強化合体に役立つ素材キャラをゲット！");
        case ShopItemIndex::RARE_GACHA:
            return withTexts(memberLimitRow(), "レア素材ガチャ", "進化合体に必要なレア素材キャラをゲット！");
        // A new kind of fixed offer needs a case above, or building its row throws.
        default: throw ArgumentError(product->productName + " is illegal ShopItem");
    }
}

ShopRow::ShopRow(ShopItemPtr product, double textX) : shopItem(std::move(product)) {
    constexpr double BUTTON_X = 219;
    // The texts end 3 before the button: with textX at 52 they are 164 wide.
    const double textWidth = BUTTON_X - 3 - textX;
    $window(290, HEIGHT).addTo(this);
    tfName = $label("", textWidth, 18, 12).color(UiColors::CAPTION).middle().autoScale().pos(textX, 6).addTo(this);
    tfExplain = $label("", textWidth, 22, 10).middle().autoScale().pos(textX, 23).addTo(this);
    // A row without a product keeps its window and texts, but `button` stays unset.
    if (!shopItem) return;

    // Whatever is not paid in gold gets the crystal button.
    const bool isForGold = shopItem->buyMethod() == ShopItem::BUY_METHOD_GOLD;
    button = $(isForGold ? Ref<BuyButton>(make<GoldBuyButton>()) : Ref<BuyButton>(make<CrystalBuyButton>()))
                 .pos(BUTTON_X, 12)
                 .addTo(this);
    button->setPrice(shopItem->price);
}

}  // namespace game
