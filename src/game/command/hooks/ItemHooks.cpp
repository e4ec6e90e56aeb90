/*
 * Holds the script steps for crystal balls and crafting. Item windows, fades and the crafting task
 * hand back futures, so the script waits for them, while the unlocking steps change the user data
 * and return at once. showCraftedItem depends on lastMakeItem having been set earlier.
 */
#include "game/command/hooks/Hook.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/service/MasterService.h"
#include "game/service/UserDataService.h"
#include "game/task/item/ShowMakeWindowTask.h"
#include "game/ui/VelquinUi.h"

namespace game {
namespace {

template <int BALL>
void unlockBall() {
    UserData::current().unlockCrystalBall = BALL;
}

Future<> presentYurubesBalls(MapEventScene&) {
    constexpr int OF_EACH = 5;
    // Each item is in the user data before its window opens, and the next one waits until that
    // window's future completes.
    for (const int itemId : {5, 6, 7, 8}) {
        UserData::current().addItem(itemId, OF_EACH);
        co_await VelquinUi::showGetItemWindow(Item::create(itemId, OF_EACH));
    }
}

Future<> showCraftedItem(MapEventScene&) {
    if (!$userData().lastMakeItem) co_return;
    co_await VelquinUi::showGetItemWindow($userData().lastMakeItem);
    // Emptied only after the window, so that running the hook again shows nothing until another
    // item has been set.
    $userData().lastMakeItem = nullptr;
}

Future<> passCraftingTime(MapEventScene& scene) {
    co_await scene.filterContainer->fadeOut();
    co_await scene.juggler()->delay(1);
    co_await scene.filterContainer->fadeIn();
}

// The bool does not reach the script, as the hook's wrapper turns the result into a Future<>.
Future<bool> tryCraftingAnItem() {
    const std::vector<Item> materials{{1, 3}, {2, 1}, {3, 1}, {5, 5}};
    return make<ShowMakeWindowTask>(materials, 1000, 0, $master().getItemInfoById(1001), 1)->start();
}

Future<bool> tryCraftingAGrave() {
    return make<ShowMakeWindowTask>(std::vector{Item(5, 3)}, 0, 1, nullptr, 1, "墓をつくってあげる")->start();
}

}  // namespace

Hooks itemHooks() {
    // Static, because Hooks is a span that only points at the array; a plain local would be gone
    // after the return.
    static const Hook HOOKS[] = {
        {"unlock_ball1", unlockBall<1>},
        {"unlock_ball2", unlockBall<2>},
        {"unlock_ball3", unlockBall<3>},
        {"unlock_ball4", unlockBall<4>},
        {"add_balls_by_yurube", presentYurubesBalls},
        {"show_make_item", showCraftedItem},
        {"wait_making", passCraftingTime},
        {"test_make_item", tryCraftingAnItem},
        {"test_make_haka", tryCraftingAGrave},
    };
    return HOOKS;
}

}  // namespace game
