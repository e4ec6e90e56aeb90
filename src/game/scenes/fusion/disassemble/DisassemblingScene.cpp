/*
 * Plays the show for a member that has already been taken apart; the result is only read here. The
 * start method awaits its steps in turn: the member appears, is pressed, bursts while its books
 * fly off, and then the gained items are presented.
 */
#include "game/scenes/fusion/disassemble/DisassemblingScene.h"

#include "game/assets/CommonAssets.h"
#include "game/display/Shaker.h"
#include "game/task/popup/GetPopupTasks.h"
#include "game/ui/Ui.h"
#include "orvel/sound/OSoundManager.h"

namespace game {

Future<> DisassembleTask::start() {
    OSoundManager::instance().playBgmLoop(CommonAssets::instance()->noSoundBgm());
    co_await helper->showBaseMember();
    co_await press();
    co_await eraseAndShootItems();
    // Awaiting inside the loop opens the windows one after another, so three books give three
    // windows in turn.
    for (const ItemPtr& book : _result.gotItems) co_await make<ShowGetItemWindowTask>(scene, book)->start();
    co_await Futures::delayed(0.6);
}

Future<> DisassembleTask::press() {
    Shaker::shakeOnce(helper->baseChara, 4, 5, /*noChangeScale=*/true);
    SoundUtil::playSe("se_disassemble_start", assets);
    // Returning the tween makes the caller wait its full 3 seconds, while the shake and the sound
    // run alongside.
    return $o()->juggler()->otween(helper->baseChara, 3).color(0x333333).scale(9).play();
}

Future<> DisassembleTask::eraseAndShootItems() {
    SoundUtil::playSe("se_disassemble_end", assets);
    // Not awaited, so that the books overlap the burst: they leave after 0.1 seconds and the
    // method ends at 0.25, before the 0.4-second fade is over.
    $o()->juggler()->otween(helper->baseChara, 0.4, Easing::EASE_OUT).scale(42).color(0xFFFFFF).alpha(0).play();
    co_await Futures::delayed(0.1);
    shootItems();
    co_await Futures::delayed(0.15);
}

void DisassembleTask::shootItems() {
    // Sideways travel for each book in turn. After 17 books the pattern repeats, so the book at
    // index 17 drifts by 30 again, from x 172 to 202.
    constexpr double DRIFTS[] = {30, -30, 0, 60, -60, 90, -90, 120, -120, 45, -45, 75, -75, 105, -105, 135, -135};
    for (std::size_t i = 0; i < _result.gotItems.size(); ++i) {
        Image* book = $t(Atlas_component_new::icon_item_book0000())
                          .pivotCenter()
                          .size(24, 24)
                          .pos(172, 227)
                          .alpha(0)
                          .addTo(scene);
        $o()->juggler()->otween(book, 0.1).alpha(1).play();
        $o()->juggler()
            ->otween(book, 0.6, Easing::EASE_OUT)
            .pos(book->x() + DRIFTS[i % std::size(DRIFTS)], -ScreenResolutionUtil::offsetY() - 102)
            .play()
            .then(book, [book] { book->removeFromParent(); });
    }
}

}  // namespace game
