/*
 * Shows a scrolling list of recipe buttons between a header and a return button, and opens a
 * crafting window for the recipe that is pushed. run() fills the list before anything moves and
 * then waits for the return button. Meanwhile each push starts craft(), which may run many times
 * before the list closes. The buttons are kept in _buttons so that craft() can update them.
 */
#include "game/task/item/ShowBlacksmithTask.h"

#include "game/model/item/ItemInfoRecipe.h"
#include "game/service/UserDataService.h"
#include "game/task/item/ShowMakeWindowTask.h"
#include "game/ui/Ui.h"

namespace game {

Future<> ShowBlacksmithTask::run() {
    const Rectangle area = ScreenResolutionUtil::drawableArea();
    // The list gives up the header's height and starts below it, so both end at the area's lower
    // edge: an area 480 high leaves a list of 454 that starts 26 down.
    const auto list = make<ScrollList>(Rectangle{0, 0, area.width, area.height - HEADER_HEIGHT});
    const auto header = make<BlackSmithHeaderView>();
    const auto closeButton = make<ReturnButtonFix>();
    addRecipeButtons(list);

    fadeInBackdrop();
    dropIn(list, {.x = area.x, .from = -list->height(), .to = area.y + HEADER_HEIGHT, .easing = Easing::LINEAR});
    dropIn(header, {.x = 0, .from = area.y - HEADER_HEIGHT, .to = area.y, .seconds = 0.2, .easing = Easing::LINEAR});
    riseIn(closeButton, {.x = 10, .from = area.bottom(), .to = area.bottom() - 38});
    closeOn(closeButton->sigPush);

    co_await answer();
    co_await Futures::parallel(
        fadeOutBackdrop(0.3),
        liftOut(header, {.to = aboveScreenFor(HEADER_HEIGHT), .seconds = 0.3, .easing = Easing::LINEAR}),
        dropOut(closeButton, {.to = BELOW_SCREEN, .seconds = 0.3}),
        liftOut(list, {.to = -area.height, .seconds = 0.3}));
}

void ShowBlacksmithTask::addRecipeButtons(ScrollList* list) {
    list->nextY = 10;
    for (const ItemInfoRecipe* recipe : _recipes) {
        _buttons.push_back(list->addRow(make<RecipeButton>(recipe), COMPONENT_HEIGHT + COMPONENT_GAP_HEIGHT, 30));
        // The lambda keeps the bare pointer, so the recipes must outlive the list.
        _buttons.back()->sigPush.add(this, [this, recipe] { craft(recipe); });
    }
    // The last recipe can be scrolled clear of the return button.
    if (!_buttons.empty()) list->nextY = _buttons.back()->y() + 200;
}

Future<> ShowBlacksmithTask::craft(const ItemInfoRecipe* recipe) {
    // The back key must not close the list under a window that is still on its way.
    BackKeyHandler::swallowBackKey(this);
    // The 0 means that success turns on no global flag.
    const bool isMade = co_await make<ShowMakeWindowTask>(recipe->needItems, recipe->price, 0, recipe->makeItemInfo(),
                                                          recipe->makeNum, "", "", recipe->hintFlag)
                            ->start();
    if (isMade) {
        // Every button is refreshed, not only the one pushed, because other recipes may need the
        // same materials or gold.
        for (RecipeButton* button : _buttons) button->refresh();
        co_await VelquinUi::showGetItemWindow($userData().lastMakeItem);
        // Cleared only after the window that shows the item has closed.
        $userData().lastMakeItem = nullptr;
    }
    BackKeyHandler::removeBackKeyFunc(this);
}

}  // namespace game
