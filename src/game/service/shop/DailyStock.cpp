/*
 * Draws the shop's stock for one day. Sales open at the player's current stage are sorted into
 * weighted shelves, and each shelf fills its slots by random draws without repeats. addDailySlot
 * names, numbers and prices each ware, including the ball packs that come before the shelves once
 * they are unlocked. The shop carries the time of the next renewal as its expiry.
 */
#include "game/service/shop/DailyStock.h"

#include "game/model/flag/Progress.h"
#include "game/model/flag/SituationUtil.h"
#include "game/model/item/CrystalBall.h"
#include "game/model/item/ItemInfoUse.h"
#include "game/model/job/JobHelper.h"
#include "game/model/job/JobHolder.h"
#include "game/model/job/JobRankHolder.h"
#include "game/model/job/ZukanHelper.h"
#include "game/model/record/UserData.h"
#include "game/model/treasure/ItemInfoTreasureBox.h"
#include "game/service/MasterService.h"
#include "orvel/time/DateSource.h"
#include "orvel/util/WeightedRandomChoicer.h"

namespace game {

namespace {

using Ware = decltype(ShopItem::nativeProduct);

enum class Shelf { BALL, ITEM, SEED, BOOK, CREATURE, BOX };

/// How many slots a shelf fills: at first, and after each of the two stages that enlarge the shop.
struct ShelfSize {
    Shelf shelf;
    int slots;
    int afterStage33;
    int afterStage50;

    // Stage 50 is looked at only where it enlarges the shelf further. Creatures go from 2 slots to
    // 3 and then 4, while books stay at 2 after stage 33.
    int slotsNow() const {
        if (afterStage50 > afterStage33 && Progress::hasCleared(50)) return afterStage50;
        return Progress::hasCleared(33) ? afterStage33 : slots;
    }
};

constexpr ShelfSize SHELF_SIZES[] = {
    {Shelf::BALL, 1, 1, 1}, {Shelf::ITEM, 1, 1, 1},     {Shelf::SEED, 2, 3, 3},
    {Shelf::BOOK, 1, 2, 2}, {Shelf::CREATURE, 2, 3, 4}, {Shelf::BOX, 0, 1, 1},
};

constexpr int BALLS_PER_PACK = 3;
constexpr int BALL_PACK_PRICE_FACTOR = 32;
constexpr int BOOK_CRYSTALS = 100;
constexpr int RENEWAL_HOUR = 5;

// The order matters: a box is recognised by type before anything else, and a ball only by the
// character in its name, so renaming an item can move it to another shelf.
Shelf shelfOf(const ItemInfo& item) {
    if (dynamic_cast<const ItemInfoTreasureBox*>(&item)) return Shelf::BOX;
    if (item.isSkillBook()) return Shelf::BOOK;
    if (item.isSkillSeed()) return Shelf::SEED;
    return item.name.find("玉") != std::string::npos ? Shelf::BALL : Shelf::ITEM;
}

std::map<Shelf, WeightedRandomChoicer<Ware>> waresOnOffer() {
    std::map<Shelf, WeightedRandomChoicer<Ware>> shelves;
    for (const DailySaleInfo& sale : $master().dailySale()) {
        // A sale runs from the clearing of its start stage until its end stage is cleared.
        if (!Progress::hasCleared(sale.startStageId) || Progress::hasCleared(sale.endStageId)) continue;
        if (const Job* job = sale.job()) {
            if (!ZukanHelper::isLockedHighClassJob(job)) shelves[Shelf::CREATURE].add(job, sale.weight);
        } else if (const ItemInfo* item = sale.itemInfo()) {
            shelves[shelfOf(*item)].add(item, sale.weight);
        }
    }
    return shelves;
}

// Books cost a flat 100 however they are paid for. For gold, boxes and usable items follow
// goldCorrect, and the flag then halves the price: 500 at a rate of 1.2 is 600, then 300. Balls of
// the usable type skip the rate but are still halved.
int dailyItemPrice(const ItemInfo& item, bool forGold) {
    if (item.isSkillBook()) return BOOK_CRYSTALS;
    const bool followsTheMarket = shelfOf(item) == Shelf::BOX || dynamic_cast<const ItemInfoUse*>(&item);
    if (!forGold || !followsTheMarket) return item.price;

    const bool isBall = CrystalBall::checkCrystallBall(item.id);
    const int price = isBall ? item.price : toInt32(item.price * UserData::current().goldCorrect());
    return Progress::isOn(FlagId::DONE_GIVE_SHONIN_TO_RUDE) ? price / 2 : price;
}

// For gold only HIGH_CLASS doubles the job's price. Otherwise the price is 50 for the two named
// jobs and 30 for the rest.
int dailyCreaturePrice(const Job* job, bool forGold) {
    if (forGold) return JobHelper::getPrice(job) * (job->jobRank == JobRankHolder::HIGH_CLASS ? 2 : 1);
    return job == JobHolder::FAIRY || job == JobHolder::SUPER_YOBUN ? 50 : 30;
}

ShopItem& addDailySlot(DailyShop& shop, const Ware& ware) {
    // Indexes run -1, -2, -3 from the number of products already there, so the slot must be
    // numbered before it is added.
    ShopItem slot{.index = -1 - static_cast<int>(shop.products.size()), .nativeProduct = ware};
    const bool forGold = slot.buyMethod() == ShopItem::BUY_METHOD_GOLD;
    slot.productName = slot.job() ? slot.job()->displayName : slot.itemInfo()->name;
    slot.price = slot.job() ? dailyCreaturePrice(slot.job(), forGold) : dailyItemPrice(*slot.itemInfo(), forGold);
    // The reference is to the item behind the shared pointer, so it stays valid for the caller
    // when the list grows.
    return *shop.products.emplace_back(std::make_shared<ShopItem>(std::move(slot)));
}

void addBallPacks(DailyShop& shop) {
    for (const std::string_view refName : ShopItem::ALWAYS_DAILY_SALE_ITEM_REFNAMES) {
        const ItemInfo* ball = $master().getItemInfoByRefName(refName);
        if (!ball) continue;
        ShopItem& pack = addDailySlot(shop, ball);
        pack.num = BALLS_PER_PACK;
        // Replaces the price addDailySlot set for a single ball: a pack of three costs 32 times
        // the ball's price.
        pack.price = ball->price * BALL_PACK_PRICE_FACTOR;
    }
}

Millis nextRenewalTime() {
    const CalendarTime now = CalendarTime::local(DateSource::currentDate());
    // At 04:59 the shop renews the same day, from 05:00 on the next. On a month's last day this
    // gives a day past its end, which asLocal has to carry over.
    const int day = now.hours >= RENEWAL_HOUR ? now.day + 1 : now.day;
    return CalendarTime{.year = now.year, .month = now.month, .day = day, .hours = RENEWAL_HOUR}.asLocal();
}

}  // namespace

DailyShop drawDailyShop() {
    DailyShop shop{.expireTime = nextRenewalTime()};
    if (SituationUtil::unlockAlwayDailySellBall()) addBallPacks(shop);

    auto shelves = waresOnOffer();
    for (const ShelfSize& size : SHELF_SIZES) {
        // A shelf without wares gets an empty choicer here, and the weight test then leaves its
        // slots unfilled. The same test ends the draw when a shelf has fewer wares than slots.
        WeightedRandomChoicer<Ware>& wares = shelves[size.shelf];
        for (int slot = 0; slot < size.slotsNow() && wares.sumWeight() > 0; ++slot) {
            const Ware ware = wares.choice();
            // Taken out after the draw so that the same ware cannot fill two slots of a shelf.
            wares.remove(ware);
            addDailySlot(shop, ware);
        }
    }
    return shop;
}

}  // namespace game
