/*
 * Gives the developer menu its pages for treasure boxes and for the goods on offer at a stage. The
 * box pages follow the life of a box: unused items can be opened at once by key or crystal or be
 * given to chosen members, boxes being unlocked can be sped up or cancelled, and unlocked ones can
 * be opened. These actions go through the treasure box service, and their outcome is mostly told
 * in a toast. The page of goods stands apart and only reads master data.
 */
#include "game/display/Kit.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/model/treasure/ItemInfoTreasureBox.h"
#include "game/model/util/DisplayStringUtil.h"
#include "game/scenes/developer/DebugPages.h"
#include "game/service/MasterService.h"
#include "game/service/treasure/TreasureBoxService.h"
#include "platform/controls/NumericStepper.h"

namespace game {
namespace {

void processTreasureBoxResult(const TreasureBoxResult& result) {
    if (result.isError()) return Toast::show(result.errorMessage, 2);
    // Members are counted among the items as well, so they are taken off: 5 items of which 2 are
    // members show as 3 items and 2 members.
    Toast::show(fmt::format("{}: {}G、アイテム{}個、ヒトガタ{}体", result.info->name, result.getGold,
                            result.items.size() - result.members.size(), result.members.size()),
                3);
}

Future<> shortenWithoutVideo(TreasureBoxPtr box) try {
    co_await $treasureBox().playIncentiveAd(box, /*testMode=*/true);
} catch (const VideoTooSoonError& error) {
    // This handler stands before the general one so that the player is told the date, not just the
    // error's text.
    Toast::show(DisplayStringUtil::date_MDHMM(error.date) + "まで動画は見られません", 3);
} catch (const Error& error) {
    Toast::show(error.what(), 2);
}

DebugRows unlockingBoxes() {
    DebugRows rows;
    for (const TreasureBoxPtr& box : UserData::current().unlockingTreasureBoxes()) {
        rows.push_back(buttonRow(box->itemInfo()->name, "動画を見る", [box] { shortenWithoutVideo(box); }));
        // The second row for the same box: its label is the unlock time, and its button cancels.
        // The page closes only when cancelUnlock() gives a false value.
        rows.push_back(buttonRow(DisplayStringUtil::date_MDHMM(box->unlockTime), "キャンセル", [box] {
            if (!$treasureBox().cancelUnlock(box)) DebugScene::backScene();
        }));
    }
    return rows;
}

DebugRows unlockedBoxes() {
    DebugRows rows;
    for (const TreasureBoxPtr& box : UserData::current().unlockedTreasureBoxes())
        rows.push_back(
            buttonRow(box->itemInfo()->name, "開ける", [box] { processTreasureBoxResult($treasureBox().open(box)); }));
    return rows;
}

// Both parameters are taken by value, because the coroutine goes on after the row's action that
// started it has returned.
Future<> unlockWith(TreasureBoxItemPtr item, MemberList workers) {
    // An error ends the attempt before any scene is popped, so the choice of members stays on the
    // screen.
    if (const TreasureBoxPtr box = $treasureBox().startUnlock(item, workers); box->isError())
        co_return Toast::show(box->errorMessage, 2);
    co_await $o()->container()->popScene(SlideTransition::leftToRight(0.3), 2);
    co_await Futures::later();
    // The rows are made only here, after startUnlock(), so that they are read from the record as
    // that call left it.
    co_await DebugScene::open(unlockingBoxes());
}

DebugRows unusedBox(const TreasureBoxItemPtr& item) {
    const UserData& record = UserData::current();
    // Shared by the switches that fill the list and the two actions that read it. Those actions
    // look at it when they are chosen, and so see the latest choice.
    const auto chosen = std::make_shared<MemberList>();
    DebugRows rows{
        {fmt::format("鍵で開ける({}/{})", record.getItemNum(ItemInfo::TREAURE_KEY_ID), item->info()->needKeyNum),
         [item] { processTreasureBoxResult($treasureBox().openByKey(item)); }},
        {fmt::format("クリスタルで開ける{}/{}", record.crystal(), item->info()->needCrystal),
         [item] { processTreasureBoxResult($treasureBox().openByCrystal(item)); }},
        {"選択したヒトガタで開ける(check)",
         [item, chosen] {
             const TreasureBoxPtr box = $treasureBox().checkStartUnlock(item, *chosen);
             Toast::show(box->isError() ? box->errorMessage : "OK", 2);
         }},
        {"選択したヒトガタで開ける", [item, chosen] { unlockWith(item, *chosen); }},
    };
    for (const MemberPtr& member : record.getAllMembersAsVector()) {
        if (!member->canUnlockTreasureBox()) continue;
        rows.push_back(switchRow(member->displayName, false, [member, chosen](bool isOn) {
            // Erasing first keeps a member from being listed twice. The list follows the order of
            // switching on: A on, B on, A off and A on again gives B, A.
            std::erase(*chosen, member);
            if (isOn) chosen->push_back(member);
        }));
    }
    return rows;
}

DebugRows unusedBoxes() {
    DebugRows rows;
    for (const TreasureBoxItemPtr& item : UserData::current().treasureBoxItems)
        rows.push_back(pageRow(item->name(), [item] { return unusedBox(item); }));
    return rows;
}

std::vector<ListGroup> goodsAt(int stageId) {
    std::vector<ListGroup> groups{{"ショップ"}};
    for (const DailySaleInfo& sale : $master().dailySale()) {
        // The first stage counts and the last does not: a sale from 5 to 10 is offered at stages 5
        // to 9.
        if (sale.startStageId <= stageId && stageId < sale.endStageId)
            groups[0].items.push_back({sale.itemInfo()->name});
    }
    for (const auto* box : $master().getItemsByType<ItemInfoTreasureBox>()) {
        // The reference is good only until the next emplace_back(), which may move the groups, so
        // it is taken anew for each box. A box without candidates still shows its name as an empty
        // group.
        ListGroup& group = groups.emplace_back(ListGroup{box->name});
        for (const ItemInfo* item : box->getCandidateByStageId(stageId)) group.items.push_back({item->name});
    }
    return groups;
}

}  // namespace

/// What the shop and each kind of box can offer at a stage.
class DailyShopDebugScene : public DebugScene {
public:
    void initialize() override {
        DebugScene::initialize();
        // The list holds goods here, not rows. The base handler would take the index of a good for
        // one in _rows, where the way back is the only entry, so choosing the first good would
        // leave the page. It can be removed only after the base has added it, and by the same
        // pointer.
        list->signals().change.remove(static_cast<DebugScene*>(this));
        NumericStepper* stage = $(make<NumericStepper>(1, 200, 1, 1)).x(170).addTo(this);
        const auto showGoods = [this, stage] { list->setGroups(goodsAt(toInt32(stage->value()))); };
        stage->signals().change.add(this, showGoods);
        // Fills the list for the starting stage 1, before the stepper has changed at all.
        showGoods();
    }
};

void DebugPages::openDailySales() {
    $o()->container()->pushScene<DailyShopDebugScene>(SlideTransition::rightToLeft(0.5));
}

DebugRows DebugPages::treasureBoxes() {
    DebugRows rows{pageRow("未使用宝箱", unusedBoxes), pageRow("解錠中宝箱", unlockingBoxes),
                   pageRow("解錠済宝箱", unlockedBoxes), itemRow(*$master().getItemInfoById(ItemInfo::TREAURE_KEY_ID))};
    for (const auto* box : $master().getItemsByType<ItemInfoTreasureBox>()) {
        // Boxes are no stack that could be counted down.
        rows.push_back(stepperRow(box->name, {0, 99}, [box, shown = std::make_shared<int>(0)](int count) {
            // A rise adds one box and a fall adds none: going 0, 1, 0, 1 adds two. The last count
            // sits behind a shared pointer because the lambda's own captures are const.
            if (count > std::exchange(*shown, count)) UserData::current().addItem(box->id, 1);
        }));
    }
    return rows;
}

}  // namespace game
