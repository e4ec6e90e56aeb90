/*
 * Plays two views one after the other over a single backdrop: two shining figures with a message,
 * then a list. Both are confirmed with the same OK button, which run() makes and passes on. The
 * modal's own answer() is not used; awaitOk() waits for the button's signal, and run() goes on
 * from there. The atlas for the shine has to be loaded before the first view is built.
 */
#include "game/task/member/UnlockHeroAndKenjaTask.h"

#include "game/model/job/JobHolder.h"
#include "game/ui/Settling.h"
#include "game/ui/Ui.h"
#include "game/view/member/HeroAndKenjaWindows.h"
#include "game/view/member/MemberFigure.h"

namespace game {

namespace {

/// The shine keeps its own proportions.
constexpr double SHINE_SCALE = 0.546875;

void addShiningFigure(const Job* job, double centreX, Sprite* parent) {
    // Index 0 puts the shine beneath everything already in the parent, so the second shine cannot
    // cover the first figure.
    const auto shine =
        $t(Atlas_ruzavu_room::back_shine0000()).pivotCenter().scale(SHINE_SCALE).pos(centreX, 160).addToAt(parent, 0);
    // A full turn ends at the angle where it began, so the loop shows no jump.
    $o()->juggler()->otween(shine, 8).rotation(2 * std::numbers::pi).loop().play();
    // The figure is placed 36 left of the centre: 80 gives 44, and 240 gives 204.
    $figure(job, 6).pos(centreX - 36, 124).addTo(parent);
}

}  // namespace

Future<> UnlockHeroAndKenjaTask::run() {
    co_await fadeInBackdrop(0.9, 0.25);
    // Noted before loading, because only a task that loaded the atlas may dispose of it at the
    // end. Otherwise it would be taken from whoever loaded it earlier.
    const bool didLoad = !Atlas_ruzavu_room::assets();
    co_await (didLoad ? Future<>(Atlas_ruzavu_room::load()) : Futures::later());

    const auto okButton = make<ReturnButtonFix>("OK");
    co_await showUnlockJobs(okButton);

    const auto list = make<WinHeroAndKenjaEvolutionListWinView>();
    co_await dropIn(list, {.to = 100, .seconds = 0.6, .easing = Easing::EASE_IN});
    co_await awaitOk(okButton);

    const double below = ScreenResolutionUtil::bottomY() + 10;
    co_await Futures::parallel(fadeOutBackdrop(0.3, Easing::EASE_OUT), dropOut(list, {.to = below, .seconds = 0.4}),
                               dropOut(okButton, {.to = below, .seconds = 0.3}));
    if (didLoad) Atlas_ruzavu_room::dispose();
}

Future<> UnlockHeroAndKenjaTask::showUnlockJobs(Ref<ReturnButtonFix> okButton) {
    const auto figures = show($(make<Sprite>()).alpha(0).untouchable().get());
    addShiningFigure(JobHolder::HERO, 80, figures);
    addShiningFigure(JobHolder::KENJA, 240, figures);
    fadeTo(figures, 1, 0.8, Easing::EASE_IN);

    const double bottom = ScreenResolutionUtil::bottomY();
    const auto message = make<MessageUnlockHeroAndKenjaWinView>();
    // The button rises locked and is not awaited. The message takes the same 0.6 seconds, and
    // awaitOk() enables the button after that.
    riseIn(okButton, {.x = 10, .to = 350, .seconds = 0.6, .locked = true});
    co_await riseIn(message, {.x = 10, .from = bottom + 10, .to = 240, .seconds = 0.6});
    co_await awaitOk(okButton);

    co_await Futures::parallel(dropOut(message, {.to = bottom + 10, .seconds = 0.4}),
                               fadeTo(figures, 0, 0.3, Easing::EASE_OUT));
    // Only the first view's own parts are dismissed; the button stays for the list.
    dismiss(message);
    dismiss(figures);
}

Future<> UnlockHeroAndKenjaTask::awaitOk(Ref<ReturnButtonFix> okButton) {
    okButton->setIsEnable(true);
    okButton->removeFromParent();
    container()->addChild(okButton);  // Coming onto the stage anew, it answers the back key again.
    // The tap that closed what came before, or the show's, may come again where the button stands.
    settleForTaps(*okButton);
    co_await Futures::next(okButton->sigPush);
    // Stays off while the views change, until the next awaitOk() turns it on.
    okButton->setIsEnable(false);
}

}  // namespace game
