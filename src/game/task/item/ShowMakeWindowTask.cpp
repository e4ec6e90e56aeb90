/*
 * Tries the crafting out first, shows the outcome in a window, and crafts for real only when the
 * player asks for it. The dry run's result is copied into the push handler, where its status
 * decides between make() and a message. onMake() closes the task with true after a success, and
 * the return button closes it with false. A hint signboard joins the window a little later.
 */
#include "game/task/item/ShowMakeWindowTask.h"

#include "game/hint/ShowHintWindowTask.h"
#include "game/hint/pages/HintContentSystem.h"
#include "game/service/UserDataService.h"
#include "game/ui/Ui.h"
#include "game/view/item/HintKanbanButton.h"
#include "game/view/item/MakeWindow.h"

namespace game {

ShowMakeWindowTask::ShowMakeWindowTask(std::vector<Item> materials, int price, int onFlag, const ItemInfo* makeItem,
                                       int makeNum, std::string makeText, std::string buttonLabel, int hintUnlockFlag)
    : ModalTask($o()->topLayer()),
      _materials(std::move(materials)),
      _price(price),
      _onFlag(onFlag),
      _makeItem(makeItem),
      _makeNum(makeNum),
      _makeText(std::move(makeText)),
      _buttonLabel(std::move(buttonLabel)),
      _hintUnlockFlag(hintUnlockFlag) {}

Future<bool> ShowMakeWindowTask::run() {
    co_await fadeInBackdrop(0.6);
    const MakeResult dryRun = $userData().testMake(_materials, _price, _onFlag, _makeItem, _makeNum);
    co_await Futures::later();

    const double bottom = ScreenResolutionUtil::bottomY();
    const auto window = make<MakeWindow>(dryRun, _makeText, _buttonLabel);
    const auto closeButton = make<ReturnButtonFix>();
    dropIn(window, {.from = -350, .to = 20});
    riseIn(closeButton, {.x = 10, .to = bottom - 40});
    // Not awaited, so the player may answer before the signboard comes up.
    Futures::delayed(0.2).then(this, [this] { raiseSignboard(); });
    window->sigMake.add(this, [this, dryRun] { onMake(dryRun); });
    closeOn(closeButton->sigPush, false);

    const bool isMade = co_await answer();
    // A finished window drops out below, an abandoned one goes back up. Without a signboard an
    // empty future fills its place.
    co_await Futures::parallel(
        fadeOutBackdrop(0.3, Easing::EASE_IN),
        isMade ? dropOut(window, {.to = bottom, .seconds = 0.3}) : liftOut(window, {.to = -350, .seconds = 0.3}),
        dropOut(closeButton, {.to = BELOW_SCREEN, .seconds = 0.3}), _signboard ? _signboard->lower() : Future<>());
    co_return isMade;
}

void ShowMakeWindowTask::raiseSignboard() {
    // The delayed call can arrive after the answer. run() looks at _signboard once, on the way
    // out, so a board raised later would never be lowered.
    if (isClosed()) return;
    // The callback holds its own copy of the materials and so does not depend on the task.
    _signboard = show(HintKanbanButton::raise(
        _hintUnlockFlag, [materials = _materials] { showHintPage(HintContentSystem::dropItemHint, materials); }));
}

void ShowMakeWindowTask::onMake(const MakeResult& dryRun) {
    // A status from the dry run is reused as the result, so make() is not called.
    const MakeResult result =
        dryRun.status.empty() ? $userData().make(_materials, _price, _onFlag, _makeItem, _makeNum) : dryRun;
    if (result.isSuccess()) return close(true);
    // The task stays open after a failure, and the player can still go back.
    VelquinUi::toast(result.status, 1, 80);
}

}  // namespace game
