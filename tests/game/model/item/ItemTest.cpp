/*
 * Checks item rules against the rows that the fixture's master data holds: equipment totals,
 * recipes, crystal balls, key items, treasure boxes, shop currencies and the crystal history.
 * Items are looked up by numeric id, so the expected figures depend on those rows and change with
 * them. Where an answer depends on the player, the test first alters the record through items,
 * flags or cleared stages and then asks again. The history test stands apart: it uses no fixture
 * and sends entries through JSON and back.
 */
#include "game/model/ability/SkillAbility.h"
#include "game/model/enemy/EnemyInfo.h"
#include "game/model/equipment/Equipment.h"
#include "game/model/equipment/ItemInfoEquip.h"
#include "game/model/history/HistoryGetCrystal.h"
#include "game/model/history/HistoryUseCrystal.h"
#include "game/model/item/CrystalBall.h"
#include "game/model/item/ItemInfoRecipe.h"
#include "game/model/item/ItemUtil.h"
#include "game/model/item/Valuables.h"
#include "game/model/job/JobHolder.h"
#include "game/model/master/MasterRow.h"
#include "game/model/treasure/ItemInfoTreasureBox.h"
#include "platform/core/Json.h"
#include "support/rules/RulesTest.h"

namespace game {

namespace {

using testing::ElementsAre;
using ItemTest = RulesTest;

// Each name is followed by a space, the last one too, so the expected strings below all end in a
// space.
std::string namesOfItems(const std::vector<const ItemInfo*>& items) {
    std::string names;
    for (const ItemInfo* item : items) names += item->name + " ";
    return names;
}

TEST_F(ItemTest, EquipmentAddsParametersAndMultipliesRates) {
    const auto* axe = $master().getItemInfoById<ItemInfoWeapon>(1001);
    EXPECT_THAT(axe->canEquip, ElementsAre(true, false, false));
    EXPECT_EQ(std::tuple(axe->kind, axe->attribute, axe->addAbility->id),
              std::tuple(EquipKind::AXE, Attribute::FIRE, 13001));
    EXPECT_EQ(axe->masterBonus.displayText(), "速さ+1");
    // A bonus whose skill cannot be resolved still yields text that can be shown, not an
    // exception.
    EXPECT_EQ(MasterBonus::parse({{"bonusType", "SKILL"}, {"value", "DOOR1"}}).displayText(), "不明なスキル");

    Equipment worn;
    worn.setItem(*axe, EquipmentSlot::WEAPON);
    worn.setItem(*$master().getItemInfoById(3001), EquipmentSlot::ARMOR);
    worn.setItem(*$master().getItemInfoById(1), EquipmentSlot::ACCESSARY2);
    // The totals are read only after refresh(), once all three slots are filled.
    worn.refresh();
    EXPECT_EQ(std::tuple(worn.addParameters.physicalAttack, worn.tolerance.burn(), worn.correctHit, worn.correctAvoid),
              std::tuple(10, 37, 56, 90));
    EXPECT_EQ(worn.weapon(), axe);
    // Item 3001 was put into the ARMOR slot, yet armor() answers null, so callers cannot take a
    // filled slot as proof of a non-null result.
    EXPECT_EQ(worn.armor(), nullptr);
}

TEST_F(ItemTest, ARecipeNeedsItsFilledPairsOnly) {
    const auto* recipe = $master().getItemInfoById<ItemInfoRecipe>(10000);
    ASSERT_EQ(recipe->needItems.size(), 2);
    EXPECT_EQ(recipe->needItems[0].nameWithNum(), "きれいな水 2個");
    EXPECT_EQ(recipe->makeNum, 1);

    // Two of item 18 cover the first need only. The check demands every entry of needItems, so it
    // turns true once one of item 1 is there as well.
    record().addItem(18, 2);
    EXPECT_FALSE(ItemUtil::checkHasItems(recipe->needItems));
    record().addItem(1, 1);
    EXPECT_TRUE(ItemUtil::checkHasItems(recipe->needItems));
    EXPECT_THAT(ItemUtil::getDropItemEnemy(*recipe->needItems[1].itemInfo()), ElementsAre($master().getEnemyById(1)));
}

TEST_F(ItemTest, BallsAndKeyItemsKnowTheirRanges) {
    // An item id first becomes a ball id and then a frame name: item 9 ends at "ball30000".
    EXPECT_EQ(CrystalBall::getBallFrame(CrystalBall::getBallId(9)), "ball30000");
    EXPECT_EQ(CrystalBall::getIconFrameByItemId(11), "icon_ball50000");
    // The two lookups fail differently: an item that is no ball gives an empty optional, while a
    // ball id outside the known ones throws.
    EXPECT_EQ(CrystalBall::getIconFrameByItemId(4), std::nullopt);
    EXPECT_THROW(CrystalBall::getBallFrame(6), ArgumentError);

    // Four flags are set but two names come back: a set flag without a key item behind it is
    // skipped, and 314 is one of those.
    for (const int flag : {299, 300, 313, 314}) record().gflags.set(flag);
    EXPECT_THAT(Valuables::getHasValuablesNames(), ElementsAre("にんじん", "形見の指輪"));
    EXPECT_EQ(Valuables::getName(314), std::nullopt);
}

TEST_F(ItemTest, ABoxDrawsDifferentRowsOfItsStage) {
    const auto* box = $master().getItemInfoById<ItemInfoTreasureBox>(5000);
    // The total of 7 matches a full draw at stage 3 below: three 命の玉, three 薬草 and one 戦士.
    EXPECT_EQ(box->totalItemNums(), 7);
    EXPECT_EQ(namesOfItems(box->choiceTreasureBoxItems(1)), "薬草 薬草 薬草 ");
    EXPECT_EQ(namesOfItems(box->getCandidateByStageId(4)), "薬草 しあわせの種 戦士 ");

    // Thirty openings must show both orders of the two triples and nothing else, with 戦士 last each
    // time. If both orders were equally likely, one would be absent with a chance of 2 × (1/2)^30,
    // about one in 537 million. The set sorts the strings, which fixes the order expected below.
    std::set<std::string> contents;
    for (int opening = 0; opening < 30; ++opening) contents.insert(namesOfItems(box->choiceTreasureBoxItems(3)));
    EXPECT_THAT(contents,
                ElementsAre("命の玉 命の玉 命の玉 薬草 薬草 薬草 戦士 ", "薬草 薬草 薬草 命の玉 命の玉 命の玉 戦士 "));

    clearStages({18});
    EXPECT_EQ(box->calcGetCold(), 37);
    clearStages({30});
    EXPECT_EQ(box->calcGetCold(), 100);
}

TEST_F(ItemTest, EachProductHasItsCurrency) {
    // nativeProduct accepts an item as well as a job, so one ShopItem type covers both kinds of
    // goods.
    const auto itemProduct = [](int itemId) { return ShopItem{.nativeProduct = $master().getItemInfoById(itemId)}; };
    for (const ShopItem& product :
         {ShopItem{}, ShopItem{.nativeProduct = JobHolder::FUGO}, itemProduct(20014), itemProduct(12)}) {
        EXPECT_EQ(product.buyMethod(), ShopItem::BUY_METHOD_CRYSTAL);
    }
    for (const ShopItem& product :
         {ShopItem{.nativeProduct = JobHolder::SENSHI}, itemProduct(30014), itemProduct(5000), itemProduct(1)}) {
        EXPECT_EQ(product.buyMethod(), ShopItem::BUY_METHOD_GOLD);
    }

    ItemInfoTreasureBox priceless;
    priceless.parse({{"priceGold", 0}});
    // A gold price of 0 does not mean free: the box moves to crystals and its price becomes the
    // largest 32-bit integer.
    EXPECT_EQ(std::pair(priceless.dailyBuyMethod, priceless.price),
              std::pair(ShopItem::BUY_METHOD_CRYSTAL, INT32_LARGEST));

    EXPECT_TRUE(itemProduct(8).isAvailable());
    EXPECT_FALSE(itemProduct(5).isAvailable());
    clearStages({51});
    EXPECT_TRUE(itemProduct(5).isAvailable());
}

TEST(CrystalHistory, ComesBackFromTheServerWithItsDetails) {
    // Mimics a round trip: the entry is serialised, the two fields that it is expected to have on
    // its return are added, and History::parse picks the concrete type from the JSON.
    const auto throughServer = [](const History& sent) {
        Json stored = sent.toJson();
        stored["created"] = "2015-03-04T05:06:07Z";
        stored["keyString"] = "k";
        return History::parse(stored);
    };
    // Without a shop item the detail is a general phrase; once one is attached, its product name
    // is used.
    auto purchase = HistoryUseCrystal::create(HistoryUseCrystal::TYPE_BUY_SHOP_ITEM, 30);
    EXPECT_EQ(throughServer(purchase)->getDetail(), "商品購入");
    purchase.shopItem = ShopItem{.index = -2, .productName = "妖精"};
    EXPECT_EQ(throughServer(purchase)->getDetail(), "妖精を購入した");
    // The ISO time is read as UTC and kept in milliseconds: 1,425,445,567 seconds times 1000.
    EXPECT_EQ(throughServer(purchase)->created, 1'425'445'567'000);

    const HistoryUseCrystal::Data member{{"job", "戦士"}, {"name", "たろう"}};
    EXPECT_EQ(throughServer(HistoryUseCrystal::create(2, 10, member))->getDetail(), "戦士 たろうを分解した");
    // The same data under type 6 gives an empty detail, so the type decides whether job and name
    // are used.
    EXPECT_EQ(throughServer(HistoryUseCrystal::create(6, 10, member))->getDetail(), "");
    EXPECT_EQ(throughServer(HistoryGetCrystal::create(5))->getTitle(), "クリスタル入手");
    // A plain History names no concrete type, and parse answers null for it.
    EXPECT_EQ(throughServer(History()), nullptr);
}

}  // namespace

}  // namespace game
