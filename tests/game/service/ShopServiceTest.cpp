/*
 * Checks the shop's prices, stock and purchase history against a small sale table that the fixture
 * hands to RulesTest. Tests set cleared stages, flags, clock and money on the shared record, then
 * ask $shop() for its products and buy from them. The daily slot is fetched anew at each use,
 * since time, story and purchases change what it offers and costs.
 */
#include "game/service/shop/ShopService.h"

#include "game/model/flag/FlagId.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/service/history/HistoryService.h"
#include "platform/core/Json.h"
#include "support/rules/RulesTest.h"

namespace game {
namespace {

class ShopTest : public RulesTest {
protected:
    ShopTest()
        : RulesTest(R"({"DailySaleInfo": [
            {"startStageId": 18, "endStageId": "", "itemInfoId": 6, "weight": 1},
            {"startStageId": 18, "endStageId": "", "itemInfoId": 20014, "weight": 1},
            {"startStageId": 18, "endStageId": "", "itemInfoId": 5000, "weight": 1},
            {"startStageId": 18, "endStageId": "", "itemInfoId": 100087, "weight": 1}]})") {
        record().gflags.set(FlagId::UNLOCK_DAILY_SHOP);
    }

    // The fixed products take indexes 0 to 9, so the daily ones start at 10, and only while
    // UNLOCK_DAILY_SHOP is set.
    static ShopItemPtr firstDailySlot() { return $shop().getProducts().at(10); }

    static std::vector<std::string> dailyOffers() {
        std::vector<std::string> offers;
        for (const ShopItemPtr& product : $shop().getProducts(true)) {
            if (product->isDaily()) offers.push_back(fmt::format("{} {}", product->productName, product->price));
        }
        return offers;
    }

    void setLocalTime(int day, int hours, int minutes) {
        runtime().clock().set(CalendarTime{2024, 4, day, hours, minutes}.asLocal());
    }
};

TEST_F(ShopTest, ASlotDoublesInPriceUntilFiveInTheMorning) {
    clearStages({1});
    setLocalTime(30, 5, 0);
    // Pays for exactly three purchases at 500, 1000 and 2000. The 3999 left over is one short of
    // the fourth price, 4000, so that purchase is refused and takes nothing.
    record().setMoney(500 + 1000 + 2000 + 3999);
    for (int purchase = 0; purchase < 3; ++purchase) EXPECT_TRUE($shop().buy(firstDailySlot()));
    EXPECT_FALSE($shop().buy(firstDailySlot()));
    EXPECT_EQ(std::pair(record().money(), record().getItemNum(1)), std::pair(3999, 3));

    setLocalTime(31, 4, 59);
    EXPECT_EQ(firstDailySlot()->price, 4000);
    $shop().getProducts(true);
    // Doubling this price would overflow a 32-bit int, so it has to stop at INT32_LARGEST.
    firstDailySlot()->price = INT32_LARGEST - 1;
    record().setMoney(INT32_LARGEST);
    $shop().buy(firstDailySlot());
    EXPECT_EQ(firstDailySlot()->price, INT32_LARGEST);
    setLocalTime(31, 5, 0);
    EXPECT_EQ(firstDailySlot()->price, 500);
}

TEST_F(ShopTest, TheStockAndItsPricesFollowTheStory) {
    using testing::ElementsAre;
    using testing::EndsWith;
    clearStages({1, 18});
    EXPECT_THAT(dailyOffers(), ElementsAre("風の玉 1200", "薬草 750", EndsWith(" 100")));

    record().gflags.set(FlagId::DONE_GIVE_SHONIN_TO_RUDE);
    clearStages({2, 3, 33, 108});
    EXPECT_THAT(dailyOffers(), ElementsAre("命の玉 19200", "風の玉 38400", "水の玉 80000", "風の玉 600",
                                           EndsWith(" 100"), JobHolder::FAIRY->displayName + " 50", "木の宝箱 2400"));

    // The gold equals the listed price of the first slot, so the refusal before stage 51 is not
    // for lack of money.
    record().setMoney(19200);
    EXPECT_FALSE($shop().buy(firstDailySlot()));
    clearStages({51});
    EXPECT_EQ($shop().buy(firstDailySlot())->item->num, 3);

    record().gflags.set(FlagId::UNLOCK_DAILY_SHOP, false);
    EXPECT_THAT($shop().getProducts(), testing::SizeIs(10));
}

TEST_F(ShopTest, CrystalPurchasesEnterTheHistoryAtThePricePaid) {
    clearStages({2});
    // 160 less the 50 paid for the first purchase gives the 110 that its history entry reports.
    record().addFreeCrystal(160);
    EXPECT_EQ($shop().buy(firstDailySlot())->member->job, JobHolder::FAIRY);
    const auto products = $shop().getProducts();
    EXPECT_EQ($shop().buy(products[ShopItemIndex::ADD_MEMBER_LIMIT])->message, "ヒトガタ上限を40人に増やしました");
    EXPECT_EQ($shop().buy(products[ShopItemIndex::ITEM_MAGIC_WATER])->item->itemInfoId(), 3);
    EXPECT_FALSE($shop().buy(products[ShopItemIndex::ITEM_YAKUSO]));

    const Json& queue = $history().historyQueue();
    // The refused purchase adds no entry: three bought, three queued.
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue[0]["useCrystal"], 50);
    EXPECT_EQ(queue[0]["currentCrystal"], 110);
}

}  // namespace
}  // namespace game
