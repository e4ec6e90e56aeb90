/*
 * Drives the item screens as a player would: inventory, valuables, item details, discarding,
 * picking a find, the blacksmith and the hint signboard. A test fills record(), starts a task on
 * the current scene, taps through phone() and then checks what is shown and what the record holds.
 * A task's future completes when its window is closed, so finish() also proves that the window
 * went away. The waits let windows slide in, since a tap or a back press that comes too early is
 * ignored, which some tests do on purpose.
 */
#include "game/model/DebugConfig.h"
#include "game/model/flag/Progress.h"
#include "game/model/item/ItemInfoBook.h"
#include "game/model/item/ItemInfoRecipe.h"
#include "game/model/item/Valuables.h"
#include "game/service/MasterService.h"
#include "game/service/UserDataService.h"
#include "game/task/item/InventoryTasks.h"
#include "game/task/item/ShowBlacksmithTask.h"
#include "game/task/item/ShowMakeWindowTask.h"
#include "game/view/item/DiscardItemWindow.h"
#include "game/view/item/ItemInfoDisplay.h"
#include "game/view/item/MakeWindow.h"
#include "game/view/item/PickItemWindows.h"
#include "game/view/ui/DetailOverlay.h"
#include "support/screens/GameScreenTest.h"

namespace game {

class ItemWindowsTest : public GameScreenTest {
protected:
    static constexpr int HERB = 1;
    static constexpr int GOLD_BOX = 5002;

    ItemWindowsTest() : GameScreenTest({.screen = SHORT_SCREEN, .realMaster = true}) {}

    static Scene* scene() { return $o()->container()->currentScene(); }

    // Searches the skill book ids upwards from 20000 for the first whose skill is an
    // individuality. The skill is looked up first, so the item is not asked for at ids without a
    // skill. If none matches, the id just past the book range comes back.
    static int individualityBookId() {
        int id = 20000;
        for (; ItemInfo::isSkillBookId(id); ++id)
            if (ItemInfoBook::findSkill(id) && $master().getItemInfoById<ItemInfoBook>(id)->isIndividuality()) break;
        return id;
    }

    /// One unopened, and one that creatures work on.
    static void giveTwoBoxes() {
        // The two boxes live in separate lists of the record. The inventory adds them up in one
        // row, while discarding may touch just the unopened one.
        record().addTreasureBoxItem(std::make_shared<TreasureBoxItem>(GOLD_BOX, 1));
        record().memberWorkingTreasureBoxes.push_back(
            std::make_shared<TreasureBox>(TreasureBox{.itemInfoId = GOLD_BOX}));
    }
};

TEST_F(ItemWindowsTest, TheInventoryListsStacksByIdAndThenBoxesByKind) {
    // Given in falling order, so the rising ids in the expected rows can come only from sorting.
    for (const int id : {30015, 20015, 1002, 23, 14, 6, 3, HERB}) record().addItem(id, 4);
    // Leaves a stack with a count of zero. Id 2 is absent from the expected rows, so empty stacks
    // get no row.
    record().getOrCreateItem(2);
    giveTwoBoxes();
    const Future<> closed = make<ShowItemWindowTask>(scene())->start();
    phone().wait(0.5);
    std::vector<std::pair<int, int>> rows;
    for (const ItemButton* row : findAll<ItemButton>()) {
        const auto stack = std::any_cast<ItemPtr>(row->data);
        rows.emplace_back(stack->itemInfoId(), stack->num);
    }
    EXPECT_EQ(rows, (decltype(rows){
                        {1, 4}, {3, 4}, {6, 4}, {14, 4}, {23, 4}, {1002, 4}, {20015, 4}, {30015, 4}, {GOLD_BOX, 2}}));
    // Eight stacks of 4 make 32, and each of the two boxes weighs 3, so 32 + 6 = 38 places are
    // taken.
    EXPECT_TRUE(phone().shows("38 / 70") && phone().shows("重さ: 3"));
    shot("items");

    phone().tap("金の宝箱");
    EXPECT_TRUE(phone().shows("個のアイテムが入っている宝箱。"));
    EXPECT_EQ(find<ItemInfoDisplay>()->tfNum->text(), "2個");
    shot("items-detail");
    // With a detail open, a tap on a row closes the detail and does not open the next one.
    tap(findAll<ItemButton>().front());
    EXPECT_EQ(find<ItemInfoDisplay>(), nullptr);
    phone().back();
    finish(closed);

    // Sets the flags one after another until a flag has no name, which marks the end of the
    // valuables.
    for (int flag = Valuables::FLAG_START; Valuables::getName(flag); ++flag) record().gflags.set(flag);
    const Future<> valuablesClosed = make<ShowValuablesWindowTask>(scene())->start();
    phone().wait(0.5);
    EXPECT_EQ(findAll<ItemButton>().size(), 14);
    shot("items-valuables");
    phone().tap("戻る");
    finish(valuablesClosed);
}

TEST_F(ItemWindowsTest, TheDetailOfABookShowsItsSkillAndTheCountOfItsLevel) {
    // One book of the first level and five of the second are held. The 5 on display shows that the
    // two levels are counted apart.
    const int secondLevel = individualityBookId() + ItemInfo::LEVEL_STEP;
    record().addItem(individualityBookId(), 1);
    ItemInfoDisplay::show(record().addItem(secondLevel, 5));
    EXPECT_EQ(find<ItemInfoDisplay>()->tfNum->text(), "5個");
    shot("detail-book");
    tap(find<ItemInfoDisplay>());
    EXPECT_EQ($o()->topLayer()->numChildren(), 0);

    // Shown with the second argument set, a detail leaves out the number held.
    ItemInfoDisplay::show(Item::create(30015, 1), true);
    EXPECT_TRUE(phone().shows("スキルの種") && phone().shows("対象"));
    EXPECT_FALSE(phone().shows("所持数"));
    shot("detail-seed");
}

TEST_F(ItemWindowsTest, OnlyABallWithAHintGetsASignboard) {
    for (const auto& [itemId, hasSignboard] : {std::pair{5, true}, {10, true}, {11, false}}) {
        ItemInfoDisplay::show(Item::create(itemId, 1));
        phone().wait(0.5);
        EXPECT_EQ(find<HintKanbanButton>() != nullptr, hasSignboard) << itemId;
        tap(find<ItemInfoDisplay>());
        // The signboard has to leave together with the detail, or it would remain on the top layer
        // above the screens that follow.
        EXPECT_EQ($o()->topLayer()->numChildren(), 0);
    }
}

TEST_F(ItemWindowsTest, ADetailClosesWithTheSceneItWasOpenedOver) {
    // The detail hangs on the top layer and not in the scene, so a change of scene does not take
    // it along by itself. It has to notice the change and close.
    finish($o()->container()->pushScene<Scene>());
    ItemInfoDisplay::show(Item::create(5, 1));  // a ball, with its signboard
    ASSERT_NE(find<ItemInfoDisplay>(), nullptr);
    finish($o()->container()->pushScene<Scene>());
    EXPECT_EQ(find<ItemInfoDisplay>(), nullptr);
    EXPECT_EQ($o()->topLayer()->numChildren(), 0);

    DetailOverlay::open();
    finish($o()->container()->pushScene<Scene>());
    EXPECT_EQ(find<DetailOverlay>(), nullptr);
}

TEST_F(ItemWindowsTest, ExactlyTheMarkedUnitsAreDiscarded) {
    const int book = individualityBookId();
    const int secondLevel = book + ItemInfo::LEVEL_STEP;
    for (const int id : {HERB, HERB, HERB, book, secondLevel}) record().addItem(id, 1);
    giveTwoBoxes();
    const Future<> closed = make<ShowDiscardItemWindowTask>(scene())->start();
    phone().wait(1);
    const DiscardItemWindow* window = find<DiscardItemWindow>();
    tap(window->DiscardButton_);
    EXPECT_TRUE(phone().shows("捨てるアイテムを選択してください"));
    phone().wait(1.2);

    const auto rows = findAll<CheckItemButton>();
    // One row per unit and not per stack: three herbs, two books and two boxes.
    ASSERT_EQ(rows.size(), 7);
    // Row 1 is tapped twice and ends up unmarked, and row 3, the first-level book, is left alone.
    // Two herbs, one book and a box of weight 3 add up to the 6 shown. The box that creatures work
    // on takes no mark, and it is still there at the end.
    for (const int index : {0, 1, 2, 1, 4, 5, 6}) tap(rows[index]);
    EXPECT_TRUE(phone().shows("捨てる数 6個"));
    shot("discard");
    tap(window->DiscardButton_);
    tap(window->DiscardButton_);
    finish(closed);
    EXPECT_EQ(std::tuple(record().getItemNum(HERB), record().getItemNum(book), record().getItemNum(secondLevel)),
              std::tuple(1, 1, 0));
    EXPECT_EQ(std::pair(record().treasureBoxItems.size(), record().memberWorkingTreasureBoxes.size()),
              std::pair(0ul, 1ul));
}

TEST_F(ItemWindowsTest, ALongDiscardListShowsOnlyTheRowsInSight) {
    record().addItem(HERB, 100);
    make<ShowDiscardItemWindowTask>(scene())->start();
    phone().wait(1);
    const auto rows = findAll<CheckItemButton>();
    // A hundred herbs give a hundred rows, and those out of sight are hidden. After scrolling to
    // the end the roles are swapped.
    EXPECT_FALSE(rows.back()->visible());
    for (int i = 0; i < 10; ++i) phone().drag({80, 340}, {80, 60});
    phone().wait(1);
    EXPECT_TRUE(rows.back()->visible() && !rows.front()->visible());
    // The drags began on top of rows. A drag must not count as a tap, so nothing is marked.
    EXPECT_EQ(find<DiscardItemWindow>()->selectNum, 0);
}

TEST_F(ItemWindowsTest, AFindIsPickedAndConfirmed) {
    const std::vector<FoundThing> finds{Treasure{.treasureType = Treasure::TYPE_MONEY, .money = 300},
                                        Treasure{.treasureType = Treasure::TYPE_CRYSTAL, .crystal = 5},
                                        Treasure{.item = "YAKUSOU"}, Item::create(30015, 1), Item::create(14, 1)};
    const auto list = $(make<PickItemWindow>(finds)).pos(5, 10).addTo(scene());
    // The future is taken before the tap. The signal fires during the tap, and a listener added
    // later would miss it. The same goes for sigCancel below.
    const Future<FoundThing> picked = Futures::next(list->sigChoiced);
    phone().tap("300");
    const auto confirmation =
        $(make<ConfirmItemWindow>(finish(picked), "このアイテムを持ち帰りますか？")).centerX().y(190).addTo(scene());
    EXPECT_EQ(confirmation->tfName->text() + confirmation->tfNum->text(), "ゴールド300");
    shot("pick");
    const Future<> cancelled = Futures::next(confirmation->sigCancel);
    phone().back();
    finish(cancelled);
}

TEST_F(ItemWindowsTest, TheBlacksmithMakesAnItemAndUpdatesTheList) {
    std::vector<const ItemInfoRecipe*> recipes;
    for (const int id : {10009, 10002, 10000, 10001, 10003, 10004, 10010, 10011})
        recipes.push_back($master().getItemInfoById<ItemInfoRecipe>(id));
    const ItemInfoRecipe& recipe = *recipes.front();
    // Exactly one crafting's worth of material, and 77 coins above the price. After the crafting
    // the purse must read 77, and the button must lose its yellow face because nothing is left for
    // a second one.
    for (const Item& material : recipe.needItems) record().addItem(material.itemInfoId(), material.num);
    record().setMoney(recipe.price + 77);
    const Future<> left = make<ShowBlacksmithTask>(scene(), recipes)->start();
    phone().wait(0.5);
    shot("blacksmith");
    const auto buttons = findAll<RecipeButton>();
    const auto isYellow = [&] { return buttons[0]->action_button_bg_gray->texture() == textureOf(ButtonFace::YELLOW); };
    EXPECT_TRUE(isYellow());

    // The second recipe lacks its material. The back press right after the tap has to be ignored,
    // so the window still comes and can refuse the crafting.
    tap(buttons[1]);
    phone().back();  // before the window is there
    phone().wait(1);
    shot("make");
    phone().tap("つくる");
    EXPECT_TRUE(phone().shows("アイテムがたりません"));
    phone().back();
    phone().wait(1);

    tap(buttons[0]);
    phone().wait(1);
    phone().tap("つくる");
    EXPECT_EQ(find<BlackSmithHeaderView>()->tfHasMoney->text(), "77");
    phone().tap("OK");
    EXPECT_EQ(buttons[0]->tfNum->text(), "所持数: 3個");
    EXPECT_FALSE(isYellow());
    phone().wait(0.5);
    // The item made last is cleared again once its popup is closed, so it cannot be announced
    // twice.
    EXPECT_EQ($userData().lastMakeItem, nullptr);
    phone().back();
    finish(left);
}

TEST_F(ItemWindowsTest, ACraftingWithoutAProductSetsItsFlag) {
    static constexpr int FLAG = 700;
    record().addItem(17, 1);
    // Without a product the crafting just hands over one item 17 and sets the flag. Each call
    // starts a new task, as the offer is declined once and then accepted.
    const auto offer = [] {
        return make<ShowMakeWindowTask>(std::vector{Item(17, 1)}, 0, FLAG, nullptr, 0, "墓をつくってあげる", "わたす")
            ->start();
    };
    // Closed before the signboard has come.
    const Future<bool> declined = offer();
    ASSERT_TRUE(phone().waitUntil([] { return find<MakeWindow>() != nullptr; }, 1));
    phone().back();
    EXPECT_FALSE(finish(declined));
    // Gives a signboard that was still on its way the time to arrive. If it did come after the
    // window had closed, it would be left on the top layer and counted here.
    phone().wait(1);
    EXPECT_EQ($o()->topLayer()->numChildren(), 0);

    const Future<bool> made = offer();
    phone().wait(1);
    EXPECT_TRUE(phone().shows("目的") && phone().shows("必要アイテム"));
    shot("make-purpose");
    phone().tap("わたす");
    EXPECT_TRUE(finish(made));
    EXPECT_TRUE(Progress::isOn(FLAG));
    EXPECT_EQ(record().getItemNum(17), 0);
}

TEST_F(ItemWindowsTest, ASignboardIsUnlockedByAWatchedVideoAlone) {
    static constexpr int FLAG = 382;
    int hintsShown = 0;
    const auto signboard = $o()->topLayer()->addChild(HintKanbanButton::raise(FLAG, [&] { ++hintsShown; }));
    // Waits for the signboard to settle, taps it and allows time for the video. It returns how
    // many hints have been shown so far and whether the flag is on.
    const auto push = [&] {
        phone().wait(2);
        tap(signboard);
        phone().wait(3);
        return std::pair(hintsShown, Progress::isOn(FLAG));
    };
    EXPECT_EQ(push(), std::pair(0, false));
    // Lets a video count as watched. Before this the tap failed and left both the counter and the
    // flag alone.
    DebugConfig::current().skipAdMovie = true;
    EXPECT_EQ(push(), std::pair(1, true));
    DebugConfig::current().skipAdMovie = false;
    // Videos fail again, yet the hint is shown, because the flag set by the first one keeps the
    // signboard open.
    EXPECT_EQ(push(), std::pair(2, true));
}

}  // namespace game
