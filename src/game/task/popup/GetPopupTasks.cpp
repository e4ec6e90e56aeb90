/*
 * Announces what the player has gained: a popup drops in with a sound, waits to be read and drops
 * out again. The steps are shared, with dropOverBackdrop() for the entrance, closeWhenRead() for
 * the wait and exit, and announce() joining them with the sound and a signal. Gold, crystals and
 * items use announce(), a single member uses the two steps directly, and the other two tasks
 * arrange their own order. The functions at the end start some of these tasks on the top layer.
 */
#include "game/task/popup/GetPopupTasks.h"

#include "game/display/anim/AnimHelper.h"
#include "game/scenes/treasure/TreasureBoxHelper.h"
#include "game/ui/Ui.h"
#include "game/view/popup/GetWindows.h"

namespace game {

// Connects the OK button before the window moves. The fade is not awaited, and the drop's future
// is returned so that the caller can decide whether to wait for the landing.
Future<> GetPopupTask::dropOverBackdrop(GetWindow* window) {
    fadeInBackdrop();
    closeOn(window->sigPushOk);
    return dropIn(window, {.from = -175, .settles = true});
}

// Callers await the drop first, so the back key is connected only when the window has landed.
Future<> GetPopupTask::closeWhenRead(Ref<GetWindow> window) {
    closeOnBackKey();
    co_await answer();
    co_await Futures::parallel(fadeOutBackdrop(), dropOut(window));
}

// The sound starts with the drop, but sigShowWindow is sent only after the landing and one more
// wait. The back key starts to work after the listeners have been called.
Future<> GetTreasurePopupTask::announce(Ref<GetWindow> window, std::string sound, double soundDelay) {
    SoundUtil::playCommonSe(sound, soundDelay);
    co_await dropOverBackdrop(window);
    co_await Futures::later();
    // A listener that fails to save must not take the popup with it.
    Runtime::current().guarded([this] { sigShowWindow.dispatch(); });
    co_await closeWhenRead(window);
}

Future<> ShowGetGoldWindowTask::run() {
    return announce(make<GetGoldWindow>(_amount, _title), "se_get_gold");
}

Future<> ShowGetCrystalWindowTask::run() {
    return announce(make<GetCrystalWindow>(_amount, _title), "se_get_gold", 0.05);
}

Future<> ShowGetItemWindowTask::run() {
    return announce(make<GetItemWindow>(_item, _title), "se_get_item");
}

Future<> ShowGetMemberWindowTask::run() {
    const auto window = make<GetMemberWindow>(_member, _title);
    SoundUtil::playCommonSe("se_get_item");
    co_await dropOverBackdrop(window);
    co_await closeWhenRead(window);
}

Future<> ShowGetMultiMembersWindowTask::run() {
    const auto window = make<GetMultiMembersWindow>(_members, _title);
    SoundUtil::playCommonSe("se_get_item");
    // Not awaited, so the wait for the answer begins while the window is still dropping. This task
    // connects no back key itself.
    dropOverBackdrop(window);
    co_await answer();
    co_await Futures::parallel(fadeOutBackdrop(), dropOut(window));
}

// The picture has to be loaded before the window can be built, so the fade comes first on its own.
// That rules out dropOverBackdrop(), and the OK button is connected here instead.
Future<> ShowGetTreasureBoxWindowTask::run() {
    co_await fadeInBackdrop();
    const auto anim = make<AnimHelper>(TreasureBoxHelper::getAnimPath(*_box));
    // Stays null unless both the load and the creation succeed, and the window is then built with
    // the null clip.
    Ref<ExAnimClip> clip;
    try {
        co_await anim->load();
        clip = anim->createExAnimClip();
    } catch (const Error&) {
        // The loader has shown its alert. The box is announced without its picture.
    }
    SoundUtil::playCommonSe("se_get_treasurebox", 0.1);
    const auto window = make<GetTreasureBoxWindow>(*_box, clip, _title);
    closeOn(window->sigPushOk);
    co_await dropIn(window, {.seconds = 0.8, .easing = Easing::EASE_OUT_BOUNCE, .settles = true});
    co_await closeWhenRead(window);
}

Future<> VelquinUi::showGetGoldWindow(int amount, const std::string& title) {
    // An empty title is passed on as a default-made Title, not as an empty text.
    return make<ShowGetGoldWindowTask>($o()->topLayer(), amount, title.empty() ? GetPopupTask::Title() : title)
        ->start();
}

Future<> VelquinUi::showGetItemWindow(ItemPtr item) {
    return make<ShowGetItemWindowTask>($o()->topLayer(), std::move(item))->start();
}

Future<> VelquinUi::showGetMemberWindow(MemberPtr member) {
    return make<ShowGetMemberWindowTask>($o()->topLayer(), std::move(member))->start();
}

}  // namespace game
