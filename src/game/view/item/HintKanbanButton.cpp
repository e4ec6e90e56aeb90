/*
 * Shows a signboard button that slides in from below the screen and opens a hint when pushed.
 * raise() builds it and ties the push to unlockAndShow(), which plays a reward video first while
 * the hint's flag is off. lower() slides it back to the height it came from.
 */
#include "game/view/item/HintKanbanButton.h"

#include "game/model/flag/Progress.h"
#include "game/phone/AdMovieUtil.h"
#include "game/service/UserDataService.h"
#include "game/ui/Ui.h"

namespace game {

namespace {

double hiddenSignboardY() {
    return ScreenResolutionUtil::bottomY() + 10;
}

}  // namespace

HintKanbanButton::HintKanbanButton(bool showMovieIcon) {
    addDownBehaviorSmall(0, 1);
    $t(Atlas_component_new::hint_kanban0000()).addTo(upSprite());
    if (showMovieIcon)
        _movieIcon = $t(Atlas_component_new::icon_movie_without_text0000()).rect(-4, -9, 21.325, 16).addTo(upSprite());
}

Ref<HintKanbanButton> HintKanbanButton::raise(int unlockFlag, std::function<void()> showHint) {
    const auto button = $(make<HintKanbanButton>(!Progress::isOn(unlockFlag))).pos(8, hiddenSignboardY()).get();
    // The handler takes a bare pointer, since a Ref held by the button's own signal would keep the
    // button alive.
    button->sigPush.add(button.get(),
                        [self = button.get(), unlockFlag, showHint] { self->unlockAndShow(unlockFlag, showHint); });
    $o()->juggler()->otween(button, 0.4, Easing::EASE_OUT).y(ScreenResolutionUtil::bottomY() - 44).play();
    return button;
}

Future<> HintKanbanButton::lower() {
    setTouchable(false);
    // A rise that is still running would go on writing y against the new tween.
    $o()->juggler()->removeTweens(this);
    return $o()->juggler()->otween(this, 0.3, Easing::EASE_OUT).y(hiddenSignboardY()).play();
}

void HintKanbanButton::removeIconMovie() {
    if (_movieIcon) std::exchange(_movieIcon, nullptr)->removeFromParent();
}

// Both parameters are taken by value, so the coroutine has its own copies while it waits for the
// video.
Future<> HintKanbanButton::unlockAndShow(int unlockFlag, std::function<void()> showHint) {
    if (!Progress::isOn(unlockFlag)) {
        setTouchable(false);
        const bool isWatched = co_await AdMovieUtil::playIncentiveAd();
        // Touch returns before the result is looked at, so a video that was broken off leaves the
        // button ready for another try.
        setTouchable(true);
        if (!isWatched) co_return;
        UserData::current().gflags.set(unlockFlag);
        $userData().save();
        removeIconMovie();
    }
    showHint();
}

}  // namespace game
