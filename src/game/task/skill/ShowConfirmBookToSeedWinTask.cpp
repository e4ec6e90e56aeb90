/*
 * Asks whether to trade one skill book for seeds, and does the trade on a yes. exchange runs after
 * the answer and before the exit starts, so a yes without a book in stock still gets its toast and
 * returns false.
 */
#include "game/task/skill/ShowConfirmBookToSeedWinTask.h"

#include "game/service/MasterService.h"
#include "game/service/UserDataService.h"
#include "game/ui/Ui.h"
#include "game/view/skill/ConfirmBookToSeedWin.h"

namespace game {

Future<bool> ShowConfirmBookToSeedWinTask::run() {
    co_await fadeInBackdrop(0.6);
    const auto window = make<ConfirmBookToSeedWin>(_bookId);
    const double hiddenY = -160;
    dropIn(window, {.from = hiddenY, .to = 140});
    closeOn(window->KoukanButton_->sigPush, true);
    closeOn(window->MiniButtonCancel2_->sigPush, false);
    const bool isConfirmed = co_await answer();
    const bool isExchanged = isConfirmed && exchange();

    const Future<> leaving = Futures::parallel(
        fadeOutBackdrop(), dropOut(window, {.to = isConfirmed ? ScreenResolutionUtil::bottomY() + 10 : hiddenY}));
    for (DisplayObject* object : std::initializer_list<DisplayObject*>{backdrop(), window}) {
        // The task returns before the animation is over, so each object is left behind and removes
        // itself once leaving is done.
        leaveBehind(object);
        leaving.then(object, [object] { object->removeFromParent(); });
    }
    co_return isExchanged;
}

bool ShowConfirmBookToSeedWinTask::exchange() const {
    UserData& record = UserData::current();
    const bool isHeld = record.getItemNum(_bookId) > 0;
    // The check keeps the count from falling below zero, and both changes are made before the
    // single save.
    if (isHeld) {
        record.addItem(_bookId, -1);
        record.addItem(ConfirmBookToSeedWin::seedIdOf(_bookId), ConfirmBookToSeedWin::SEEDS_PER_BOOK);
        $userData().save();
    }
    // The 3 in the text is a literal and has to be kept in step with SEEDS_PER_BOOK.
    VelquinUi::toast($master().getItemInfoById(_bookId)->name + (isHeld ? "を種3個と交換しました" : "を持っていません"),
                     1.5, 80);
    return isHeld;
}

}  // namespace game
